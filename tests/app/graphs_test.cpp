/*
 * Drives the main window through its named controls and checks the charts and labels that result.
 * Most tests open the same eight-sample workout at 30 s a sample, change one setting, and separate
 * what follows at once from what waits until updateAction rebuilds the graphs from the editor
 * text. The window, its temporary folder and the scripted dialog answers come from the WindowTest
 * fixture, which is built afresh for each test. Answers have to be queued in script before the
 * click or action that asks for them, and a workout has to be open before its series are read.
 */
#include "windowfixture.h"

#include "ui/colors.h"
#include "view/mainchart.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

using namespace zorvan;
using namespace zorvan::MainSeries;

namespace {

// Replaces the text of one line, counted from 0, and leaves its line break alone, so the numbers
// of the other lines stay valid for a later call.
void replaceLine(QPlainTextEdit *editor, int line, const QString &text)
{
    QTextCursor cursor(editor->document()->findBlockByNumber(line));
    cursor.select(QTextCursor::BlockUnderCursor);
    // BlockUnderCursor can take in the separator before the block. Moving to the start without
    // KeepAnchor drops that selection, and the next move selects the text of the line alone;
    // otherwise insertText could join the line to the one above.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace

TEST_F(WindowTest, UpdateRedrawsFromTheEditedTextWhileHeaderLabelsStay)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    replaceLine(editor, 1, "Date=01-01-01");
    // The columns are heart rate, speed in tenths of a km/h and cadence, parted by tabs. Only the
    // heart rate differs from the fixture, so a first point at 110 shows that the edited text was
    // read.
    replaceLine(editor, 19, "110\t250\t85"); // first sample: 100 becomes 110
    find<QAction>("updateAction")->trigger();
    EXPECT_EQ(chart("mainChartWidget")->chart().series(mainHeartRateSeries).y(0), 110);
    EXPECT_EQ(text("dateLabel"), "Date:21-12-99");
    // Update works from the editor alone; the file on disk keeps its old date and its old first
    // sample.
    EXPECT_EQ(readFile(path), fixtureWorkout());

    find<QSpinBox>("zone1UpperSpin")->setValue(120); // zone 1 now 50-120, both limits in
    find<QAction>("updateAction")->trigger();
    EXPECT_EQ(find<QCheckBox>("zone1Check")->text(), "Zone 1: 50-120");
    EXPECT_EQ(chart("zonePieChart")->chart().series(zonePieSeries).y(0), 3); // 110, 120 and 90
}

TEST_F(WindowTest, HeartRatesOnTheZoneLimitsCountInTheirZones)
{
    // A workout typed by hand with the new-file dialog's zones 50-150, 151-170
    // and 171-220, a minute a sample; 150, 170 and 220 lie on upper limits.
    QByteArray workout = fixtureWorkout();
    // At a minute a sample the h:mm labels equal the sample counts: four samples in a zone read
    // 0:04, and four of the ten give 40%.
    workout.replace("Interval=30", "Interval=60");
    // The 9 is the length of "[HRData]\n", so the header and the section line stay and the samples
    // go. This needs the marker to be there with a bare line feed: a missing one gives -1 and
    // would leave just 8 bytes.
    workout.truncate(workout.indexOf("[HRData]\n") + 9);
    workout += "120\n150\n150\n160\n170\n170\n220\n200\n140\n165\n";
    openThroughDialog(writeFile("limits.hrm", workout));
    // Zone 1: 120, 150, 150, 140; zone 2: 160, 170, 170, 165; zone 3: 220, 200.
    EXPECT_EQ(QStringList({text("zone1TimeLabel"), text("zone2TimeLabel"), text("zone3TimeLabel"), text("zone1ShareLabel"), text("zone2ShareLabel"),
                           text("zone3ShareLabel")}),
              QStringList({"0:04", "0:04", "0:02", "(40%)", "(40%)", "(20%)"}));
    const Series &pie = chart("zonePieChart")->chart().series(zonePieSeries);
    ASSERT_EQ(pie.count(), 3);
    EXPECT_EQ(QList<double>({pie.y(0), pie.y(1), pie.y(2)}), QList<double>({4, 4, 2}));
}

TEST_F(WindowTest, DataPerPointTakesEffectAtTheNextRebuild)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    find<QSpinBox>("dataPerPointSpin")->setValue(3);
    // Setting the spin box alone rebuilds nothing, so there is still one point for each of the
    // eight samples.
    EXPECT_EQ(chart("mainChartWidget")->chart().series(mainHeartRateSeries).count(), 8);
    find<QAction>("updateAction")->trigger();
    // (100+120+140)/3 and (155+160+175)/3; the last two samples make no point.
    const Series &hr = chart("mainChartWidget")->chart().series(mainHeartRateSeries);
    // Three samples a point make 8 / 3 = 2 whole points. The assertion stops the test here if the
    // count differs, since y(1) is read next.
    ASSERT_EQ(hr.count(), 2);
    EXPECT_FLOAT_EQ(hr.y(0), 120);
    EXPECT_FLOAT_EQ(hr.y(1), 490.0 / 3);
    EXPECT_EQ(text("pointCountLabel"), "Points: 2");
    // The Selection box still averages every raw sample of the recording, the
    // two that make no point included: 1120 / 8, 601 / 7, 2400 / 8 tenths.
    EXPECT_EQ(QStringList({text("selectionDurationLabel"), text("averageHeartRateLabel"), text("averageCadenceLabel"), text("averageSpeedLabel")}),
              QStringList({"Time: 00:04:00", "HR:    140", "Kad.:  86", "Speed: 30.00"}));
}

TEST_F(WindowTest, ClockTimeModePlotsAtTheTimeOfDay)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    find<QToolButton>("clockTimeButton")->click();
    const Chart &main = chart("mainChartWidget")->chart();
    // The bottom axis counts in days: 0.5625 is 13:30, and 30 / 86400 is one interval. The first
    // sample is plotted at the end of its interval, while the zone lines begin at the start time
    // itself.
    EXPECT_DOUBLE_EQ(main.series(mainHeartRateSeries).x(0), 0.5625 + 30 / 86400.0);
    EXPECT_DOUBLE_EQ(main.series(zone1UpperSeries).x(0), 0.5625);
    EXPECT_DOUBLE_EQ(main.range(AxisId::Bottom).minimum, 0.5625);
    EXPECT_EQ(text("selectionDurationLabel"), "Time: 00:04:00");
    find<QToolButton>("clockTimeButton")->click();
    EXPECT_DOUBLE_EQ(main.series(mainHeartRateSeries).x(0), 30 / 86400.0);
}

TEST_F(WindowTest, IntervalZeroLeavesTheZoneLabelsAsTheyWere)
{
    // The normal workout has to be opened first, as its zone times and shares are what must still
    // be shown after the second file: 0:02 for zone 1, and 3 of 8 samples, 37.5%, as 38% below the
    // band.
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    QByteArray zero = fixtureWorkout();
    zero.replace("Interval=30", "Interval=0");
    openThroughDialog(writeFile("zero.hrm", zero));
    EXPECT_EQ(text("intervalLabel"), "Interval 0");
    EXPECT_EQ(text("zone1TimeLabel"), "0:02");
    EXPECT_EQ(text("belowBandShareLabel"), "(38%)");
    // Index 7 is the last of the eight samples; with no time between samples it lies at 0, like
    // the start.
    EXPECT_EQ(chart("mainChartWidget")->chart().series(mainHeartRateSeries).x(7), 0.0);
}

TEST_F(WindowTest, ZonePanelToggleSwitchesBetweenCadenceAndSpeedBands)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    auto *toggle = find<QToolButton>("switchBandsButton");
    setButtonColor(find<QPushButton>("speedInColorButton"), QColor(10, 20, 30)); // acts without a rebuild
    toggle->click();
    // Speed band 30-35 km/h: below 25, 10; inside 30, 32, 33, 34; above 36, 40.
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(text("bandsLabel"), "Speedzones");
    // The reference is kept across the later clicks, so the checks of the cadence counts further
    // down read the same series after the toggle has refilled it.
    const Series &pie = chart("bandPieChart")->chart().series(bandPieSeries);
    EXPECT_EQ(yValues(pie), (std::vector<double>{2, 4, 2}));
    EXPECT_EQ(pie.pointColor(0), QColor(128, 0, 0));
    EXPECT_EQ(pie.pointColor(1), QColor(10, 20, 30));
    // Two, four and two samples of 30 s are 1, 2 and 1 minutes.
    EXPECT_EQ(QStringList({text("belowBandTimeLabel"), text("inBandTimeLabel"), text("aboveBandTimeLabel")}),
              QStringList({"0:01", "0:02", "0:01"}));
    EXPECT_EQ(QStringList({text("belowBandShareLabel"), text("inBandShareLabel"), text("aboveBandShareLabel")}),
              QStringList({"(25%)", "(50%)", "(25%)"}));
    EXPECT_EQ(fontColor(find("inBandShareLabel")), QColor(10, 20, 30));
    // Kept from before Data per point changes, to show below that the zone label is not worked out
    // again by the toggle.
    const QString zoneTime = text("zone1TimeLabel");

    // With a new Data per point, the band times follow at once; the zone times wait.
    find<QSpinBox>("dataPerPointSpin")->setValue(2);
    toggle->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(text("bandsLabel"), "Cadencezones");
    // The counts are still those of eight points, as nothing has been rebuilt, but each now stands
    // for two samples: 4 × 2 × 30 s gives the 0:04 in the band.
    EXPECT_EQ(yValues(pie), (std::vector<double>{3, 4, 1}));
    EXPECT_EQ(text("inBandTimeLabel"), "0:04");
    EXPECT_EQ(text("zone1TimeLabel"), zoneTime);

    toggle->click();
    find<QAction>("updateAction")->trigger(); // a rebuild puts the toggle up again
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(text("bandsLabel"), "Cadencezones");
}

TEST_F(WindowTest, CheckBoxesShowAndHideTheirSeries)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    // A zone's box governs two lines, its upper and its lower limit; the other boxes govern one
    // series each.
    const struct
    {
        const char *box;
        std::vector<int> series;
    } rows[] = {
        {"zone1Check", {zone1UpperSeries, zone1LowerSeries}}, {"zone2Check", {zone2UpperSeries, zone2LowerSeries}},
        {"zone3Check", {zone3UpperSeries, zone3LowerSeries}}, {"heartRateCheck", {mainHeartRateSeries}},
        {"speedCheck", {mainSpeedSeries}},          {"cadenceCheck", {mainCadenceSeries}},
    };
    const Chart &main = chart("mainChartWidget")->chart();
    for (const auto &row : rows) {
        auto *box = find<QCheckBox>(row.box);
        const bool before = box->isChecked();
        // The state of all series is taken before the click, so that a box which also switched a
        // series outside its row would be caught.
        std::vector<bool> othersBefore;
        for (int i = 0; i < main.seriesCount(); ++i)
            othersBefore.push_back(main.series(i).isActive());
        box->click();
        for (int i = 0; i < main.seriesCount(); ++i) {
            const bool isRow = std::find(row.series.begin(), row.series.end(), i) != row.series.end();
            EXPECT_EQ(main.series(i).isActive(), isRow ? !before : bool(othersBefore[std::size_t(i)]))
                << row.box << " series index " << i;
        }
        // Putting the box back also lets the next row start from the state the window opened with.
        box->setChecked(before); // a change from code acts as a click does
        for (int index : row.series)
            EXPECT_EQ(main.series(index).isActive(), before) << row.box;
    }
    find<QCheckBox>("heartRateCheck")->setChecked(false);
    EXPECT_EQ(main.series(mainHeartRateSeries).count(), 8); // hidden, not emptied
}

TEST_F(WindowTest, ColourButtonTakesTheChosenColourAndTheNextRebuildUsesIt)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    auto *zone2 = find<QPushButton>("zone2ColorButton");
    // The answers are used in order, one a click: the first picks a colour, and the empty one
    // stands for a cancelled dialog.
    script.colorAnswers = {QColor(200, 0, 200), std::nullopt};
    zone2->click();
    EXPECT_EQ(buttonColor(zone2), QColor(200, 0, 200));
    zone2->click(); // cancelled: unchanged
    EXPECT_EQ(buttonColor(zone2), QColor(200, 0, 200));
    // The button has changed but the pie still has the old yellow; the slice, the label and the
    // zone line take the new colour at the rebuild.
    EXPECT_EQ(chart("zonePieChart")->chart().series(zonePieSeries).pointColor(1), QColor(255, 255, 0));
    find<QAction>("updateAction")->trigger();
    EXPECT_EQ(chart("zonePieChart")->chart().series(zonePieSeries).pointColor(1), QColor(200, 0, 200));
    EXPECT_EQ(fontColor(find("zone2TimeLabel")), QColor(200, 0, 200));
    EXPECT_EQ(chart("mainChartWidget")->chart().series(zone2UpperSeries).pointColor(0), QColor(200, 0, 200));
}

TEST_F(WindowTest, BitmapSavesTheChartAtItsSize)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    // The size is set and the window shown before saving, so the chart has been laid out when its
    // size is compared with the picture's.
    window->resize(900, 700);
    window->show();
    const QString picture = folder.filePath("chart");
    script.savePictureAnswers = {picture};
    find<QAction>("saveBitmapAction")->trigger();
    EXPECT_TRUE(script.messages.isEmpty());
    // The answer given was a name without an extension, and the picture is looked for under that
    // name with .bmp added. A file that is missing or can't be read loads as a null image of size
    // 0 × 0, which fails the comparison.
    const QImage saved(picture + ".bmp");
    EXPECT_EQ(saved.size(), chart("mainChartWidget")->size());
}
