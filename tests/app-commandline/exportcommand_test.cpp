// Reading the command line of the batch exports.

#include "app/commandline/exportcommand.h"

#include <gtest/gtest.h>

using namespace zorvan;

namespace {

// Checks how parseExportCommand() turns a list of arguments into an ExportCommand. Each test
// writes a command line as one string, cuts it into words and looks at the results: isExport, the
// optional request and the error text. The cases go from lines that ask for no export, through
// complete exports and their defaults, to lines that name an export but are wrong and must give an
// error and no request. The tests create none of the files they name.
QStringList split(const char *line)
{
    // Empty parts are dropped, so "" gives an empty list and not a list with one empty argument.
    // An argument that holds a space cannot be written this way.
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(ExportCommand, OtherArgumentsStartTheWindow)
{
    for (const char *line : {"", "run.hrm", "--verbose"}) {
        const ExportCommand command = parseExportCommand(split(line));
        EXPECT_FALSE(command.isExport) << line;
    }
}

TEST(ExportCommand, ReportWithEveryOption)
{
    QStringList arguments = split("--export-report out.pdf --landscape --language da --comment");
    // The comment holds spaces, so split() would cut it into four arguments. It is appended whole,
    // as the value of the --comment that ends the line above.
    arguments << QStringLiteral("Hill repeats, legs heavy") << QStringLiteral("run.hrm");
    const ExportCommand command = parseExportCommand(arguments);
    ASSERT_TRUE(command.request) << command.error.toStdString();
    const ExportRequest &request = *command.request;
    EXPECT_EQ(request.kind, ExportRequest::Kind::Report);
    EXPECT_EQ(request.outputFile, QStringLiteral("out.pdf"));
    EXPECT_EQ(request.workoutFile, QStringLiteral("run.hrm"));
    EXPECT_TRUE(request.landscape);
    EXPECT_EQ(request.language, std::optional<int>(1)); // Danish
    EXPECT_EQ(request.comment, QStringLiteral("Hill repeats, legs heavy"));
}

TEST(ExportCommand, DefaultsLeaveTheStoredChoices)
{
    // Here the workout stands before the option, in the other lines after it: the order must not
    // matter.
    const ExportCommand report = parseExportCommand(split("run.hrm --export-report out.pdf"));
    ASSERT_TRUE(report.request);
    EXPECT_FALSE(report.request->landscape);
    // Language and comment stay unset instead of taking a default, so "not given" can be told from
    // any given value.
    EXPECT_FALSE(report.request->language);
    EXPECT_FALSE(report.request->comment);
    EXPECT_EQ(report.request->workoutFile, QStringLiteral("run.hrm"));

    const ExportCommand chart = parseExportCommand(split("--export-chart out.bmp run.hrm"));
    ASSERT_TRUE(chart.request);
    EXPECT_EQ(chart.request->kind, ExportRequest::Kind::Chart);
    EXPECT_EQ(chart.request->size, QSize(800, 600));

    const ExportCommand sized = parseExportCommand(split("--export-chart out.png --size 800x500 run.hrm"));
    ASSERT_TRUE(sized.request);
    EXPECT_EQ(sized.request->size, QSize(800, 500));

    // The largest picture: 10,000 pixels a side and 64 megapixels.
    const ExportCommand largest = parseExportCommand(split("--export-chart out.png --size 10000x6400 run.hrm"));
    // 10000 x 6400 is exactly 64,000,000 pixels, so this size reaches both limits at once and
    // shows that they are inclusive.
    ASSERT_TRUE(largest.request) << largest.error.toStdString();
    EXPECT_EQ(largest.request->size, QSize(10000, 6400));
}

TEST(ExportCommand, ModifierWithoutAnExportIsAnError)
{
    const ExportCommand command = parseExportCommand(split("--landscape run.hrm"));
    // The error is set although isExport is false, so a caller has to look at the error as well
    // and not at isExport alone.
    EXPECT_FALSE(command.isExport);
    EXPECT_TRUE(command.error.contains(QLatin1String("--landscape"))) << command.error.toStdString();
}

TEST(ExportCommand, FilesAfterDashes)
{
    const ExportCommand command = parseExportCommand(split("--export-chart out.png -- --size"));
    ASSERT_TRUE(command.request) << command.error.toStdString();
    // After "--" even the name of a known option is a file, so no size was given and the default
    // must remain.
    EXPECT_EQ(command.request->workoutFile, QStringLiteral("--size"));
    EXPECT_EQ(command.request->size, DefaultChartPictureSize);
}

struct BadCase
{
    // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
    // or underscores.
    const char *name;
    const char *line;
};

class BadExportCommand : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(BadExportCommand, IsAnExportWithAnError)
{
    const ExportCommand command = parseExportCommand(split(GetParam().line));
    // isExport tells what was asked for, not whether the line was right.
    EXPECT_TRUE(command.isExport);
    EXPECT_FALSE(command.request);
    EXPECT_FALSE(command.error.isEmpty());
}

// The size rows break one limit at a time: 10001x10 is too long on one side with just 100,010
// pixels, while 8001x8000 has allowed sides but 64,008,000 pixels. 99999999999 does not fit in 32
// bits and must be refused, not wrapped to a smaller number.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadExportCommand,
    ::testing::Values(BadCase{"NoOutput", "--export-report"}, BadCase{"OptionAsOutput", "--export-report --landscape x.hrm"},
                      BadCase{"NoWorkout", "--export-report out.pdf"},
                      BadCase{"TwoWorkouts", "--export-chart out.png a.hrm b.hrm"},
                      BadCase{"BadLanguage", "--export-report out.pdf --language xx run.hrm"},
                      BadCase{"MissingComment", "--export-report out.pdf run.hrm --comment"},
                      BadCase{"BadSize", "--export-chart out.png --size 800 run.hrm"},
                      BadCase{"ZeroSize", "--export-chart out.png --size 0x500 run.hrm"},
                      BadCase{"SideTooLong", "--export-chart out.png --size 10001x10 run.hrm"},
                      BadCase{"TooManyPixels", "--export-chart out.png --size 8001x8000 run.hrm"},
                      BadCase{"HugeNumber", "--export-chart out.png --size 99999999999x1 run.hrm"},
                      BadCase{"SizeOnReport", "--export-report out.pdf --size 800x500 run.hrm"},
                      BadCase{"LandscapeOnChart", "--export-chart out.png --landscape run.hrm"},
                      BadCase{"Both", "--export-report out.pdf --export-chart out.png run.hrm"},
                      BadCase{"Unknown", "--export-report out.pdf --fast run.hrm"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
