// Build tool: draws the program's SVG icon as square PNG pictures for the icon theme.
//   zorvan_iconrender ICON.svg OUTFOLDER SIZE...
// writes OUTFOLDER/SIZExSIZE/apps/<name of ICON>.png for each size.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Exit code 2 stands for bad arguments, 1 for a file that cannot be read or written. Pictures of
// earlier sizes stay on disk when a later size fails.
int main(int argc, char **argv)
{
    // Must come before the application object, which loads its platform plugin on construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: zorvan_iconrender ICON.svg OUTFOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    // Only the last suffix is cut, so a.b.svg gives a.b.
    const QString name = QFileInfo(arguments[1]).completeBaseName();
    for (const QString &text : arguments.mid(3)) {
        // toInt() gives 0 for text that is not a number, so the range check catches that too.
        const int size = text.toInt();
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "bad size %s\n", qPrintable(text));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        // The second arg() fills both %2 marks: size 48 under out gives out/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[2]).arg(size);
        if (!QDir().mkpath(folder) ||
            !image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
