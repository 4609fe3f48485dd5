#pragma once

// The program's command line, read with QCommandLineParser before any window exists:
//   zorvan [QT-OPTION...] [FILE.hrm...]   the main window, with the first file open
//   zorvan --season FOLDER [FILE.hrm...]  the same, and the season window on FOLDER
//   zorvan --help | -h                    the usage, exit 0
//   zorvan --version | -v                 the version and the copyright, exit 0
//   zorvan --export-... FILE.hrm          an export without a window (report/exportcommand.h)
// Every argument after "--" is a file. Qt's standard options (-style fusion, -reverse,
// -platform offscreen, ...) go to the window's QApplication, as in any Qt program; the
// exports, which make no window, refuse them.
//
// Everything the program says about its command line is one line starting with "zorvan: ";
// a command line that cannot be run adds "Try 'zorvan --help'." and exits with 2.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zorvan {

enum class StartMode
{
    Window,
    Export,
    Help,
    Version,
    BadUsage, // one line saying what is wrong on stderr, exit 2
};

struct StartCommand
{
    StartMode mode = StartMode::Window;
    QStringList files;       // Window: the files named, in order; the first one opens
    QStringList qtArguments; // Window: Qt's options with their values, in the order given
    QString seasonFolder;    // Window: the folder of --season; empty without it
    QString error;           // BadUsage: what is wrong, for the user
};

// `arguments` without the program name.
StartCommand parseStartCommand(const QStringList &arguments);

// Whether the window has somewhere to show: a display in the environment, or a platform
// or display chosen by the environment or by Qt's options among `qtArguments`.
bool canShowWindow(const QProcessEnvironment &environment, const QStringList &qtArguments);

// The text --help prints. Needs a QCoreApplication.
QString usageText();

// What --version prints: "zorvan 1.0" and the copyright line, each ending a line.
QString versionText();

// `text` as the program says it on stderr: every line starting with "zorvan: ", each
// ending in a line break.
QString messageLines(const QString &text);

// What a command line that cannot be run prints: `error` and how to get help.
QString badUsageText(const QString &error);

// The exit status of a command line that cannot be run as given.
constexpr int BadUsageStatus = 2;

// A write past the file-size limit (ulimit -f) would end the process with SIGXFSZ and
// lose what the window holds; ignored, the write fails with EFBIG ("File too large") and
// is reported as any other failed write. Called first thing by main().
void ignoreFileSizeLimitSignal();

} // namespace zorvan
