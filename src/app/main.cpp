#include "app/batchexport.h"
#include "app/commandline/commandline.h"
#include "app/splash.h"
#include "app/startfiles.h"
#include "app/vektaunit.h"
#include "app/version.h"
#include "format/filenames.h"
#include "app/heapreuse.h"
#include "report/designfonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zorvan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORVAN_VERSION));
}

// Help, version and a wrong command line print without any window or display.
int runWithoutWindow(int &argc, char **argv, const zorvan::StartCommand &command)
{
    QCoreApplication app(argc, argv);
    setApplicationNames();
    if (command.mode == zorvan::StartMode::BadUsage) {
        QTextStream(stderr) << command.error << "\n\n" << zorvan::usageText();
        return zorvan::BadUsageStatus;
    }
    QTextStream(stdout) << (command.mode == zorvan::StartMode::Help
                                ? zorvan::usageText()
                                : zorvan::versionText() + QLatin1Char('\n'));
    return 0;
}

// An export from the command line: no splash and no window on screen; without a display it
// runs on the offscreen platform.
int runExport(int &argc, char **argv, const QStringList &arguments)
{
    if (zorvan::needsOffscreenPlatform(QProcessEnvironment::systemEnvironment()))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No widget is made: fonts and painting are all an export needs.
    QGuiApplication app(argc, argv);
    setApplicationNames();
    zorvan::substituteDesignFonts();
    QTextStream messages(stderr);
    return zorvan::runBatchExport(arguments, messages);
}

int runWindow(int &argc, char **argv, const QStringList &files)
{
    QApplication app(argc, argv);
    zorvan::substituteDesignFonts();
    zorvan::showStartupSplash();
    setApplicationNames();
    // The desktop entry the window belongs to (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVAN_APP_ID));

    // The window takes its size and place from the preferences, or centres itself at the first start.
    zorvan::TVektaForm VektaForm;
    VektaForm.show();
    zorvan::openStartFiles(VektaForm, files);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    zorvan::keepFreedMemoryForReuse();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << zorvan::decodeFileName(QByteArray(argv[i]));
    const zorvan::StartCommand command = zorvan::parseStartCommand(arguments);

    // Qt sees none of the arguments: each one is the program's own, so a file named like a
    // Qt option ("-platform", "-stylesheet") stays a file and Qt loads nothing it names.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    switch (command.mode) {
    case zorvan::StartMode::Help:
    case zorvan::StartMode::Version:
    case zorvan::StartMode::BadUsage:
        return runWithoutWindow(qtArgc, qtArgv, command);
    case zorvan::StartMode::Export:
        return runExport(qtArgc, qtArgv, arguments);
    case zorvan::StartMode::Window:
        break;
    }
    // Without a display Qt would abort; say what is missing instead.
    if (zorvan::needsOffscreenPlatform(QProcessEnvironment::systemEnvironment())) {
        std::fputs("zorvan: no display (DISPLAY or WAYLAND_DISPLAY is not set) to show the window on;\n"
                   "the exports run without one: see zorvan --help\n",
                   stderr);
        return 1;
    }
    return runWindow(qtArgc, qtArgv, command.files);
}
