#include "app/batchexport.h"
#include "app/commandline/commandline.h"
#include "app/splash.h"
#include "app/firstframe.h"
#include "app/startfiles.h"
#include "app/mainwindow.h"
#include "app/version.h"
#include "base/filenames.h"
#include "app/heapreuse.h"
#include "report/designfonts.h"
#include "ui/language/language.h"

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <vector>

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
        QTextStream(stderr) << zorvan::badUsageText(command.error);
        return zorvan::BadUsageStatus;
    }
    QTextStream(stdout) << (command.mode == zorvan::StartMode::Help ? zorvan::usageText() : zorvan::versionText());
    return 0;
}

QtMessageHandler qtMessageHandler = nullptr;

// While its platform starts, Qt looks into the runtime folder for a sandbox and warns when
// XDG_RUNTIME_DIR is not set or not private (cron, su, ssh): nothing an export uses, and
// nothing its user can act on.
void withoutRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")) &&
        (message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("runtime directory"))))
        return;
    if (qtMessageHandler)
        qtMessageHandler(type, context, message);
}

// An export from the command line: no splash and no window. It draws into pictures and
// files only, so it runs on the offscreen platform whatever the environment names: a
// display that is not there (an ssh session, cron) cannot end it.
int runExport(int &argc, char **argv, const QStringList &arguments)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qtMessageHandler = qInstallMessageHandler(withoutRuntimeFolderWarnings);
    // No widget is made: fonts and painting are all an export needs.
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(qtMessageHandler);
    setApplicationNames();
    zorvan::substituteDesignFonts();
    QTextStream messages(stderr);
    return zorvan::runBatchExport(arguments, messages);
}

int runWindow(const char *programName, const zorvan::StartCommand &command)
{
    // QApplication takes Qt's options from its command line and keeps using it: the
    // storage lives as long as the application.
    std::vector<QByteArray> storage{QByteArray(programName)};
    for (const QString &argument : command.qtArguments)
        storage.push_back(zorvan::encodeFileName(argument));
    std::vector<char *> qtArgv;
    for (QByteArray &argument : storage)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(storage.size());

    QApplication app(qtArgc, qtArgv.data());
    // English, the language of the first start, with its dates and numbers; the stored
    // language follows when the window reads the preferences.
    zorvan::Language::dispatcher().setLanguage(zorvan::English);
    zorvan::substituteDesignFonts();
    zorvan::showStartupSplash();
    setApplicationNames();
    // The desktop entry the window belongs to (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVAN_APP_ID));

    // The window takes its size and place from the preferences, or centres itself at the first start.
    zorvan::MainWindow mainWindow;
    mainWindow.show();
    // The window's frame, menus and panels are drawn before the files are read.
    zorvan::afterFirstFrame(mainWindow, [&mainWindow, &command] {
        zorvan::openStartFiles(mainWindow, command.files);
        if (!command.seasonFolder.isEmpty())
            mainWindow.openSeason(command.seasonFolder);
    });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    zorvan::ignoreFileSizeLimitSignal();
    zorvan::keepFreedMemoryForReuse();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << zorvan::decodeFileName(QByteArray(argv[i]));
    const zorvan::StartCommand command = zorvan::parseStartCommand(arguments);

    // Without a window Qt sees none of the arguments: each one is the program's own, so a
    // file named like a Qt option ("-platform", "-stylesheet") stays a file there.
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
    if (!command.seasonFolder.isEmpty() && !QFileInfo(command.seasonFolder).isDir()) {
        QTextStream(stderr) << zorvan::messageLines(
            QStringLiteral("Cannot open the folder %1: %2")
                .arg(command.seasonFolder,
                     QFileInfo::exists(command.seasonFolder) ? QStringLiteral("Not a folder")
                                                              : QStringLiteral("No such folder")));
        return 1;
    }
    // Without a display Qt would abort; say what is missing instead.
    if (!zorvan::canShowWindow(QProcessEnvironment::systemEnvironment(), command.qtArguments)) {
        std::fputs("zorvan: no display (DISPLAY or WAYLAND_DISPLAY is not set) to show the window on\n"
                   "zorvan: the exports run without one: see zorvan --help\n",
                   stderr);
        return 1;
    }
    return runWindow(argv[0], command);
}
