// Workouts of watches and bike computers in the main window: a FIT, TCX or GPX
// file opens as the device recording made of it, with its pause as a gap, its
// laps, the line that says where it came from, and Save as an HRM file beside it.
#include "windowfixture.h"

#include "support/fitfixtures.h"
#include "support/workoutdata.h"
#include "formats/activityread.h"
#include "formats/workoutreader.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"
#include "view/splittable.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zorvan;
using namespace zorvan::MainSeries;
using namespace zorvan::testing_support;

namespace {

const QByteArray kTcxRun =
    "<?xml version=\"1.0\"?>\n<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/"
    "TrainingCenterDatabase/v2\"><Activities><Activity Sport=\"Running\"><Lap StartTime=\"2020-01-01T10:00:00Z\">"
    "<TotalTimeSeconds>4</TotalTimeSeconds><DistanceMeters>12</DistanceMeters><Track>"
    "<Trackpoint><Time>2020-01-01T10:00:00Z</Time><HeartRateBpm><Value>110</Value></HeartRateBpm></Trackpoint>"
    "<Trackpoint><Time>2020-01-01T10:00:04Z</Time><HeartRateBpm><Value>130</Value></HeartRateBpm></Trackpoint>"
    "</Track></Lap></Activity></Activities></TrainingCenterDatabase>\n";

} // namespace

TEST_F(WindowTest, AFitRideOpensWithItsPauseAsAGapAndItsTimeWeightedAverages)
{
    const QString path = writeFile("ride.fit", fitRideWithPause());
    openThroughDialog(path);
    EXPECT_TRUE(script.messages.isEmpty()) << script.messages.join(u'\n').toStdString();
    EXPECT_EQ(window->CurrentFile(), path);
    EXPECT_EQ(text("pointCountLabel"), "Points: 15");
    EXPECT_EQ(text("totalTimeLabel"), "Total time: 0:00:14.0"); // as a device writes it
    EXPECT_EQ(text("intervalLabel"), "Interval 1");
    EXPECT_EQ(text("sampleNoticeLabel"), "Converted from FIT, moving 0:00:10");
    // Averages of the recorded seconds, worked by hand in fitfixtures.h.
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    134");
    EXPECT_EQ(text("averageSpeedLabel"), "Speed: 20.95");
    EXPECT_EQ(text("averageCadenceLabel"), "Kad.:  85");
    EXPECT_EQ(text("averagePowerLabel"), "Power: 241 W");

    // Seconds 6-9 are the pause: no point there, and the line breaks across it.
    const Chart &main = chart("mainChartWidget")->chart();
    EXPECT_EQ(yValues(main.series(mainHeartRateSeries)),
              (std::vector<double>{100, 130, 130, 130, 160, 120, 120, 140, 140, 150, 150}));
    EXPECT_EQ(main.series(mainHeartRateSeries).lineBreaks(), std::vector<int>{6});
    EXPECT_EQ(main.series(mainSpeedSeries).lineBreaks(), std::vector<int>{6});
    // Power and altitude break there too, not a line at 0 W or at the last altitude.
    EXPECT_EQ(yValues(main.series(mainPowerSeries)),
              (std::vector<double>{200, 250, 250, 250, 300, 200, 200, 250, 250, 250, 250}));
    EXPECT_EQ(main.series(mainPowerSeries).lineBreaks(), std::vector<int>{6});
    EXPECT_EQ(main.series(mainAltitudeSeries).lineBreaks(), std::vector<int>{6});
    // The cadence band 80-100 holds all 11 recorded seconds; the pause is below no band.
    EXPECT_EQ(yValues(chart("bandPieChart")->chart().series(bandPieSeries)), (std::vector<double>{0, 11, 0}));

    // No zones in the file: those of the athlete's maximum heart rate (190 at
    // first start), with the recorded seconds 130 ×3, 120 ×2 | 140 ×2, 150 ×2 | 160.
    EXPECT_EQ(find<QCheckBox>("zone1Check")->text(), QStringLiteral("Zone 1: 114-133"));
    EXPECT_EQ(find<QCheckBox>("zone3Check")->text(), QStringLiteral("Zone 3: 153-190"));
    EXPECT_EQ(find<QSpinBox>("zone3UpperSpin")->value(), 190);
    EXPECT_EQ(yValues(chart("zonePieChart")->chart().series(zonePieSeries)), (std::vector<double>{5, 4, 1}));
    // Shares of the 11 recorded seconds, not of the 15 with the pause.
    EXPECT_EQ(QStringList({text("zone1ShareLabel"), text("zone2ShareLabel"), text("zone3ShareLabel")}),
              QStringList({"(45%)", "(36%)", "(9%)"}));
    EXPECT_EQ(QStringList({text("belowBandShareLabel"), text("inBandShareLabel"), text("aboveBandShareLabel")}),
              QStringList({"(0%)", "(100%)", "(0%)"}));

    // The laps as the file has them: ending at 0:05 and 0:14.
    const std::vector<QStringList> laps = lapTable(*find<QTableView>("heartRateSplitsTable"));
    ASSERT_EQ(laps.size(), 2u);
    EXPECT_EQ(laps[0], (QStringList{"0:00:05", "00:00:05", "120", "120", "134", "160"}));
    EXPECT_EQ(laps[1], (QStringList{"0:00:14", "00:00:09", "150", "120", "140", "150"}));

    // The editor shows the HRM text; the HRV tab the file's R-R values.
    EXPECT_TRUE(find<QPlainTextEdit>("fileTextMemo")->toPlainText().startsWith(QStringLiteral("[Params]\nVersion=106")));
    auto *tabs = find<QTabWidget>("pageTabs");
    bool hrvShown = false;
    for (int i = 0; i < tabs->count(); ++i)
        hrvShown |= tabs->tabText(i) == QStringLiteral("HRV") && tabs->isTabVisible(i);
    EXPECT_TRUE(hrvShown);

    find<QAction>("danishAction")->trigger();
    EXPECT_EQ(text("sampleNoticeLabel"), QStringLiteral("Omdannet fra FIT, i bevægelse 0:00:10"));
}

// A duathlon: one workout whose laps end in their sport, in the language of the build.
TEST_F(WindowTest, TheLapsOfAMultiSportFileShowTheirSport)
{
    openThroughDialog(writeFile("duathlon.fit", fitDuathlon()));
    const std::vector<QStringList> laps = lapTable(*find<QTableView>("heartRateSplitsTable"));
    ASSERT_EQ(laps.size(), 3u);
    EXPECT_EQ(laps[0].value(6), "Running");
    EXPECT_EQ(laps[1].value(6), "Running");
    EXPECT_EQ(laps[2], (QStringList{"0:00:20", "00:00:10", "150", "150", "150", "150", "Cycling"}));
    // The sport follows the last caption's column, in sight without scrolling.
    const auto *table = find<QTableView>("heartRateSplitsTable");
    EXPECT_LT(table->columnViewportPosition(6) + 40, table->viewport()->width());
    // The distance table: time, split, lap and total km, lap and average speed, sport.
    const std::vector<QStringList> distances = lapTable(*find<QTableView>("distanceSplitsTable"));
    ASSERT_EQ(distances.size(), 3u);
    EXPECT_EQ(distances[2].value(6), "Cycling");

    // A switch of language writes the sports again, as the report takes them too.
    find<QAction>("danishAction")->trigger();
    EXPECT_EQ(lapTable(*find<QTableView>("heartRateSplitsTable"))[2].value(6), QStringLiteral("Cykling"));
    EXPECT_EQ(lapTable(*find<QTableView>("distanceSplitsTable"))[0].value(6), QStringLiteral("Løb"));
    EXPECT_TRUE(find<SplitTable>("heartRateSplitsTable")->lines()[0].endsWith(QStringLiteral("\tLøb")));
    find<QAction>("updateAction")->trigger();
    EXPECT_EQ(lapTable(*find<QTableView>("heartRateSplitsTable"))[2].value(6), QStringLiteral("Cykling"));
    find<QAction>("Language_de")->trigger();
    EXPECT_EQ(lapTable(*find<QTableView>("heartRateSplitsTable"))[2].value(6), QStringLiteral("Radfahren"));
    EXPECT_EQ(lapTable(*find<QTableView>("distanceSplitsTable"))[0].value(6), QStringLiteral("Laufen"));

    openThroughDialog(writeFile("ride.fit", fitRideWithPause()));
    EXPECT_EQ(lapTable(*find<QTableView>("heartRateSplitsTable"))[0].size(), 6) << "one sport: no column of it";
}

TEST_F(WindowTest, ADamagedFitFileSaysHowMuchWasReadAndOneWithoutRecordsIsRefused)
{
    QByteArray cut = fitRideWithPause();
    cut.chop(2 + 42 + 5); // its CRC, its laps and the end of its last record
    openThroughDialog(writeFile("cut.fit", cut));
    // The timer ran 0-6 s and 10-12 s up to the last whole record.
    EXPECT_EQ(text("sampleNoticeLabel"), "Converted from FIT, moving 0:00:08\nThe file ends early: 5 records read");

    FitWriter empty;
    empty.define(0, kFitRecord, {{253, 4, fit::kUint32}, {3, 1, fit::kUint8}});
    const QString emptyPath = writeFile("empty.fit", empty.file());
    script.openAnswers.push_back(emptyPath);
    find<QAction>("openAction")->trigger();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].endsWith(QStringLiteral("The FIT file holds no records."))) << script.messages[0].toStdString();
    EXPECT_TRUE(window->CurrentFile().endsWith(QStringLiteral("cut.fit"))) << "what was shown stays";
}

// A swimming strap keeps its heart rate in hr messages, which are not read: the
// info panel says so instead of showing a swim without a word about it.
TEST_F(WindowTest, HeartRateInAFormNotReadIsNamed)
{
    FitWriter swim;
    swim.define(0, kFitRecord, {{253, 4, fit::kUint32}, {6, 2, fit::kUint16}});
    swim.define(1, 132, {{253, 4, fit::kUint32}, {6, 2, fit::kUint8}});
    for (std::uint32_t s = 0; s < 4; ++s)
        swim.data(0, {kFitStart + s, 1000});
    swim.data(1, {kFitStart, {120, 121}});
    openThroughDialog(writeFile("swim.fit", swim.file()));
    EXPECT_EQ(text("sampleNoticeLabel"), "Converted from FIT\nThe file's heart rate is kept in a form not read");

    openThroughDialog(writeFile("ride.fit", fitRideWithPause()));
    EXPECT_FALSE(text("sampleNoticeLabel").contains(QStringLiteral("form not read"))) << "a file whose records hold it";
}

TEST_F(WindowTest, TcxAndGpxFilesOpenAsWell)
{
    openThroughDialog(writeFile("run.tcx", kTcxRun));
    EXPECT_EQ(text("pointCountLabel"), "Points: 5");
    EXPECT_EQ(text("sampleNoticeLabel"), "Converted from TCX, moving 0:00:04");
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    126"); // 110 for its own second, 130 for the 4 s up to it

    openThroughDialog(writeFile("tour.gpx", "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>"
                                            "<trkpt lat=\"55\" lon=\"12\"><time>2020-01-01T10:00:00Z</time></trkpt>"
                                            "<trkpt lat=\"55\" lon=\"12\"><time>2020-01-01T10:00:02Z</time></trkpt>"
                                            "</trkseg></trk></gpx>"));
    EXPECT_EQ(text("pointCountLabel"), "Points: 3");
    EXPECT_EQ(text("sampleNoticeLabel"), "Converted from GPX");
}

TEST_F(WindowTest, SavingAFitRideWritesAnHrmFileAndItsBeatsBesideItNeverTheFitFile)
{
    const QByteArray fit = fitRideWithPause();
    const QString path = writeFile("ride.fit", fit);
    openThroughDialog(path);
    const QString hrm = folder.filePath(QStringLiteral("ride.hrm"));
    script.saveAnswers.push_back(hrm);
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(script.saveQuestions, 1) << "Save asks for an HRM file";
    EXPECT_EQ(script.lastSaveRequest.fileName, hrm);
    EXPECT_EQ(readFile(path), fit);
    EXPECT_TRUE(readFile(hrm).startsWith("[Params]\r\nVersion=106\r\n"));
    const QByteArray beats = readFile(folder.filePath(QStringLiteral("ride.rr.hrm")));
    EXPECT_TRUE(beats.contains("Interval=238\r\n"));
    EXPECT_TRUE(beats.endsWith("[HRData]\r\n600\r\n610\r\n590\r\n605\r\n"));
    EXPECT_EQ(window->CurrentFile(), hrm);

    // From now on Save writes the HRM file without asking.
    QPlainTextEdit *editor = find<QPlainTextEdit>("fileTextMemo");
    editor->appendPlainText(QString());
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(script.saveQuestions, 1);
    EXPECT_TRUE(readFile(hrm).endsWith("250\r\n\r\n"));

    // Save As onto the FIT file itself is refused.
    openThroughDialog(path);
    script.saveAnswers.push_back(path);
    find<QAction>("saveAsAction")->trigger();
    EXPECT_EQ(readFile(path), fit);
    ASSERT_FALSE(script.messages.isEmpty());
    EXPECT_TRUE(script.messages.back().contains(QStringLiteral("is not written over")));
}

// The shared recordings in the window, against the figures of their README:
// records (in the editor's header), elapsed time (the total time), moving time
// (the converted-from line), the heart rate of the Selection box against the
// README's time-weighted one, laps and R-R values. The Selection box shows whole
// beats, so its heart rate is within 0.5 of the README's figure rounded: 1 bpm.
namespace {

struct SharedCase
{
    const char *file;
    int records;
    int elapsed, timer; // s; timer -1: none
    double weightedHeartRate; // NaN: no heart rate, or not comparable
    int laps, rrCount;
};

// "h:mm:ss" at the start of `text` as seconds.
int clockSeconds(QStringView text)
{
    const QList<QStringView> parts = text.split(u':');
    if (parts.size() != 3)
        return -1;
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + int(parts[2].toDouble());
}

} // namespace

TEST_F(WindowTest, SharedRecordingsGiveTheFiguresOfTheirReadme)
{
    ZORVAN_SKIP_WITHOUT_WORKOUT_DATA();
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // The compressed-speed file records every 5 s with longer gaps, which are
    // pauses here, and the TCX run has hours between its laps: their weighted
    // heart rates count those gaps in the README and not here.
    const SharedCase cases[] = {
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_2010-07-04-06-07-36.fit", 8235, 16094, 14650, 121.5, 5, 0},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Edge_820-Cycling.fit", 1932, 7647, 7096, 134.4, 1,
         16572},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Fenix_6S_Pro-Cycling-Indoor-Assioma_Uno.fit", 356,
         355, 355, 104.8, 3, 0},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Suunto_Spartan_Sport_Wrist_HR_Baro.fit", 2235, 2240, 2240,
         111.9, 0, 0},
        {"dtcooper_tests_files_compressed-speed-distance.fit", 755, 3880, 3773, kNone, 11, 0},
        {"dtcooper_tests_files_activity-unexpected-eof.fit", 14, 13, 14, kNone, 1, 0},
        {"dtcooper_tests_files_2019-02-17-062644-ELEMNT-297E-195-0.fit", 13471, 23591, 13471, 124.2, 1, 0},
        {"dtcooper_tests_files_event_timestamp.fit", 4376, 4443, 4372, kNone, 99, 0},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Edge705-Running-Heartrate-2Laps.tcx", 1254, 35504, 5812,
         kNone, 2, 0},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Forerunner405-Running_CadenceSensor.tcx", 270, 1552, 1553,
         173.5, 6, 0},
        {"ssaring_st-exerciseviewer_misc_testdata_gpx_bike-tour-garmin-oregon-trackpointextension-v2.gpx", 204, 609, -1,
         151.8, 0, 0},
        {"ssaring_st-exerciseviewer_misc_testdata_gpx_bike-tour-gpsies.gpx", 199, 2826, -1, kNone, 0, 0},
    };
    // Every heart rate above 0 counts, as in the README (the dismiss limit is 80 by default).
    find<QSpinBox>("heartRateDismissBelowSpin")->setValue(1);
    for (const SharedCase &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(window->openFile(workoutDataFolder() + u'/' + QLatin1String(c.file)));
        const QString editor = find<QPlainTextEdit>("fileTextMemo")->toPlainText();
        EXPECT_TRUE(editor.contains(QStringLiteral("\nRecordsRead=%1\n").arg(c.records)));
        const QString total = text("totalTimeLabel");
        EXPECT_NEAR(clockSeconds(QStringView(total).mid(total.indexOf(u':') + 2)), c.elapsed, 1) << total.toStdString();
        const QString converted = text("sampleNoticeLabel");
        const qsizetype moving = converted.indexOf(QStringLiteral("moving "));
        if (c.timer < 0)
            EXPECT_LT(moving, 0);
        else
            EXPECT_NEAR(clockSeconds(QStringView(converted).mid(moving + 7, converted.indexOf(u'\n') < 0 ? -1
                                                                 : converted.indexOf(u'\n') - moving - 7)),
                        c.timer, 1)
                << converted.toStdString();
        if (!std::isnan(c.weightedHeartRate))
            EXPECT_NEAR(text("averageHeartRateLabel").mid(3).trimmed().toDouble(), c.weightedHeartRate, 1.0);
        EXPECT_EQ(int(lapTable(*find<QTableView>("heartRateSplitsTable")).size()), c.laps);
        const auto *hrv = window->findChild<HrvTab *>();
        ASSERT_NE(hrv, nullptr);
        EXPECT_EQ(hrv->hasBeats() ? qsizetype(hrv->series().beatTimes().size()) : 0, c.rrCount);
    }
}

// A watch's temperature: its own curve on a scale of its own, its check box and colour
// button, its Selection average and its words in the chart's summary, in both languages.
TEST_F(WindowTest, TheTemperatureOfAWatchsFileIsACurveOfItsOwn)
{
    openThroughDialog(writeFile("warm.fit", fitRideWithTemperature()));
    auto *box = find<QCheckBox>("temperatureCheck");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isChecked()) << "hidden at first, as altitude and power";
    // 20, 21 and 23 °C over the three seconds: 64 / 3.
    EXPECT_EQ(text("averageTemperatureLabel"), QStringLiteral("Temp.: 21.3 \u00B0C"));
    const Chart &main = chart("mainChartWidget")->chart();
    const Series &curve = main.series(mainTemperatureSeries);
    EXPECT_EQ(yValues(curve), (std::vector<double>{20, 21, 23}));
    EXPECT_FALSE(curve.isActive());
    box->setChecked(true);
    EXPECT_TRUE(main.series(mainTemperatureSeries).isActive());
    // Its own scale spans its values, at least 5 degrees: 21.5 ± 2.75.
    ASSERT_TRUE(main.series(mainTemperatureSeries).ownScale());
    EXPECT_DOUBLE_EQ(main.series(mainTemperatureSeries).ownScale()->minimum, 18.75);
    EXPECT_DOUBLE_EQ(main.series(mainTemperatureSeries).ownScale()->maximum, 24.25);
    EXPECT_TRUE(chart("mainChartWidget")->accessibleName().contains(QStringLiteral("temperature 20.0 to 23.0, average 21.3")))
        << chart("mainChartWidget")->accessibleName().toStdString();

    // Zoomed to seconds 2 and 3: their 21 and 23 °C.
    ChartWidget *widget = chart("mainChartWidget");
    widget->setAxisAutomatic(AxisId::Bottom, false);
    ASSERT_TRUE(widget->setAxisMinimum(AxisId::Bottom, 2 / 86400.0));
    ASSERT_TRUE(widget->setAxisMaximum(AxisId::Bottom, 3 / 86400.0));
    window->ShowSelectionValues(); // as a zoom or a pan of the chart refreshes it
    EXPECT_EQ(text("averageTemperatureLabel"), QStringLiteral("Temp.: 22.0 \u00B0C"));
    EXPECT_EQ(text("averageHeartRateLabel"), QStringLiteral("HR:    128")) << "125 and 130, the half up";

    find<QAction>("danishAction")->trigger();
    EXPECT_EQ(box->text(), QStringLiteral("Temperatur"));
    EXPECT_EQ(find<QAbstractButton>("temperatureColorButton")->text(), QStringLiteral("Temperatur"));
    EXPECT_TRUE(text("averageTemperatureLabel").startsWith(QStringLiteral("Temp.: 22"))) << text("averageTemperatureLabel").toStdString();
    EXPECT_EQ(main.series(mainTemperatureSeries).title(), QStringLiteral("Temperatur"));
    find<QAction>("Language_de")->trigger();
    EXPECT_EQ(find<QAbstractButton>("temperatureColorButton")->text(), QStringLiteral("Temperatur"));
    EXPECT_TRUE(text("averageTemperatureLabel").startsWith(QStringLiteral("Temp.: 22,"))) << text("averageTemperatureLabel").toStdString();
    find<QAction>("englishAction")->trigger();
    EXPECT_EQ(box->text(), QStringLiteral("Temperature"));
}

// Saved as HRM, the temperature stays in its section, the samples stay a standard
// recording, and the saved file opens with its temperature again.
TEST_F(WindowTest, ASavedWatchsFileKeepsItsTemperatureInItsOwnSection)
{
    openThroughDialog(writeFile("warm.fit", fitRideWithTemperature()));
    const QString hrm = folder.filePath(QStringLiteral("warm.hrm"));
    script.saveAnswers.push_back(hrm);
    find<QToolButton>("saveEditedButton")->click();
    const QByteArray saved = readFile(hrm);
    EXPECT_TRUE(saved.contains("SMode=000000000\r\n")) << "no column for it";
    EXPECT_TRUE(saved.contains("\r\n[Temperature]\r\n20\r\n21\r\n23\r\n[HRData]\r\n120\r\n125\r\n130\r\n"))
        << saved.toStdString();
    openThroughDialog(writeFile("other.hrm", "[Params]\r\nInterval=5\r\n[HRData]\r\n100\r\n"));
    EXPECT_TRUE(text("averageTemperatureLabel").isEmpty());
    openThroughDialog(hrm);
    EXPECT_EQ(text("averageTemperatureLabel"), QStringLiteral("Temp.: 21.3 \u00B0C"));
}

// The shared recordings that carry a temperature show it, the others do not; its
// curve spans the lowest to the highest temperature of the file's records.
TEST_F(WindowTest, SharedRecordingsShowTheirTemperatureWhereTheyHaveOne)
{
    ZORVAN_SKIP_WITHOUT_WORKOUT_DATA();
    const struct
    {
        const char *file;
        bool temperature;
    } cases[] = {
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_2010-07-04-06-07-36.fit", true},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Edge_820-Cycling.fit", true},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Fenix_6S_Pro-Cycling-Indoor-Assioma_Uno.fit", true},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Suunto_Spartan_Sport_Wrist_HR_Baro.fit", true},
        {"dtcooper_tests_files_2019-02-17-062644-ELEMNT-297E-195-0.fit", true},
        {"dtcooper_tests_files_compressed-speed-distance.fit", false},
        {"dtcooper_tests_files_activity-unexpected-eof.fit", false},
        {"dtcooper_tests_files_event_timestamp.fit", false},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Edge705-Running-Heartrate-2Laps.tcx", false},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Forerunner405-Running_CadenceSensor.tcx", false},
        {"ssaring_st-exerciseviewer_misc_testdata_gpx_bike-tour-garmin-oregon-trackpointextension-v2.gpx", false},
        {"ssaring_st-exerciseviewer_misc_testdata_gpx_bike-tour-gpsies.gpx", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = workoutDataFolder() + u'/' + QLatin1String(c.file);
        ASSERT_TRUE(window->openFile(path));
        EXPECT_EQ(find<QCheckBox>("temperatureCheck")->isEnabled(), c.temperature);
        EXPECT_EQ(text("averageTemperatureLabel").isEmpty(), !c.temperature);
        const Series &curve = chart("mainChartWidget")->chart().series(mainTemperatureSeries);
        EXPECT_EQ(curve.isEmpty(), !c.temperature);
        // The text holds one line of the section a sample line.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString converted = readWorkout(bytes, path).lines.text();
        const qsizetype section = converted.indexOf(QStringLiteral("\n[Temperature]\n"));
        EXPECT_EQ(section >= 0, c.temperature);
        if (!c.temperature)
            continue;
        const qsizetype samples = converted.indexOf(QStringLiteral("\n[HRData]\n"));
        EXPECT_EQ(QStringView(converted).mid(section + 15, samples - section - 14).count(u'\n'),
                  QStringView(converted).mid(samples + 10).count(u'\n'));
        // The records' own temperatures, read plainly.
        const ActivityRead read = readActivity(bytes);
        int lowest = 127, highest = -128;
        for (const ActivityRecord &r : read.activity.records) {
            if (r.has(ActivityRecord::Time) && r.has(ActivityRecord::Temperature)) {
                lowest = std::min<int>(lowest, r.temperature);
                highest = std::max<int>(highest, r.temperature);
            }
        }
        const std::vector<double> ys = yValues(curve);
        EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), lowest);
        EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), highest);
        const double average = text("averageTemperatureLabel").mid(6).trimmed().section(u' ', 0, 0).toDouble();
        EXPECT_GE(average, lowest);
        EXPECT_LE(average, highest);
    }
}
