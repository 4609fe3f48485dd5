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

void replaceLine(QPlainTextEdit *editor, int line, const QString &text)
{
    QTextCursor cursor(editor->document()->findBlockByNumber(line));
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace

TEST_F(WindowTest, UpdateRedrawsFromTheEditedTextWhileHeaderLabelsStay)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("Memo1");
    replaceLine(editor, 1, "Date=01-01-01");
    replaceLine(editor, 19, "110\t250\t85"); // first sample: 100 becomes 110
    find<QAction>("Update")->trigger();
    EXPECT_EQ(chart("Chart1")->chart().series(Series1).y(0), 110);
    EXPECT_EQ(text("Label3"), "Date:21-12-99");
    EXPECT_EQ(readFile(path), fixtureWorkout());

    find<QSpinBox>("SpinEdit8")->setValue(120); // zone 1 now 50-120, both limits in
    find<QAction>("Update")->trigger();
    EXPECT_EQ(find<QCheckBox>("CheckBox1")->text(), "Zone 1: 50-120");
    EXPECT_EQ(chart("Chart2")->chart().series(Series5).y(0), 3); // 110, 120 and 90
}

TEST_F(WindowTest, HeartRatesOnTheZoneLimitsCountInTheirZones)
{
    // A workout typed by hand with the new-file dialog's zones 50-150, 151-170
    // and 171-220, a minute a sample; 150, 170 and 220 lie on upper limits.
    QByteArray workout = fixtureWorkout();
    workout.replace("Interval=30", "Interval=60");
    workout.truncate(workout.indexOf("[HRData]\n") + 9);
    workout += "120\n150\n150\n160\n170\n170\n220\n200\n140\n165\n";
    openThroughDialog(writeFile("limits.hrm", workout));
    // Zone 1: 120, 150, 150, 140; zone 2: 160, 170, 170, 165; zone 3: 220, 200.
    EXPECT_EQ(QStringList({text("Label19"), text("Label20"), text("Label21"), text("Label14"), text("Label27"),
                           text("Label28")}),
              QStringList({"0:04", "0:04", "0:02", "(40%)", "(40%)", "(20%)"}));
    const Series &pie = chart("Chart2")->chart().series(Series5);
    ASSERT_EQ(pie.count(), 3);
    EXPECT_EQ(QList<double>({pie.y(0), pie.y(1), pie.y(2)}), QList<double>({4, 4, 2}));
}

TEST_F(WindowTest, DataPerPointTakesEffectAtTheNextRebuild)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    find<QSpinBox>("SpinEdit18")->setValue(3);
    EXPECT_EQ(chart("Chart1")->chart().series(Series1).count(), 8);
    find<QAction>("Update")->trigger();
    // (100+120+140)/3 and (155+160+175)/3; the last two samples make no point.
    const Series &hr = chart("Chart1")->chart().series(Series1);
    ASSERT_EQ(hr.count(), 2);
    EXPECT_FLOAT_EQ(hr.y(0), 120);
    EXPECT_FLOAT_EQ(hr.y(1), 490.0 / 3);
    EXPECT_EQ(text("Label13"), "Points: 2");
    // The Selection box still averages every raw sample of the recording, the
    // two that make no point included: 1120 / 8, 601 / 7, 2400 / 8 tenths.
    EXPECT_EQ(QStringList({text("Label30"), text("Label31"), text("Label58"), text("Label89")}),
              QStringList({"Time: 00:04:00", "HR:    140", "Kad.:  86", "Speed: 30.00"}));
}

TEST_F(WindowTest, ClockTimeModePlotsAtTheTimeOfDay)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    find<QToolButton>("SpeedButton9")->click();
    const Chart &main = chart("Chart1")->chart();
    EXPECT_DOUBLE_EQ(main.series(Series1).x(0), 0.5625 + 30 / 86400.0);
    EXPECT_DOUBLE_EQ(main.series(Series2).x(0), 0.5625);
    EXPECT_DOUBLE_EQ(main.range(AxisId::Bottom).minimum, 0.5625);
    EXPECT_EQ(text("Label30"), "Time: 00:04:00");
    find<QToolButton>("SpeedButton9")->click();
    EXPECT_DOUBLE_EQ(main.series(Series1).x(0), 30 / 86400.0);
}

TEST_F(WindowTest, IntervalZeroLeavesTheZoneLabelsAsTheyWere)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    QByteArray zero = fixtureWorkout();
    zero.replace("Interval=30", "Interval=0");
    openThroughDialog(writeFile("zero.hrm", zero));
    EXPECT_EQ(text("Label12"), "Interval 0");
    EXPECT_EQ(text("Label19"), "0:02");
    EXPECT_EQ(text("Label55"), "(38%)");
    EXPECT_EQ(chart("Chart1")->chart().series(Series1).x(7), 0.0);
}

TEST_F(WindowTest, ZonePanelToggleSwitchesBetweenCadenceAndSpeedBands)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    auto *toggle = find<QToolButton>("SpeedButton13");
    setButtonColor(find<QPushButton>("BitBtn14"), QColor(10, 20, 30)); // acts without a rebuild
    toggle->click();
    // Speed band 30-35 km/h: below 25, 10; inside 30, 32, 33, 34; above 36, 40.
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(text("Label17"), "Speedzones");
    const Series &pie = chart("Chart4")->chart().series(Series13);
    EXPECT_EQ(yValues(pie), (std::vector<double>{2, 4, 2}));
    EXPECT_EQ(pie.pointColor(0), QColor(128, 0, 0));
    EXPECT_EQ(pie.pointColor(1), QColor(10, 20, 30));
    EXPECT_EQ(QStringList({text("Label18"), text("Label53"), text("Label54")}),
              QStringList({"0:01", "0:02", "0:01"}));
    EXPECT_EQ(QStringList({text("Label55"), text("Label56"), text("Label57")}),
              QStringList({"(25%)", "(50%)", "(25%)"}));
    EXPECT_EQ(fontColor(find("Label56")), QColor(10, 20, 30));
    const QString zoneTime = text("Label19");

    // With a new Data per point, the band times follow at once; the zone times wait.
    find<QSpinBox>("SpinEdit18")->setValue(2);
    toggle->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(text("Label17"), "Cadencezones");
    EXPECT_EQ(yValues(pie), (std::vector<double>{3, 4, 1}));
    EXPECT_EQ(text("Label53"), "0:04");
    EXPECT_EQ(text("Label19"), zoneTime);

    toggle->click();
    find<QAction>("Update")->trigger(); // a rebuild puts the toggle up again
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(text("Label17"), "Cadencezones");
}

TEST_F(WindowTest, CheckBoxesShowAndHideTheirSeries)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    const struct
    {
        const char *box;
        std::vector<int> series;
    } rows[] = {
        {"CheckBox1", {Series2, Series6}}, {"CheckBox2", {Series3, Series7}},
        {"CheckBox3", {Series4, Series8}}, {"CheckBox4", {Series1}},
        {"CheckBox5", {Series9}},          {"CheckBox6", {Series10}},
    };
    const Chart &main = chart("Chart1")->chart();
    for (const auto &row : rows) {
        auto *box = find<QCheckBox>(row.box);
        const bool before = box->isChecked();
        std::vector<bool> othersBefore;
        for (int i = 0; i < main.seriesCount(); ++i)
            othersBefore.push_back(main.series(i).isActive());
        box->click();
        for (int i = 0; i < main.seriesCount(); ++i) {
            const bool isRow = std::find(row.series.begin(), row.series.end(), i) != row.series.end();
            EXPECT_EQ(main.series(i).isActive(), isRow ? !before : bool(othersBefore[std::size_t(i)]))
                << row.box << " series index " << i;
        }
        box->setChecked(before); // a change from code acts as a click does
        for (int index : row.series)
            EXPECT_EQ(main.series(index).isActive(), before) << row.box;
    }
    find<QCheckBox>("CheckBox4")->setChecked(false);
    EXPECT_EQ(main.series(Series1).count(), 8); // hidden, not emptied
}

TEST_F(WindowTest, ColourButtonTakesTheChosenColourAndTheNextRebuildUsesIt)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    auto *zone2 = find<QPushButton>("BitBtn6");
    script.colorAnswers = {QColor(200, 0, 200), std::nullopt};
    zone2->click();
    EXPECT_EQ(buttonColor(zone2), QColor(200, 0, 200));
    zone2->click(); // cancelled: unchanged
    EXPECT_EQ(buttonColor(zone2), QColor(200, 0, 200));
    EXPECT_EQ(chart("Chart2")->chart().series(Series5).pointColor(1), QColor(255, 255, 0));
    find<QAction>("Update")->trigger();
    EXPECT_EQ(chart("Chart2")->chart().series(Series5).pointColor(1), QColor(200, 0, 200));
    EXPECT_EQ(fontColor(find("Label20")), QColor(200, 0, 200));
    EXPECT_EQ(chart("Chart1")->chart().series(Series3).pointColor(0), QColor(200, 0, 200));
}

TEST_F(WindowTest, BitmapSavesTheChartAtItsSize)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    window->resize(900, 700);
    window->show();
    const QString picture = folder.filePath("chart");
    script.savePictureAnswers = {picture};
    find<QAction>("Bitmap")->trigger();
    EXPECT_TRUE(script.messages.isEmpty());
    const QImage saved(picture + ".bmp");
    EXPECT_EQ(saved.size(), chart("Chart1")->size());
}
