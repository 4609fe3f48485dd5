#include "app/commandline/commandline.h"

#include "app/version.h"
#include "report/exportcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace zorvan {

namespace {

const QCommandLineOption &helpOption()
{
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Prints this help and exits."));
    return option;
}

const QCommandLineOption &versionOption()
{
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Prints the version and exits."));
    return option;
}

// The whole command line: help, version, the exports and the files.
void describe(QCommandLineParser &parser)
{
    QStringList description = {
        QStringLiteral("Shows a workout recorded by a heart-rate monitor (an .hrm file) in a window;"),
        QStringLiteral("given several files, it opens the first one. Without a window:")};
    for (const QString &line : exportSynopsis())
        description << QStringLiteral("  ") + line;
    parser.setApplicationDescription(description.join(QLatin1Char('\n')));
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    addExportOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The HRM file to open or export."),
                                 QStringLiteral("[FILE.hrm]"));
}

} // namespace

StartCommand parseStartCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // "-stylesheet" is one unknown option, not -s -t -y ... with a -h among them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const bool parsed = parser.parse(QStringList{QStringLiteral("zorvan")} + arguments);

    StartCommand command;
    const ExportCommand exportCommand = readExportCommand(parser, parsed);
    if (!parsed) {
        command.mode = StartMode::BadUsage;
        command.error = parser.errorText();
    } else if (parser.isSet(helpOption())) {
        command.mode = StartMode::Help;
    } else if (parser.isSet(versionOption())) {
        command.mode = StartMode::Version;
    } else if (exportCommand.isExport) {
        // The export reads its own command line again; a wrong one is reported there.
        command.mode = StartMode::Export;
    } else if (!exportCommand.error.isEmpty()) {
        command.mode = StartMode::BadUsage;
        command.error = exportCommand.error;
    } else {
        command.files = parser.positionalArguments();
    }
    return command;
}

QString usageText()
{
    QCommandLineParser parser;
    describe(parser);
    // The program by its name, however it was started.
    QString text = parser.helpText();
    const QString started = QStringLiteral("Usage: ") + QCoreApplication::arguments().value(0);
    if (text.startsWith(started))
        text.replace(0, started.size(), QStringLiteral("Usage: zorvan"));
    return text;
}

QString versionText()
{
    return QStringLiteral("zorvan " ZORVAN_VERSION);
}

} // namespace zorvan
