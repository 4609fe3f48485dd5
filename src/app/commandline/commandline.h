#pragma once

// The program's command line, read with QCommandLineParser before any window exists:
//   zorvan [FILE.hrm...]            the main window, with the first file open
//   zorvan --help | -h              the usage, exit 0
//   zorvan --version | -v           the version, exit 0
//   zorvan --export-... FILE.hrm    an export without a window (report/exportcommand.h)
// Every argument after "--" is a file. Qt's own options (-platform, -style, ...) are not
// read: they are unknown options here, so a file can never be taken for one.

#include <QString>
#include <QStringList>

namespace zorvan {

enum class StartMode
{
    Window,
    Export,
    Help,
    Version,
    BadUsage, // the usage on stderr, exit 2
};

struct StartCommand
{
    StartMode mode = StartMode::Window;
    QStringList files; // Window: the files named, in order; the first one opens
    QString error;     // BadUsage: what is wrong, for the user
};

// `arguments` without the program name.
StartCommand parseStartCommand(const QStringList &arguments);

// The text --help prints. Needs a QCoreApplication.
QString usageText();

// The line --version prints: "zorvan 1.0".
QString versionText();

// The exit status of a command line that cannot be run as given.
constexpr int BadUsageStatus = 2;

} // namespace zorvan
