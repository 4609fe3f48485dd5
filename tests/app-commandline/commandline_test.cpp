// Reading the program's command line: which mode it starts in, which files it names, which
// options go to Qt, and what it says when the command line is wrong.

#include "app/commandline/commandline.h"
#include "app/commandline/exportcommand.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace zorvan;

namespace {

struct StartCase
{
    const char *name;
    QStringList arguments;
    StartMode mode;
    QStringList files;
    QStringList qtArguments;
    const char *error; // BadUsage: the whole message
};

void PrintTo(const StartCase &row, std::ostream *out)
{
    *out << row.name;
}

class StartCommandRows : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(StartCommandRows, ModeFilesAndQtOptions)
{
    const StartCase &row = GetParam();
    const StartCommand command = parseStartCommand(row.arguments);
    EXPECT_EQ(command.mode, row.mode) << command.error.toStdString();
    EXPECT_EQ(command.files, row.files);
    EXPECT_EQ(command.qtArguments, row.qtArguments);
    EXPECT_EQ(command.error, QString::fromUtf8(row.error));
    EXPECT_EQ(command.seasonFolder, row.arguments.contains(u"--season"_qs) ? u"rides"_qs : QString());
}

const StartCase startCases[] = {
    {"Nothing", {}, StartMode::Window, {}, {}, ""},
    {"OneFile", {"a.hrm"}, StartMode::Window, {"a.hrm"}, {}, ""},
    {"SeveralFiles", {"a.hrm", "b.hrm", "c.hrm"}, StartMode::Window, {"a.hrm", "b.hrm", "c.hrm"}, {}, ""},
    {"SeasonWithAFile", {"--season", "rides", "a.hrm"}, StartMode::Window, {"a.hrm"}, {}, ""},
    {"QtOptionAfterDashes", {"--", "-platform", "--help"}, StartMode::Window, {"-platform", "--help"}, {}, ""},
    {"Help", {"--help"}, StartMode::Help, {}, {}, ""},
    {"ShortHelp", {"-h", "a.hrm"}, StartMode::Help, {}, {}, ""},
    {"HelpOverAnExport", {"--export-chart", "x.png", "--help"}, StartMode::Help, {}, {}, ""},
    {"Version", {"--version"}, StartMode::Version, {}, {}, ""},
    {"ShortVersion", {"-v"}, StartMode::Version, {}, {}, ""},
    {"Export", {"--export-chart", "x.png", "a.hrm"}, StartMode::Export, {}, {}, ""},
    {"WrongExportIsStillAnExport", {"--export-report", "x.pdf", "--size", "big"}, StartMode::Export, {}, {}, ""},
    // Qt's options, with their values, go to the window in the order given.
    {"QtOptions",
     {"-style", "fusion", "a.hrm", "-reverse", "--platform", "offscreen", "-qwindowtitle", "Ride"},
     StartMode::Window,
     {"a.hrm"},
     {"-style", "fusion", "-reverse", "--platform", "offscreen", "-qwindowtitle", "Ride"},
     ""},
    {"QtStyleAssigned", {"-style=fusion", "-stylesheet=look.qss", "a.hrm"}, StartMode::Window, {"a.hrm"},
     {"-style=fusion", "-stylesheet=look.qss"}, ""},
    {"QtValueLooksLikeAnOption", {"-qwindowtitle", "--help"}, StartMode::Window, {}, {"-qwindowtitle", "--help"},
     ""},
    // Wrong command lines: what is wrong, with the option as it was typed.
    {"Unknown", {"--bogus", "a.hrm"}, StartMode::BadUsage, {}, {}, "Unknown option '--bogus'."},
    {"UnknownSingleDash", {"-bogus"}, StartMode::BadUsage, {}, {}, "Unknown option '-bogus'."},
    {"UnknownWithValue", {"--bogus=1"}, StartMode::BadUsage, {}, {}, "Unknown option '--bogus'."},
    {"NearlyAQtOption", {"-styles", "x"}, StartMode::BadUsage, {}, {}, "Unknown option '-styles'."},
    {"QtOptionThatTakesNoAssignment", {"-platform=xcb"}, StartMode::BadUsage, {}, {}, "Unknown option '-platform'."},
    {"UnknownOptionInAnExport", {"--export-report", "x.pdf", "--bogus"}, StartMode::BadUsage, {}, {},
     "Unknown option '--bogus'."},
    {"HelpWithAnUnknownOption", {"--help", "--bogus"}, StartMode::BadUsage, {}, {}, "Unknown option '--bogus'."},
    {"VersionWithAValue", {"--version=3"}, StartMode::BadUsage, {}, {}, "Unexpected value after '--version'."},
    {"MissingValue", {"--export-chart"}, StartMode::BadUsage, {}, {}, "Missing value after '--export-chart'."},
    {"QtOptionWithoutValue", {"a.hrm", "-stylesheet"}, StartMode::BadUsage, {}, {},
     "Missing value after '-stylesheet'."},
    {"QtOptionInAnExport", {"--export-chart", "x.png", "-style", "fusion", "a.hrm"}, StartMode::BadUsage, {}, {},
     "Qt's option '-style' is for the window; the exports do not take it."},
    {"ExportModifierAlone", {"--landscape", "a.hrm"}, StartMode::BadUsage, {}, {},
     "--landscape goes only with an export."},
};

INSTANTIATE_TEST_SUITE_P(Rows, StartCommandRows, ::testing::ValuesIn(startCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StartCommand, HelpListsEveryExport)
{
    const QString help = usageText();
    EXPECT_TRUE(help.startsWith(QLatin1String("Usage: zorvan"))) << help.toStdString();
    for (const ExportKindOption &kind : exportKindOptions())
        EXPECT_TRUE(help.contains(QLatin1String("--") + QLatin1String(kind.name))) << kind.name;
    for (const QString &line : exportSynopsis())
        EXPECT_TRUE(help.contains(line)) << line.toStdString();
}

TEST(StartCommand, MessagesStartWithTheProgramName)
{
    EXPECT_EQ(messageLines(QStringLiteral("No such file")), QStringLiteral("zorvan: No such file\n"));
    EXPECT_EQ(messageLines(QStringLiteral("first\nsecond\n")), QStringLiteral("zorvan: first\nzorvan: second\n"));
    EXPECT_EQ(badUsageText(QStringLiteral("Unknown option '-x'.")),
              QStringLiteral("zorvan: Unknown option '-x'.\nTry 'zorvan --help'.\n"));
}

struct DisplayCase
{
    const char *name;
    std::vector<std::pair<const char *, const char *>> variables;
    QStringList qtArguments;
    bool canShow;
};

void PrintTo(const DisplayCase &row, std::ostream *out)
{
    *out << row.name;
}

class WindowDisplay : public ::testing::TestWithParam<DisplayCase>
{
};

TEST_P(WindowDisplay, NeedsADisplayOrAChosenPlatform)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : GetParam().variables)
        environment.insert(QLatin1String(name), QLatin1String(value));
    EXPECT_EQ(canShowWindow(environment, GetParam().qtArguments), GetParam().canShow);
}

const DisplayCase displayCases[] = {
    {"Nothing", {}, {}, false},
    {"EmptyValues", {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, {}, false},
    {"X11", {{"DISPLAY", ":0"}}, {}, true},
    {"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
    {"PlatformInTheEnvironment", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
    {"PlatformOption", {}, {"-style", "fusion", "--platform", "offscreen"}, true},
    {"DisplayOption", {}, {"-display", ":1"}, true},
    {"OtherQtOptions", {}, {"-style", "fusion", "-reverse"}, false},
    {"PlatformAsAValue", {}, {"-qwindowtitle", "-platform"}, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, WindowDisplay, ::testing::ValuesIn(displayCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
