// Reading the program's command line: which mode it starts in and which files it names.

#include "app/commandline/commandline.h"
#include "report/exportcommand.h"

#include <gtest/gtest.h>

using namespace zorvan;

namespace {

struct StartCase
{
    const char *name;
    QStringList arguments;
    StartMode mode;
    QStringList files;
};

void PrintTo(const StartCase &row, std::ostream *out)
{
    *out << row.name;
}

class StartCommandRows : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(StartCommandRows, ModeAndFiles)
{
    const StartCase &row = GetParam();
    const StartCommand command = parseStartCommand(row.arguments);
    EXPECT_EQ(command.mode, row.mode) << command.error.toStdString();
    EXPECT_EQ(command.files, row.files);
    EXPECT_EQ(command.error.isEmpty(), row.mode != StartMode::BadUsage);
}

const StartCase startCases[] = {
    {"Nothing", {}, StartMode::Window, {}},
    {"OneFile", {"a.hrm"}, StartMode::Window, {"a.hrm"}},
    {"SeveralFiles", {"a.hrm", "b.hrm", "c.hrm"}, StartMode::Window, {"a.hrm", "b.hrm", "c.hrm"}},
    {"QtOptionAfterDashes", {"--", "-platform", "--help"}, StartMode::Window, {"-platform", "--help"}},
    {"Help", {"--help"}, StartMode::Help, {}},
    {"ShortHelp", {"-h", "a.hrm"}, StartMode::Help, {}},
    {"HelpOverAnExport", {"--export-chart", "x.png", "--help"}, StartMode::Help, {}},
    {"Version", {"--version"}, StartMode::Version, {}},
    {"ShortVersion", {"-v"}, StartMode::Version, {}},
    {"Export", {"--export-chart", "x.png", "a.hrm"}, StartMode::Export, {}},
    {"WrongExportIsStillAnExport", {"--export-report", "x.pdf", "--size", "big"}, StartMode::Export, {}},
    {"UnknownOptionInAnExport", {"--export-report", "x.pdf", "--bogus"}, StartMode::BadUsage, {}},
    {"HelpWithAnUnknownOption", {"--help", "--bogus"}, StartMode::BadUsage, {}},
    {"VersionWithAValue", {"--version=3"}, StartMode::BadUsage, {}},
    {"Unknown", {"--bogus", "a.hrm"}, StartMode::BadUsage, {}},
    {"QtPlatformOption", {"-platform", "offscreen", "a.hrm"}, StartMode::BadUsage, {}},
    {"QtStyleSheetOption", {"-stylesheet", "x.qss"}, StartMode::BadUsage, {}},
    {"ExportModifierAlone", {"--landscape", "a.hrm"}, StartMode::BadUsage, {}},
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
    EXPECT_EQ(versionText(), QStringLiteral("zorvan 1.0"));
}

} // namespace
