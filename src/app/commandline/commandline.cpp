#include "app/commandline/commandline.h"

#include "app/version.h"
#include "app/commandline/exportcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>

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
                                           QStringLiteral("Prints the version and the copyright and exits."));
    return option;
}

const QCommandLineOption &seasonOption()
{
    static const QCommandLineOption option(QStringLiteral("season"),
                                           QStringLiteral("Opens the season window on every workout under FOLDER."),
                                           QStringLiteral("FOLDER"));
    return option;
}

// The options QGuiApplication and QApplication read from their command line (with
// QGuiApplication's X11 aliases), given with one dash or two.
struct QtOption
{
    const char *name;
    bool takesValue;
    bool takesAssignedValue; // also as -name=VALUE
};

constexpr QtOption qtWindowOptions[] = {
    {"platform", true, false},        {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},          {"qwindowgeometry", true, false},    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},    {"reverse", false, false},           {"session", true, false},
    {"style", true, true},            {"stylesheet", true, true},          {"widgetcount", false, false},
    {"display", true, false},         {"geometry", true, false},           {"title", true, false},
    {"icon", true, false},            {"name", true, false},               {"visual", true, false},
    {"nograb", false, false},         {"dograb", false, false},
};

// The Qt option `argument` names, or nothing.
const QtOption *qtOptionOf(const QString &argument)
{
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return nullptr;
    const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const QString name = word.section(QLatin1Char('='), 0, 0);
    for (const QtOption &option : qtWindowOptions) {
        if (name != QLatin1String(option.name))
            continue;
        if (name.size() == word.size() || option.takesAssignedValue)
            return &option;
    }
    return nullptr;
}

bool hasAssignedValue(const QString &argument)
{
    return argument.contains(QLatin1Char('='));
}

// The arguments split into Qt's options (each with its value) and the program's own.
struct QtOptionSplit
{
    QStringList qtArguments;
    QStringList own;
    QString error;
};

QtOptionSplit splitQtOptions(const QStringList &arguments)
{
    QtOptionSplit split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            split.own += arguments.mid(i);
            break;
        }
        const QtOption *option = qtOptionOf(argument);
        if (!option) {
            split.own << argument;
            continue;
        }
        split.qtArguments << argument;
        if (option->takesValue && !hasAssignedValue(argument)) {
            if (i + 1 == arguments.size()) {
                split.error = QStringLiteral("Missing value after '%1'.").arg(argument);
                break;
            }
            split.qtArguments << arguments[++i];
        }
    }
    return split;
}

// The whole command line: help, version, the exports and the files.
void describe(QCommandLineParser &parser)
{
    QStringList description = {
        QStringLiteral("Shows a workout recorded by a heart-rate monitor (an .hrm file) in a window;"),
        QStringLiteral("given several files, it opens the first one. Qt's standard options"),
        QStringLiteral("(-style fusion, -reverse, ...) apply to the window. With --season FOLDER"),
        QStringLiteral("a season window lists every workout under FOLDER. Without a window:")};
    for (const QString &line : exportSynopsis())
        description << QStringLiteral("  ") + line;
    description << QString()
                << QStringLiteral("Exit status: 0 done, 1 the workout cannot be read or the output cannot be")
                << QStringLiteral("written, 2 a wrong command line. See man zorvan for examples.");
    parser.setApplicationDescription(description.join(QLatin1Char('\n')));
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    parser.addOption(seasonOption());
    addExportOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The HRM file to open or export."),
                                 QStringLiteral("[FILE.hrm]"));
}

} // namespace

StartCommand parseStartCommand(const QStringList &arguments)
{
    const QtOptionSplit split = splitQtOptions(arguments);
    QCommandLineParser parser;
    describe(parser);
    // "-stylesheet" is one unknown option, not -s -t -y ... with a -h among them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const bool parsed = parser.parse(QStringList{QStringLiteral("zorvan")} + split.own);

    StartCommand command;
    const auto badUsage = [&command](const QString &error) {
        command.mode = StartMode::BadUsage;
        command.error = error;
        return command;
    };
    if (!parsed)
        return badUsage(parseErrorText(parser, split.own));
    if (parser.isSet(helpOption())) {
        command.mode = StartMode::Help;
        return command;
    }
    if (parser.isSet(versionOption())) {
        command.mode = StartMode::Version;
        return command;
    }
    if (!split.error.isEmpty())
        return badUsage(split.error);
    const ExportCommand exportCommand = readExportCommand(parser, parsed);
    if (exportCommand.isExport) {
        // An export makes no window, so Qt's window options have nothing to act on.
        if (!split.qtArguments.isEmpty())
            return badUsage(QStringLiteral("Qt's option '%1' is for the window; the exports do not take it.")
                                .arg(split.qtArguments.first()));
        // The export reads its own command line again; a wrong one is reported there.
        command.mode = StartMode::Export;
        return command;
    }
    if (!exportCommand.error.isEmpty())
        return badUsage(exportCommand.error);
    command.files = parser.positionalArguments();
    command.qtArguments = split.qtArguments;
    if (parser.isSet(seasonOption()))
        command.seasonFolder = parser.value(seasonOption());
    return command;
}

bool canShowWindow(const QProcessEnvironment &environment, const QStringList &qtArguments)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment.value(QLatin1String(name)).isEmpty())
            return true;
    }
    for (qsizetype i = 0; i < qtArguments.size(); ++i) {
        const QtOption *option = qtOptionOf(qtArguments[i]);
        if (!option)
            continue;
        const QLatin1String name(option->name);
        if (name == QLatin1String("platform") || name == QLatin1String("display"))
            return true;
        if (option->takesValue && !hasAssignedValue(qtArguments[i]))
            ++i;
    }
    return false;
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
    return QStringLiteral("zorvan " ZORVAN_VERSION "\n" ZORVAN_COPYRIGHT "\n");
}

QString messageLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    QString said;
    for (const QString &line : lines)
        said += QStringLiteral("zorvan: ") + line + QLatin1Char('\n');
    return said;
}

QString badUsageText(const QString &error)
{
    return messageLines(error) + QStringLiteral("Try 'zorvan --help'.\n");
}

void ignoreFileSizeLimitSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace zorvan
