#include "windowfixture.h"

#include "analysis/selection.h"
#include "base/daytime.h"
#include "app/commands/filecommands.h"
#include "view/chartinteraction.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

using namespace zorvan;

namespace {

constexpr double Minute = 1.0 / (24 * 60);

// Interval 60 s, ten samples: sample k (line 8 + k, k = 0..9) holds heart rate
// 100 + 10k, speed 200 + 10k tenths and cadence 80 + k, and lies k + 1 minutes
// after the start, where the curve draws it. Unzoomed, the chart spans the
// whole recording, 0 to 10 minutes, and the box averages all ten samples.
QByteArray tenMinutes(int hrOffset = 0)
{
    QByteArray text = "[Params]\nDate=01-02-03\nStartTime=07:00:00\nLength=00:10:00\nInterval=60\n"
                      "[Note]\nTen\n[HRData]\n";
    for (int k = 0; k < 10; ++k)
        text += QByteArray::number(100 + hrOffset + 10 * k) + '\t' + QByteArray::number(200 + 10 * k) + '\t' +
                QByteArray::number(80 + k) + '\n';
    return text;
}
constexpr int FirstSampleLine = 8;

class InteractionTest : public WindowTest
{
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->resize(900, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        main = chart("mainChartWidget");
        editor = find<QPlainTextEdit>("fileTextMemo");
    }

    void open(const QByteArray &text = tenMinutes()) { openThroughDialog(writeFile("ten.hrm", text)); }
    QStringList selection() const
    {
        return {text("selectionDurationLabel"), text("averageHeartRateLabel"), text("averageCadenceLabel"), text("averageSpeedLabel")};
    }
    QStringList readout() const { return {text("cursorTimeLabel"), text("cursorLeftAxisLabel"), text("cursorRightAxisLabel")}; }
    // A press and release on one spot: a refresh of the box without any zoom.
    void click(QPoint at = {})
    {
        if (at.isNull())
            at = main->plotRect().center();
        QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, at);
    }
    // A pointer movement with no button held, straight to the chart (QTest
    // would move the system cursor, whose events depend on what lies under it).
    void hover(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(main->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(main, &move);
    }
    void showBottom(double from, double to)
    {
        main->setAxisAutomatic(AxisId::Bottom, false);
        // In the order that keeps the minimum below the maximum.
        if (from > main->axisMaximum(AxisId::Bottom)) {
            ASSERT_TRUE(main->setAxisMaximum(AxisId::Bottom, to));
            ASSERT_TRUE(main->setAxisMinimum(AxisId::Bottom, from));
        } else {
            ASSERT_TRUE(main->setAxisMinimum(AxisId::Bottom, from));
            ASSERT_TRUE(main->setAxisMaximum(AxisId::Bottom, to));
        }
    }
    // The box as a full read of the editor's current text gives it.
    QStringList fullRead() const
    {
        SelectionInput input;
        input.SampleStartLine = window->recording().SampleStartLine;
        input.ScanEndLine = window->recording().ScanEndLine;
        input.Interval = window->recording().Interval;
        input.ClockOffset = window->recording().ClockOffset;
        input.bottomMin = main->axisMinimum(AxisId::Bottom);
        input.bottomMax = main->axisMaximum(AxisId::Bottom);
        const SelectionValues v = averageSelection(editorLines(*editor), input);
        return {"Time: " + formatDayFraction(v.duration, u"hh:mm:ss"),
                "HR:    " + QString::number(v.heartRate.value_or(0.0), 'f', 0),
                "Kad.:  " + QString::number(v.cadence.value_or(0.0), 'f', 0), "Speed: " + QString::number(v.speed.value_or(0.0), 'f', 2)};
    }
    int pixelOf(double time) const
    {
        const QRect plot = main->plotRect();
        const double low = main->axisMinimum(AxisId::Bottom), high = main->axisMaximum(AxisId::Bottom);
        return plot.left() + int(std::lround(plot.width() * (time - low) / (high - low)));
    }

    ChartWidget *main = nullptr;
    QPlainTextEdit *editor = nullptr;
};

void typeAt(QPlainTextEdit *editor, int line, int column, const QString &text, int removed = 0)
{
    QTextCursor cursor(editor->document()->findBlockByNumber(line));
    cursor.setPosition(cursor.position() + column);
    cursor.setPosition(cursor.position() + removed, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace

TEST_F(InteractionTest, WholeRecordingCountsEverySample)
{
    open();
    // 0 to 10 minutes: all ten samples; cadence 84.5 rounds up.
    const QStringList whole{"Time: 00:10:00", "HR:    145", "Kad.:  85", "Speed: 24.50"};
    EXPECT_EQ(selection(), whole);
    find<QAction>("updateAction")->trigger();
    EXPECT_EQ(selection(), whole);
    showBottom(3 * Minute, 4 * Minute);
    find<QAction>("undoZoomAction")->trigger();
    EXPECT_EQ(selection(), whole);
}

TEST_F(InteractionTest, TheTickedCurvesDoNotChangeTheWholeRecordingsAverages)
{
    // The first heart rate, 80, is taken by the averages but not drawn, so the
    // heart-rate curve alone starts a minute later than the speed curve.
    open(tenMinutes(-20));
    const QStringList whole{"Time: 00:10:00", "HR:    125", "Kad.:  85", "Speed: 24.50"};
    const struct
    {
        bool heartRate, speed, cadence;
    } ticks[] = {{true, false, false}, {false, true, false}, {true, true, true}, {true, false, false}};
    for (const auto &t : ticks) {
        SCOPED_TRACE(testing::Message() << t.heartRate << t.speed << t.cadence);
        find<QCheckBox>("heartRateCheck")->setChecked(t.heartRate);
        find<QCheckBox>("speedCheck")->setChecked(t.speed);
        find<QCheckBox>("cadenceCheck")->setChecked(t.cadence);
        EXPECT_EQ(selection(), whole);
        find<QAction>("updateAction")->trigger();
        EXPECT_EQ(selection(), whole);
        EXPECT_DOUBLE_EQ(main->axisMinimum(AxisId::Bottom), 0);
        EXPECT_DOUBLE_EQ(main->axisMaximum(AxisId::Bottom), 10 * Minute);
    }
}

TEST_F(InteractionTest, TickingOrUntickingACurveRefreshesTheBox)
{
    open();
    // Moving the axis alone leaves the box as it was; a tick shows the stretch.
    showBottom(2 * Minute, 5 * Minute);
    EXPECT_EQ(text("selectionDurationLabel"), "Time: 00:10:00");
    find<QCheckBox>("speedCheck")->setChecked(true);
    EXPECT_EQ(selection(), QStringList({"Time: 00:03:00", "HR:    125", "Kad.:  83", "Speed: 22.50"}));
    showBottom(9 * Minute, 10 * Minute);
    find<QCheckBox>("speedCheck")->setChecked(false);
    EXPECT_EQ(selection(), QStringList({"Time: 00:01:00", "HR:    185", "Kad.:  89", "Speed: 28.50"}));
}

TEST_F(InteractionTest, SamplesOnTheBoundsCount)
{
    open();
    const struct
    {
        double from, to; // minutes
        QStringList shown;
    } stretches[] = {
        // Samples 1 to 4, at 2, 3, 4 and 5 minutes; cadence 82.5 rounds up.
        {2, 5, {"Time: 00:03:00", "HR:    125", "Kad.:  83", "Speed: 22.50"}},
        {5, 5, {"Time: 00:00:00", "HR:    140", "Kad.:  84", "Speed: 24.00"}}, // sample 4 alone
        {5.2, 5.8, {"Time: 00:00:36", "HR:    0", "Kad.:  0", "Speed: 0.00"}},  // none
        {9, 10, {"Time: 00:01:00", "HR:    185", "Kad.:  89", "Speed: 28.50"}}, // the last two
    };
    for (const auto &s : stretches) {
        showBottom(s.from * Minute, s.to * Minute);
        click();
        EXPECT_EQ(selection(), s.shown) << s.from << " to " << s.to;
    }
}

TEST_F(InteractionTest, RectangleZoomShowsTheZoomedStretch)
{
    open();
    const int top = main->plotRect().top() + 20;
    // From 2.5 to 6.5 minutes: samples 2 to 5, at 3 to 6 minutes.
    const QPoint from(pixelOf(2.5 * Minute), top), to(pixelOf(6.5 * Minute), top + 60);
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, from);
    EXPECT_TRUE(window->ChartPressed());
    QTest::mouseMove(main, (from + to) / 2);
    QTest::mouseMove(main, to);
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_FALSE(window->ChartPressed());
    const double low = main->axisMinimum(AxisId::Bottom), high = main->axisMaximum(AxisId::Bottom);
    ASSERT_NEAR(low, 2.5 * Minute, 0.1 * Minute);
    ASSERT_NEAR(high, 6.5 * Minute, 0.1 * Minute);
    EXPECT_EQ(text("selectionDurationLabel"), "Time: " + formatDayFraction(high - low, u"hh:mm:ss"));
    EXPECT_TRUE(text("selectionDurationLabel").startsWith("Time: 00:03:5") || text("selectionDurationLabel").startsWith("Time: 00:04:0"));
    EXPECT_EQ(selection().mid(1), QStringList({"HR:    135", "Kad.:  84", "Speed: 23.50"}));
}

TEST_F(InteractionTest, CursorReadoutAtKnownPixels)
{
    open();
    EXPECT_EQ(readout(), QStringList({"....", "....", "..."})); // until the pointer first moves
    // One second and one unit per pixel: the bottom axis spans the plot's width
    // in seconds, the left axis its height; the right axis is the left one
    // lifted by 0.4, which prints as ".4" where the left prints nothing.
    const QRect plot = main->plotRect();
    const int w = plot.width(), h = plot.height();
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 100);
    showBottom(0, w / 86400.0);
    ASSERT_TRUE(main->setAxisMinimum(AxisId::Left, 0));
    ASSERT_TRUE(main->setAxisMaximum(AxisId::Left, h));
    ASSERT_TRUE(main->setAxisMaximum(AxisId::Right, h + 0.4));
    ASSERT_TRUE(main->setAxisMinimum(AxisId::Right, 0.4));
    const QString height = QString::number(h);
    const struct
    {
        QPoint at;
        QStringList shown;
    } rows[] = {
        {{plot.left() + 90, plot.bottom() + 1 - 100}, {"Time: 00:01:30", "HR: 100", "Speed/cad.: 100.4"}},
        {{plot.left(), plot.bottom() + 1}, {"Time: 00:00:00", "HR: ", "Speed/cad.: .4"}},
        // Over the margin left of the plot: a negative training time shows as its size.
        {{plot.left() - 30, plot.top()}, {"Time: 00:00:30", "HR: " + height, "Speed/cad.: " + height + ".4"}},
    };
    for (const auto &row : rows) {
        hover(row.at);
        EXPECT_EQ(readout(), row.shown) << row.at.x() << "," << row.at.y();
    }
}

TEST_F(InteractionTest, WhilePressedMovesRefreshTheBoxAndNotTheReadout)
{
    open();
    const QRect plot = main->plotRect();
    hover(plot.center());
    const QStringList before = readout();
    const QPoint low(plot.left() + 5, plot.top() + 5);
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, low);
    QTest::mousePress(main, Qt::RightButton, Qt::NoModifier, low);
    showBottom(2.5 * Minute, 4.5 * Minute); // panning by a few pixels keeps samples 2 and 3 alone

    QTest::mouseMove(main, low + QPoint(3, 3));
    EXPECT_EQ(readout(), before);
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    125");
    // Releasing only the right button clears the pressed state.
    QTest::mouseRelease(main, Qt::RightButton, Qt::NoModifier, low + QPoint(3, 3));
    EXPECT_FALSE(window->ChartPressed());
    QTest::mouseMove(main, low + QPoint(6, 6));
    EXPECT_NE(readout(), before);
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, low + QPoint(6, 6));
}

TEST_F(InteractionTest, RightButtonPanningRefreshesTheBoxForTheMovedRange)
{
    open();
    showBottom(2 * Minute, 5 * Minute);
    click();
    const QPoint start = main->plotRect().center();
    const QPoint end =
        start + QPoint(pixelOf(3 * Minute) - pixelOf(2 * Minute), 0); // one minute left in time
    QTest::mousePress(main, Qt::RightButton, Qt::NoModifier, start);
    QTest::mouseMove(main, end);
    const double low = main->axisMinimum(AxisId::Bottom);
    EXPECT_NEAR(low, 1 * Minute, 0.05 * Minute);
    EXPECT_EQ(selection(), fullRead());
    QTest::mouseRelease(main, Qt::RightButton, Qt::NoModifier, end);
    EXPECT_EQ(text("selectionDurationLabel"), "Time: 00:03:00");
}

TEST_F(InteractionTest, ThreeZoomInsThenUndoRestoreTheRanges)
{
    open();
    std::array<AxisRange, 4> before;
    for (AxisId id : AllAxes)
        before[size_t(id)] = main->chart().range(id);
    for (int i = 0; i < 3; ++i)
        find<QAction>("zoomInAction")->trigger();
    const double span = before[size_t(AxisId::Bottom)].span();
    EXPECT_NEAR(main->chart().range(AxisId::Bottom).span(), 0.512 * span, 1e-12);
    EXPECT_NEAR(main->chart().range(AxisId::Left).span(), 0.512 * 320, 1e-9);
    EXPECT_EQ(selection(), fullRead());
    find<QAction>("undoZoomAction")->trigger();
    EXPECT_TRUE(main->isAxisAutomatic(AxisId::Bottom));
    for (AxisId id : AllAxes) {
        EXPECT_DOUBLE_EQ(main->axisMinimum(id), before[size_t(id)].minimum) << int(id);
        EXPECT_DOUBLE_EQ(main->axisMaximum(id), before[size_t(id)].maximum) << int(id);
    }
    EXPECT_EQ(selection(), QStringList({"Time: 00:10:00", "HR:    145", "Kad.:  85", "Speed: 24.50"}));

    find<QAction>("zoomOutAction")->trigger(); // each end a tenth of the span outwards
    EXPECT_NEAR(main->axisMinimum(AxisId::Bottom), -1 * Minute, 1e-12);
    EXPECT_EQ(text("selectionDurationLabel"), "Time: 00:12:00");
}

TEST_F(InteractionTest, EditsCountAtTheNextRefreshWithoutUpdate)
{
    open();
    showBottom(2 * Minute, 5 * Minute);
    // Samples 1 to 4 are in view. Sample 3: heart rate 130 becomes 190 (typed
    // over), and sample 4's speed no longer converts and drops out of its own
    // average only.
    typeAt(editor, FirstSampleLine + 3, 0, "19", 2);
    typeAt(editor, FirstSampleLine + 4, 4, "x");
    click();
    EXPECT_EQ(selection(), QStringList({"Time: 00:03:00", "HR:    140", "Kad.:  83", "Speed: 22.00"}));

    // A line inserted above the samples shifts them down one minute.
    typeAt(editor, FirstSampleLine, 0, "50\t100\t50\n");
    click();
    EXPECT_EQ(selection(), fullRead());
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    130"); // samples 1 to 4 are now 100, 110, 120 and 190

    // Pasting several lines, deleting across lines, and typing at the end.
    typeAt(editor, FirstSampleLine + 2, 1, "1\t2\t3\n4\t5\t6\n");
    typeAt(editor, FirstSampleLine + 5, 2, "", 12);
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    end.insertText("\n200\t300\t90\n");
    showBottom(0, 30 * Minute);
    click();
    EXPECT_EQ(selection(), fullRead());
    EXPECT_FALSE(window->ChartPressed());
}

TEST_F(InteractionTest, TypingWithTheKeyboardIsSeenByTheNextRefresh)
{
    open();
    find<QTabWidget>("pageTabs")->setCurrentWidget(find("editFileTab"));
    editor->setFocus();
    QTextCursor cursor(editor->document()->findBlockByNumber(FirstSampleLine + 9));
    editor->setTextCursor(cursor);
    QTest::keyClick(editor, Qt::Key_Delete); // 190 becomes 90
    QTest::keyClicks(editor, "2");           // and then 290, above the limit
    find<QTabWidget>("pageTabs")->setCurrentWidget(find("graphicsTab"));
    click();
    // Samples 0..8 remain: (100 + ... + 180) / 9 = 140.
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    140");
    EXPECT_EQ(selection(), fullRead());
}

TEST_F(InteractionTest, OpeningAnotherFileStartsTheAveragesAfresh)
{
    open();
    click();
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    145");
    // The same layout with other values: a cache of the first file would show 145.
    openThroughDialog(writeFile("other.hrm", tenMinutes(-10)));
    click();
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    135");
    typeAt(editor, FirstSampleLine + 9, 0, "2"); // 180 becomes 2180, out of limits
    click();
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    130");
    find<QAction>("updateAction")->trigger();
    typeAt(editor, FirstSampleLine + 8, 0, "", 3); // 170 goes
    click();
    EXPECT_EQ(selection(), fullRead());
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    125");
}

TEST_F(InteractionTest, ClockTimeMovesTheCurvesButNotTheSelection)
{
    open();
    const QStringList training = selection();
    find<QToolButton>("clockTimeButton")->click();
    EXPECT_NEAR(main->axisMinimum(AxisId::Bottom), 7.0 / 24, 1e-12);
    click();
    EXPECT_EQ(selection(), training);
    hover(QPoint(pixelOf(7.0 / 24 + 4 * Minute), main->plotRect().center().y()));
    // The time of day, to the second that the pixel grid allows.
    const QString readout = text("cursorTimeLabel");
    EXPECT_TRUE(readout == "Time: 07:04:00" || readout == "Time: 07:03:59" || readout == "Time: 07:04:01")
        << readout.toStdString();
    showBottom(7.0 / 24 + 2 * Minute, 7.0 / 24 + 5 * Minute);
    click();
    EXPECT_EQ(selection(), QStringList({"Time: 00:03:00", "HR:    125", "Kad.:  83", "Speed: 22.50"}));
}

TEST_F(InteractionTest, PrefixesFollowTheActiveLanguageAtTheNextUpdate)
{
    open();
    find<QAction>("danishAction")->trigger();
    click();
    hover(main->plotRect().center());
    // Numbers in the language's own form too.
    EXPECT_EQ(selection(), QStringList({"Tid: 00:10:00", "Puls:  145", "Kad.:  85", "Hast.: 24,50"}));
    EXPECT_TRUE(text("cursorTimeLabel").startsWith("Tid: 00:0"));
    EXPECT_TRUE(text("cursorLeftAxisLabel").startsWith("Puls: "));
    EXPECT_TRUE(text("cursorRightAxisLabel").startsWith("Hast./kad.: "));
}

TEST(CursorValues, APlotWithoutWidthGivesNothingAndOneWithoutHeightStaysFinite)
{
    const AxisRange bottom{0, 1}, left{-70, 250}, right{0, 150};
    EXPECT_FALSE(cursorValues(QRect(10, 10, 0, 50), bottom, left, right, {12, 20}));
    EXPECT_FALSE(cursorValues(QRect(10, 10, -5, 50), bottom, left, right, {12, 20}));
    const std::optional<CursorValues> flat =
        cursorValues(QRect(10, 10, 100, 0), bottom, left, right, {60, 40});
    ASSERT_TRUE(flat);
    EXPECT_DOUBLE_EQ(flat->time, 0.5);
    EXPECT_DOUBLE_EQ(flat->left, 250);
    EXPECT_DOUBLE_EQ(flat->right, 150);
}
