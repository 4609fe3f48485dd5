// Device recordings in the main window: the curves, check boxes, selection
// fields and info panel lines of the channels a file has and lacks, altitude
// and power with their colours and scales, and a file without samples.
#include "windowfixture.h"

#include "ui/language/language.h"
#include "settings/inisettingsstore.h"
#include "support/devicedata.h"
#include "support/devicefixtures.h"
#include "support/fitfixtures.h"
#include "ui/colors.h"
#include "view/mainchart.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <array>

using namespace zorvan;
using namespace zorvan::MainSeries;
using namespace zorvan::testing_support;

namespace {

// The curve check boxes and their series, in channel order.
const std::array<const char *, 6> kCurveBoxes = {"heartRateCheck", "speedCheck", "cadenceCheck", "altitudeCheck",
                                                 "powerCheck", "temperatureCheck"};
const std::array<int, 6> kCurveSeries = {mainHeartRateSeries, mainSpeedSeries,  mainCadenceSeries,
                                         mainAltitudeSeries,  mainPowerSeries,  mainTemperatureSeries};

struct DeviceCase
{
    const char *name;
    QByteArray (*text)();
    std::array<bool, 6> present;
    // averageHeartRateLabel (HR), averageSpeedLabel (speed), averageCadenceLabel (cadence), averageAltitudeLabel (altitude),
    // averagePowerLabel (power), averageTemperatureLabel (temperature).
    std::array<const char *, 6> selection;
    const char *altitudeLine; // riseAndDescentLabel
    const char *notice;       // sampleNoticeLabel in its place, nullptr: hidden
};

} // namespace

TEST_F(WindowTest, ChannelsAFileHasAndLacks)
{
    // The whole recording shown, every sample averaged: heart rates 120 to
    // 134, altitudes 100, 120 and 110 five times each, power 200 to 340 W.
    const DeviceCase cases[] = {
        {"ride",
         deviceRide,
         {true, true, true, true, true, false},
         {"HR:    127", "Speed: 25.00", "Kad.:  85", "Alt.:  110 m", "Power: 270 W", ""},
         "Rise: 20 m  Descent: 10 m",
         nullptr},
        // The mark is no part of "[Params]": one-second samples, not minutes.
        {"byte-order mark",
         deviceRideWithByteOrderMark,
         {true, true, true, true, true, false},
         {"HR:    127", "Speed: 25.00", "Kad.:  85", "Alt.:  110 m", "Power: 270 W", ""},
         "Rise: 20 m  Descent: 10 m",
         nullptr},
        // The same ride read by its runs of blanks, with a word why the file looks odd.
        {"separated by blanks",
         deviceRideSeparatedByBlanks,
         {true, true, true, true, true, false},
         {"HR:    127", "Speed: 25.00", "Kad.:  85", "Alt.:  110 m", "Power: 270 W", ""},
         "Rise: 20 m  Descent: 10 m",
         "The samples are not separated by tabs."},
        {"heart rate only",
         deviceHeartRateOnly,
         {true, false, false, false, false, false},
         {"HR:    127", "", "", "", "", ""},
         "",
         nullptr},
        {"US units",
         deviceUsUnits,
         {true, true, true, false, false, false},
         {"HR:    127", "Speed: 29.93", "Kad.:  85", "", "", ""},
         "",
         nullptr},
        {"own file",
         fixtureWorkout,
         {true, true, true, false, false, false},
         {"HR:    140", "Speed: 30.00", "Kad.:  86", "", "", ""},
         "",
         nullptr},
        // A watch's file with its temperature (20, 21, 23 °C): the one channel that
        // no HRM file above has.
        {"watch with temperature",
         fitRideWithTemperature,
         {true, false, false, false, false, true},
         {"HR:    125", "", "", "", "", "Temp.: 21.3 \u00B0C"},
         "",
         "Converted from FIT"},
    };
    for (const DeviceCase &c : cases) {
        SCOPED_TRACE(c.name);
        openThroughDialog(writeFile(QStringLiteral("%1.hrm").arg(QLatin1String(c.name)), c.text()));
        const Chart &main = chart("mainChartWidget")->chart();
        for (std::size_t i = 0; i < kCurveBoxes.size(); ++i) {
            EXPECT_EQ(find<QCheckBox>(kCurveBoxes[i])->isEnabled(), c.present[i]) << kCurveBoxes[i];
            EXPECT_EQ(main.series(kCurveSeries[i]).isEmpty(), !c.present[i]) << kCurveBoxes[i];
        }
        const char *fields[] = {"averageHeartRateLabel", "averageSpeedLabel", "averageCadenceLabel",
                                "averageAltitudeLabel",  "averagePowerLabel", "averageTemperatureLabel"};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            EXPECT_EQ(text(fields[i]), QString::fromUtf8(c.selection[i])) << fields[i];
        EXPECT_EQ(text("riseAndDescentLabel"), QString::fromUtf8(c.altitudeLine));
        EXPECT_EQ(find<QLabel>("sampleNoticeLabel")->isHidden(), c.notice == nullptr);
        if (c.notice)
            EXPECT_EQ(text("sampleNoticeLabel"), QString::fromUtf8(c.notice));
        EXPECT_EQ(find<QLabel>("riseAndDescentLabel")->isHidden(), c.notice != nullptr) << "they share one place";
        EXPECT_EQ(chart("mainChartWidget")->notice(), QString()) << "the chart has its curves";
    }
}

// Samples separated by blanks: the info panel says so in both languages (a
// switch keeps the notice it shows); over the chart only while that is empty.
TEST_F(WindowTest, SamplesNotSeparatedByTabsAreNamedInTheInfoPanel)
{
    const QLabel *notice = find<QLabel>("sampleNoticeLabel");
    openThroughDialog(writeFile("blanks.hrm", deviceRideSeparatedByBlanks()));
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), QStringLiteral("The samples are not separated by tabs."));
    EXPECT_EQ(text("pointCountLabel"), QStringLiteral("Points: 15"));
    find<QAction>("danishAction")->trigger();
    EXPECT_EQ(notice->text(), QStringLiteral("Målingerne er ikke adskilt af tabulatorer."));
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(chart("mainChartWidget")->notice(), QString());

    // An own file keeps its tab-only reading: the first three characters of a
    // line without a tab are its heart rate, here "95 ", which does not read.
    openThroughDialog(writeFile("own.hrm", "[Params]\r\nInterval=5\r\n[HRData]\r\n95 250 87\r\n96 250 87\r\n"));
    EXPECT_EQ(notice->text(), QStringLiteral("Målingerne er ikke adskilt af tabulatorer."));
    EXPECT_EQ(chart("mainChartWidget")->notice(), notice->text()) << "over the empty chart";
    find<QAction>("englishAction")->trigger();
    EXPECT_EQ(notice->text(), QStringLiteral("The samples are not separated by tabs."));
    EXPECT_EQ(chart("mainChartWidget")->notice(), notice->text());

    openThroughDialog(writeFile("ride.hrm", deviceRide()));
    EXPECT_TRUE(notice->isHidden());
    EXPECT_FALSE(find<QLabel>("riseAndDescentLabel")->isHidden());
    EXPECT_EQ(chart("mainChartWidget")->notice(), QString());
}

TEST_F(WindowTest, UsSpeedsAreConvertedOnceForTheCurveToo)
{
    openThroughDialog(writeFile("us.hrm", deviceUsUnits()));
    const Series &speed = chart("mainChartWidget")->chart().series(mainSpeedSeries);
    ASSERT_EQ(speed.count(), 15);
    EXPECT_NEAR(speed.y(0), 18.6 * 1.609344, 1e-4);
}

TEST_F(WindowTest, AbsentCurvesAreHiddenWhileTheirChoiceIsKeptAndSaved)
{
    find<QCheckBox>("speedCheck")->setChecked(true);  // speed
    find<QCheckBox>("altitudeCheck")->setChecked(true); // altitude
    openThroughDialog(writeFile("hr.hrm", deviceHeartRateOnly()));
    const Chart &main = chart("mainChartWidget")->chart();
    for (const char *name : {"speedCheck", "altitudeCheck"}) {
        const QCheckBox *box = find<QCheckBox>(name);
        EXPECT_FALSE(box->isEnabled()) << name;
        EXPECT_TRUE(box->isChecked()) << name;
        // Greyed, not in the curve's colour, so that it reads as unavailable.
        EXPECT_NE(box->palette().color(QPalette::Disabled, QPalette::WindowText),
                  box->palette().color(QPalette::Active, QPalette::WindowText))
            << name;
    }
    EXPECT_FALSE(main.series(mainSpeedSeries).isActive());
    EXPECT_FALSE(main.series(mainAltitudeSeries).isActive());
    EXPECT_TRUE(main.series(mainHeartRateSeries).isActive());

    ASSERT_TRUE(window->SaveSettings());
    const QString key = settingsKeyPath();
    EXPECT_EQ(store.value(key, "VektaHastGraf"), QStringLiteral("1"));
    EXPECT_EQ(store.value(key, "VektaHoejdeGraf"), QStringLiteral("1"));
    EXPECT_EQ(store.value(key, "VektaKraftGraf"), QStringLiteral("0"));

    openThroughDialog(writeFile("ride.hrm", deviceRide()));
    for (const char *name : {"speedCheck", "altitudeCheck", "powerCheck"})
        EXPECT_TRUE(find<QCheckBox>(name)->isEnabled()) << name;
    EXPECT_TRUE(main.series(mainSpeedSeries).isActive());
    EXPECT_TRUE(main.series(mainAltitudeSeries).isActive());
    EXPECT_FALSE(main.series(mainPowerSeries).isActive()) << "power was never chosen";
    find<QCheckBox>("powerCheck")->setChecked(true);
    EXPECT_TRUE(main.series(mainPowerSeries).isActive());
}

TEST_F(WindowTest, AbsentChannelsLeaveTheirBandsEmpty)
{
    openThroughDialog(writeFile("hr.hrm", deviceHeartRateOnly()));
    for (const char *name : {"belowBandTimeLabel", "inBandTimeLabel", "aboveBandTimeLabel", "belowBandShareLabel", "inBandShareLabel", "aboveBandShareLabel"})
        EXPECT_EQ(text(name), QStringLiteral("......")) << name;
    EXPECT_TRUE(chart("bandPieChart")->chart().series(bandPieSeries).isEmpty());
    find<QToolButton>("switchBandsButton")->click(); // the speed bands: no speed either
    EXPECT_EQ(text("bandsLabel"), QStringLiteral("Speedzones"));
    EXPECT_EQ(text("belowBandTimeLabel"), QStringLiteral("......"));
    EXPECT_TRUE(chart("bandPieChart")->chart().series(bandPieSeries).isEmpty());
    EXPECT_FALSE(text("zone1TimeLabel").isEmpty()) << "the heart-rate zones are there";
}

TEST_F(WindowTest, DeviceLapsTakeTheirDistanceFromTheSpeeds)
{
    openThroughDialog(writeFile("lap.hrm", deviceLap()));
    const std::vector<QStringList> laps = lapTable(*find<QTableView>("distanceSplitsTable"));
    ASSERT_EQ(laps.size(), 1u);
    const QStringList &columns = laps.front();
    ASSERT_GE(columns.size(), 6);
    EXPECT_EQ(columns[2], QStringLiteral("05.0"));
    EXPECT_EQ(columns[3], QStringLiteral("5.0"));
    EXPECT_EQ(lapTable(*find<QTableView>("heartRateSplitsTable")).size(), 1u) << "one lap, not five rows of laps";
}

TEST_F(WindowTest, BeatsCountAsPointsAndZoneTimesAreTheirIntervals)
{
    openThroughDialog(writeFile("beats.hrm", deviceBeats()));
    EXPECT_EQ(text("pointCountLabel"), QStringLiteral("Points: 360"));
    // Two minutes in each zone, not 120 and 240 times the stored interval.
    EXPECT_EQ(text("zone1TimeLabel"), QStringLiteral("0:02"));
    EXPECT_EQ(text("zone2TimeLabel"), QStringLiteral("0:02"));
    EXPECT_EQ(text("zone1ShareLabel"), QStringLiteral("(50%)"));
    EXPECT_EQ(text("zone2ShareLabel"), QStringLiteral("(50%)"));
    const Series &hr = chart("mainChartWidget")->chart().series(mainHeartRateSeries);
    ASSERT_EQ(hr.count(), 240) << "beats of 60 per minute are below the dismiss limit 80";
    EXPECT_DOUBLE_EQ(hr.x(hr.count() - 1), 240.0 / 86400);
    // The zone lines run from the start to the last beat, not 360 times the stored interval.
    const Series &zone1 = chart("mainChartWidget")->chart().series(zone1UpperSeries);
    ASSERT_EQ(zone1.count(), 2);
    EXPECT_DOUBLE_EQ(zone1.x(1), 240.0 / 86400);
}

TEST_F(WindowTest, AFileWithoutSamplesSaysSoInBothLanguages)
{
    EXPECT_TRUE(find<QLabel>("sampleNoticeLabel")->isHidden()) << "no file, no message";
    const QByteArray bytes = deviceWithoutSamples();
    openThroughDialog(writeFile("empty.hrm", bytes));
    const QLabel *message = find<QLabel>("sampleNoticeLabel");
    EXPECT_FALSE(message->isHidden());
    EXPECT_EQ(message->text(), QStringLiteral("This file holds no samples."));
    EXPECT_EQ(chart("mainChartWidget")->notice(), message->text()) << "over the empty chart too";
    EXPECT_EQ(text("riseAndDescentLabel"), QString());
    // Nothing to average and no curve to choose.
    for (const char *field : {"averageHeartRateLabel", "averageSpeedLabel", "averageCadenceLabel", "averageAltitudeLabel", "averagePowerLabel"})
        EXPECT_EQ(text(field), QString()) << field;
    for (const char *box : kCurveBoxes)
        EXPECT_FALSE(find<QCheckBox>(box)->isEnabled()) << box;
    const QString editor = find<QPlainTextEdit>("fileTextMemo")->toPlainText();
    EXPECT_TRUE(editor.startsWith(QStringLiteral("[Params]\nVersion=106\n")))
        << "the text opens in the editor";
    EXPECT_TRUE(editor.contains(QStringLiteral("[HRData]")));
    find<QAction>("danishAction")->trigger();
    EXPECT_EQ(message->text(), QStringLiteral("Filen indeholder ingen målinger."));
    EXPECT_EQ(chart("mainChartWidget")->notice(), message->text());

    openThroughDialog(writeFile("ride.hrm", deviceRide()));
    EXPECT_TRUE(message->isHidden());
    EXPECT_EQ(chart("mainChartWidget")->notice(), QString());
    EXPECT_EQ(text("riseAndDescentLabel"), QStringLiteral("Stigning: 20 m  Fald: 10 m"));
    find<QAction>("englishAction")->trigger(); // the line follows the switch at once
    EXPECT_EQ(text("riseAndDescentLabel"), QStringLiteral("Rise: 20 m  Descent: 10 m"));
}

TEST_F(WindowTest, RiseAndDescentTakeTheMonitorsAscent)
{
    // The ride climbs 20 m and descends 10 m in its samples; its [Trip] section
    // says the monitor measured 25 m of ascent, which leaves 15 m of descent
    // for the net gain of 10 m.
    QByteArray ride = deviceRide();
    ride.replace("\r\n[HRData]", "\r\n[Trip]\r\n3\r\n25\r\n15\r\n110\r\n120\r\n\r\n[HRData]");
    openThroughDialog(writeFile("trip.hrm", ride));
    EXPECT_EQ(text("riseAndDescentLabel"), QStringLiteral("Rise: 25 m  Descent: 15 m"));
    find<QAction>("danishAction")->trigger();
    EXPECT_EQ(text("riseAndDescentLabel"), QStringLiteral("Stigning: 25 m  Fald: 15 m"));
    find<QAction>("englishAction")->trigger();

    // Edited away and updated: the samples' own figures.
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    editor->setPlainText(editor->toPlainText().replace(QStringLiteral("[Trip]"), QStringLiteral("[Other]")));
    find<QAction>("updateAction")->trigger();
    EXPECT_EQ(text("riseAndDescentLabel"), QStringLiteral("Rise: 20 m  Descent: 10 m"));
}

TEST_F(WindowTest, AltitudeAndPowerTakeTheirColoursAndScales)
{
    script.colorAnswers = {QColor(10, 20, 30), QColor(40, 50, 60)};
    find<QPushButton>("altitudeColorButton")->click();
    find<QPushButton>("powerColorButton")->click();
    find<QCheckBox>("altitudeAxisAutoCheck")->setChecked(false);
    find<QSpinBox>("altitudeAxisMinimumSpin")->setValue(50);
    find<QSpinBox>("altitudeAxisMaximumSpin")->setValue(150);
    openThroughDialog(writeFile("ride.hrm", deviceRide()));
    const Chart &main = chart("mainChartWidget")->chart();
    EXPECT_EQ(main.series(mainAltitudeSeries).color(), QColor(10, 20, 30));
    EXPECT_EQ(main.series(mainPowerSeries).color(), QColor(40, 50, 60));
    EXPECT_EQ(fontColor(find<QCheckBox>("altitudeCheck")), QColor(10, 20, 30));
    ASSERT_TRUE(main.ownScaleRange(mainAltitudeSeries));
    EXPECT_EQ(main.ownScaleRange(mainAltitudeSeries)->minimum, 50);
    EXPECT_EQ(main.ownScaleRange(mainAltitudeSeries)->maximum, 150);
    // Automatic: the powers of 200 to 340 W with some room.
    EXPECT_LT(main.ownScaleRange(mainPowerSeries)->minimum, 200);
    EXPECT_GT(main.ownScaleRange(mainPowerSeries)->maximum, 340);
    EXPECT_LT(main.ownScaleRange(mainPowerSeries)->maximum, 360);
    EXPECT_TRUE(find<QSpinBox>("altitudeAxisMinimumSpin")->isEnabled());
    EXPECT_FALSE(find<QSpinBox>("powerAxisMinimumSpin")->isEnabled()) << "the power scale is automatic";

    // A scale whose top is not above its bottom is automatic: 100 to 120 m, and some room.
    find<QSpinBox>("altitudeAxisMaximumSpin")->setValue(40);
    EXPECT_LT(main.ownScaleRange(mainAltitudeSeries)->minimum, 100);
    EXPECT_GT(main.ownScaleRange(mainAltitudeSeries)->maximum, 120);
}

TEST(AltitudeAndPowerPreferences, ComeBackThroughTheIniFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("HRM.ini"));
    ScriptedDialogs script;
    setDialogs(&script);
    {
        IniSettingsStore store(path);
        MainWindow window(&store);
        script.colorAnswers = {QColor(10, 20, 30), QColor(40, 50, 60)};
        window.findChild<QPushButton *>("altitudeColorButton")->click();
        window.findChild<QPushButton *>("powerColorButton")->click();
        window.findChild<QCheckBox *>("powerAxisAutoCheck")->setChecked(false);
        window.findChild<QSpinBox *>("powerAxisMinimumSpin")->setValue(100);
        window.findChild<QSpinBox *>("powerAxisMaximumSpin")->setValue(400);
        window.findChild<QCheckBox *>("powerCheck")->setChecked(true);
        ASSERT_TRUE(window.SaveSettings());
    }
    QFile ini(path);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray written = ini.readAll();
    EXPECT_TRUE(written.contains("VektaHoejdeColor=1971210")) << written.toStdString(); // 0x1E140A
    EXPECT_TRUE(written.contains("VektaKraftColor=3945000")) << written.toStdString();  // 0x3C3228

    IniSettingsStore store(path);
    MainWindow window(&store);
    EXPECT_EQ(buttonColor(window.findChild<QPushButton *>("altitudeColorButton")), QColor(10, 20, 30));
    EXPECT_EQ(buttonColor(window.findChild<QPushButton *>("powerColorButton")), QColor(40, 50, 60));
    EXPECT_TRUE(window.findChild<QCheckBox *>("powerCheck")->isChecked());
    EXPECT_FALSE(window.findChild<QCheckBox *>("powerAxisAutoCheck")->isChecked());
    EXPECT_EQ(window.findChild<QSpinBox *>("powerAxisMinimumSpin")->value(), 100);
    EXPECT_EQ(window.findChild<QSpinBox *>("powerAxisMaximumSpin")->value(), 400);
    setDialogs(nullptr);
}

// The recordings beside the project, as the window shows them once opened.
TEST_F(WindowTest, SharedDeviceRecordingsShowTheirFigures)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    const struct
    {
        const char *file;
        std::vector<std::pair<const char *, const char *>> labels;
    } files[] = {
        {"6columns-crlf.hrm",
         {{"pointCountLabel", "Points: 181"},
          {"averageHeartRateLabel", "HR:    111"},
          {"averageSpeedLabel", "Speed: 29.12"},
          {"averageCadenceLabel", "Kad.:  90"},
          {"averageAltitudeLabel", "Alt.:  134 m"},
          {"riseAndDescentLabel", "Rise: 0 m  Descent: 0 m"}, // [Trip] gives 0 m, from 134 m to 134 m
          {"averagePowerLabel", "Power: 92 W"}}},
        {"cycling-4columns-lf.hrm", {{"riseAndDescentLabel", "Rise: 67 m  Descent: 65 m"}}}, // 67 m, from 285 m to 287 m
        {"laps5-4columns.hrm",
         {{"pointCountLabel", "Points: 858"},
          {"averageSpeedLabel", "Speed: 22.60"},
          // Zone 3 is 80-160: 794 of the 858 five-second samples lie in it, both
          // limits included (counted by hand from the file): 66 min, 92.5 %.
          {"zone3TimeLabel", "1:06"},
          {"zone3ShareLabel", "(93%)"},
          {"riseAndDescentLabel", "Rise: 50 m  Descent: 53 m"}, // [Trip] gives 50 m, from 571 m to 568 m
          {"averagePowerLabel", ""}}},
        {"rr-intervals.hrm",
         {{"pointCountLabel", "Points: 199"},
          {"averageHeartRateLabel", "HR:    97"},
          {"averageSpeedLabel", ""},
          {"averageCadenceLabel", ""},
          {"averageAltitudeLabel", ""}}},
    };
    // The time axis, and with it the selection, spans the whole recording
    // whichever curves are ticked: the heart rate alone (whose curve leaves out
    // the rates under the dismiss limit) or every curve.
    for (const bool everyCurve : {false, true}) {
        for (const char *box : kCurveBoxes)
            find<QCheckBox>(box)->setChecked(everyCurve || box == kCurveBoxes[0]);
        for (const auto &f : files) {
            SCOPED_TRACE(testing::Message() << f.file << (everyCurve ? ", every curve" : ", heart rate only"));
            ASSERT_TRUE(window->openFile(deviceDataFolder() + QLatin1Char('/') + QLatin1String(f.file)));
            for (const auto &[label, expected] : f.labels)
                EXPECT_EQ(text(label), QString::fromUtf8(expected)) << label;
        }
    }
}
