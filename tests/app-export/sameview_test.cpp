// The command-line export and the window show the same workout: for the same file and
// preferences, the report's text and the chart's pixels of the window (after File > Open)
// equal those of the window-free export.

#include "app/batchexport.h"
#include "settings/memorysettingsstore.h"
#include "settings/settingsstore.h"
#include "app/mainwindow.h"
#include "chart/chartrenderer.h"
#include "chart/chartwidget.h"
#include "report/outputactions.h"
#include "report/reportform.h"
#include "report/reportpage.h"

#include "../support/devicefixtures.h"
#include "../support/fitfixtures.h"
#include "../support/pdftext.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

using namespace zorvan;
using namespace zorvan::testing_support;

namespace {

// When the file cannot be opened, the result is empty and no failure is recorded here. A missing
// example therefore shows up only later, once an empty workout has been written and has to be
// read.
QByteArray exampleBytes(const char *name)
{
    QFile file(QStringLiteral(ZORVAN_EXAMPLES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SameViewCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char *name;
    // A function instead of ready bytes, so the workout is made when its test is set up and not
    // during static initialisation. The lambdas in the table must capture nothing to convert to
    // this pointer.
    QByteArray (*workout)();
    std::vector<std::pair<const char *, const char *>> preferences;
    // Concerns the report alone; the chart is drawn at the same size in either case.
    bool landscape;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it, a failing row would be described by a dump of its bytes.
void PrintTo(const SameViewCase &row, std::ostream *out)
{
    *out << row.name;
}

// Each row becomes a test of its own. A row with no preferences runs on a store in which nothing
// was set, and so covers the defaults.
const SameViewCase sameViewCases[] = {
    {"OwnFileDefaults", [] { return exampleBytes("hill-intervals.hrm"); }, {}, false},
    {"OwnFileDanishEveryCurveAveragedLandscape",
     [] { return exampleBytes("long-ride.hrm"); },
     {{"Language", "1"},
      {"VektaHastGraf", "1"},
      {"VektaKadeGraf", "1"},
      {"VektaZone2", "1"},
      {"VektaSnitPunkt", "5"},
      {"VektaPulsLow", "100"},
      {"VektaHastLower", "20"},
      {"VektaGitterVer", "1"},
      {"VektaGradient", "0"},
      {"VektaPulsColor", "255"}},
     true},
    {"OwnFileDanishEveryCurveAveraged",
     [] { return exampleBytes("long-ride.hrm"); },
     {{"Language", "1"}, {"VektaHastGraf", "1"}, {"VektaKadeGraf", "1"}, {"VektaZone1", "1"}, {"VektaSnitPunkt", "5"}},
     false},
    {"FemaleAthleteAveragedPoints",
     [] { return exampleBytes("hill-intervals.hrm"); },
     {{"AthleteSex", "1"}, {"AthleteRestHR", "48"}, {"AthleteMaxHR", "182"}, {"VektaSnitPunkt", "4"}},
     false},
    {"HighContrastChartWithAltitude",
     deviceRide,
     {{"HighContrastChart", "1"}, {"VektaHoejdeGraf", "1"}, {"VektaHastGraf", "1"}},
     false},
    {"DeviceRideWithAltitudeAndPower",
     deviceRide,
     {{"VektaHoejdeGraf", "1"},
      {"VektaKraftGraf", "1"},
      {"VektaHoejdeAkseAuto", "0"},
      {"VektaHoejdeAkseMin", "50"},
      {"VektaHoejdeAkseMax", "150"}},
     false},
    {"DeviceWithoutChannelsTicked", deviceHeartRateOnly, {{"VektaHastGraf", "1"}, {"VektaKadeGraf", "1"}}, false},
    {"DeviceInUsUnits", deviceUsUnits, {{"VektaHastGraf", "1"}}, false},
    {"DeviceLap", deviceLap, {{"VektaHastGraf", "1"}, {"VektaZone3", "1"}}, false},
    {"BeatToBeat", deviceBeats, {{"Language", "1"}}, false},
    {"BeatToBeatRampAutomaticCorrectionWithAlpha1Curve",
     deviceRamp,
     {{"HrvArtefactMethod", "3"}, {"Alpha1Graf", "1"}, {"Alpha1WindowSeconds", "90"}, {"Alpha1StepSeconds", "10"}},
     false},
    {"BeatToBeatRampThresholdInDanish",
     deviceRamp,
     {{"Language", "1"}, {"HrvArtefactMethod", "2"}, {"HrvArtefactLevel", "4"}, {"Alpha1Graf", "1"}},
     false},
    {"DeviceWithByteOrderMark", deviceRideWithByteOrderMark, {{"VektaHoejdeGraf", "1"}}, false},
    {"DeviceSeparatedByBlanks", deviceRideSeparatedByBlanks, {{"Language", "1"}, {"VektaKraftGraf", "1"}}, false},
    {"OwnFileSeparatedByBlanks",
     [] { return QByteArray("[Params]\r\nInterval=5\r\n[HRData]\r\n95 250 87\r\n96 250 87\r\n"); },
     {},
     false},
    // A watch's ride (its pause a gap, its laps, its R-R values on the report) in Danish.
    {"FitRideWithPauseAndBeats",
     [] { return fitRideWithPause(); },
     {{"Language", "1"}, {"VektaHastGraf", "1"}, {"VektaKraftGraf", "1"}, {"VektaHoejdeGraf", "1"}},
     false},
    {"OwnFileOverAStretchedPicture",
     [] { return exampleBytes("hill-intervals.hrm"); },
     {{"VektaPictureFileName", "{dir}/picture.png"}, {"VektaPictureMode", "1"}},
     false},
};

// Window and export get the same file and the same store, so a difference in the output comes from
// the two paths and not from their input.
class SameView : public ::testing::TestWithParam<SameViewCase>
{
  protected:
    // A fatal failure in here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // `{dir}` in a value stands for the test folder, which holds a small picture.
        QImage picture(40, 30, QImage::Format_RGB32);
        // A new QImage of a given size holds uninitialised pixels, so it is filled before it is
        // saved.
        picture.fill(QColor(250, 200, 120));
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("picture.png"))));
        for (const auto &[name, value] : GetParam().preferences)
            store.setValue(settingsKeyPath(), QLatin1String(name),
                           QString::fromUtf8(value).replace(QLatin1String("{dir}"), folder.path()));
        // Every row's bytes go into workout.hrm, the FIT ride's too, so the extension says nothing
        // about the content. The file closes when the function returns, before the test body opens
        // it by name.
        QFile file(workout);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().workout());
    }

    // The ASSERT macros need a function that returns void. The messages are therefore reported
    // with an EXPECT, and the status is returned so that the caller can stop on it.
    int exportRun(const QStringList &arguments)
    {
        QString messages;
        QTextStream stream(&messages);
        const int status = runBatchExport(arguments, stream, &store);
        stream.flush();
        EXPECT_EQ(status, ExportDone) << messages.toStdString();
        return status;
    }

    QTemporaryDir folder;
    // Initialised from folder, so it must stay declared after it.
    const QString workout = folder.filePath(QStringLiteral("workout.hrm"));
    MemorySettingsStore store;
};

TEST_P(SameView, ReportAndChartEqualTheWindows)
{
    const SameViewCase &row = GetParam();
    // Must agree with the 640x420 given to the chart export below, or the images can never be
    // equal.
    const QSize size(640, 420);
    const QString comment = QStringLiteral("Same day");
    const QString windowPdf = folder.filePath(QStringLiteral("window.pdf"));
    // Taken before the first report is written, so that the search for the printed time further
    // down covers both reports.
    const QDateTime started = QDateTime::currentDateTime();
    QImage windowChart;
    {
        // The block ends the window's life before the exports start; only its PDF and the chart
        // image are kept.
        MainWindow window(&store);
        window.show();
        ASSERT_TRUE(window.openFile(workout));
        ASSERT_TRUE(writeReport(window.workoutView(comment),
                                row.landscape ? ReportChoice::Landscape : ReportChoice::Portrait, windowPdf)
                        .ok);
        windowChart = renderImage(window.mainChartWidget().chart(), size).convertToFormat(QImage::Format_RGB32);
    }

    const QString exportPdf = folder.filePath(QStringLiteral("export.pdf"));
    QStringList report = {QStringLiteral("--export-report"), exportPdf, QStringLiteral("--comment"), comment};
    if (row.landscape)
        report << QStringLiteral("--landscape");
    ASSERT_EQ(exportRun(report << workout), ExportDone);
    const QString exportPng = folder.filePath(QStringLiteral("export.png"));
    ASSERT_EQ(exportRun({QStringLiteral("--export-chart"), exportPng, QStringLiteral("--size"),
                         QStringLiteral("640x420"), workout}),
              ExportDone);

    // QImage's comparison also takes the pixel format into account, hence RGB32 on both sides. The
    // chart is checked before the text, so it is still compared where pdftotext is absent.
    EXPECT_TRUE(QImage(exportPng).convertToFormat(QImage::Format_RGB32) == windowChart)
        << "the exported chart differs from the window's";
    std::optional<QString> fromWindow = pdfText(windowPdf);
    if (!fromWindow)
        GTEST_SKIP() << "pdftotext is not installed";
    std::optional<QString> fromExport = pdfText(exportPdf);
    // The window's PDF has been read by now, so the tool is there and a missing text is a real
    // failure.
    ASSERT_TRUE(fromExport);
    // The footer's moment of printing is the only text allowed to differ.
    for (QDateTime moment = started.addSecs(-1); moment <= QDateTime::currentDateTime().addSecs(1);
         moment = moment.addSecs(1)) {
        // Both reports may bear different seconds, so each second of the run is tried. The extra
        // second at the end matters: with a start at 10:00:00.9 and a print at 10:00:02.1, the
        // steps are 10:00:01.9 and 10:00:02.9, and only the latter gives second 02.
        const QString printed = ReportDateTime::format(moment);
        fromWindow->replace(printed, QStringLiteral("<printed>"));
        fromExport->replace(printed, QStringLiteral("<printed>"));
    }
    // Shows that a printed time was really found; otherwise the replacement could have done
    // nothing unnoticed.
    EXPECT_TRUE(fromWindow->contains(QStringLiteral("<printed>")));
    EXPECT_EQ(fromExport->toStdString(), fromWindow->toStdString());
}

INSTANTIATE_TEST_SUITE_P(Rows, SameView, ::testing::ValuesIn(sameViewCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

// The stored high-contrast look reaches the exported chart: its captions stand on
// the plain panel instead of the gradient, which stays inside the plot.
TEST(ExportChart, HonoursTheStoredHighContrastLook)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString workout = folder.filePath(QStringLiteral("workout.hrm"));
    {
        // The inner block closes the file, so its bytes are on disk before the export reads them.
        QFile file(workout);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(exampleBytes("hill-intervals.hrm"));
    }
    // The pass with 0 is the counterpart: there the same pixel must not be white, so a chart that
    // is white in both looks fails.
    for (const auto &[stored, edgeIsWhite] : {std::pair{"0", false}, std::pair{"1", true}}) {
        // A new store for each pass keeps the high-contrast setting the only one stored.
        MemorySettingsStore store;
        store.setValue(settingsKeyPath(), QStringLiteral("HighContrastChart"), QLatin1String(stored));
        const QString png = folder.filePath(QStringLiteral("chart%1.png").arg(QLatin1String(stored)));
        QString messages;
        QTextStream stream(&messages);
        ASSERT_EQ(runBatchExport({QStringLiteral("--export-chart"), png, workout}, stream, &store), ExportDone);
        const QImage image(png);
        // A null image has no pixels, so the lookup below would be out of range.
        ASSERT_FALSE(image.isNull());
        // By the left edge, halfway down: beside the value labels.
        EXPECT_EQ(image.pixel(2, image.height() / 2) == qRgb(255, 255, 255), edgeIsWhite) << stored;
    }
}
