#include "app/batchexport.h"
#include "app/splash.h"
#include "app/vektaunit.h"
#include "format/heapreuse.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

// An export from the command line: no splash and no window on screen; without a display it
// runs on the offscreen platform.
int runExport(int argc, char **argv)
{
    if (zorvan::needsOffscreenPlatform(QProcessEnvironment::systemEnvironment()))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvan"));
    QTextStream messages(stderr);
    return zorvan::runBatchExport(QApplication::arguments().mid(1), messages);
}

} // namespace

int main(int argc, char **argv)
{
    zorvan::keepFreedMemoryForReuse();
    if (zorvan::isBatchExport(argc, argv))
        return runExport(argc, argv);

    QApplication app(argc, argv);
    zorvan::showStartupSplash();
    QApplication::setApplicationName(QStringLiteral("Zorvan"));

    // The window takes its size and place from the preferences, or centres itself at the first start.
    zorvan::TVektaForm VektaForm;
    VektaForm.show();

    // A file named on the command line opens as Open would open it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        VektaForm.openFile(QFileInfo(arguments.at(1)).absoluteFilePath());
    return app.exec();
}
