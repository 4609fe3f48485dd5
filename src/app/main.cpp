#include "app/splash.h"
#include "app/vektaunit.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QStringList>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zorvan::showStartupSplash();
    QApplication::setApplicationName(QStringLiteral("Zorvan"));

    zorvan::TVektaForm VektaForm;
    if (const QScreen *screen = VektaForm.screen()) {
        QRect frame = VektaForm.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        VektaForm.move(frame.topLeft());
    }
    VektaForm.show();

    // A file named on the command line opens as Open would open it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        VektaForm.openFile(QFileInfo(arguments.at(1)).absoluteFilePath());
    return app.exec();
}
