#include "chart/chartlayout.h"
#include "workout/workoutcharts.h"
#include "chart/chartwidget.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zorvan;

namespace {

// A shown 600 x 400 chart: heart rate over 0..1 day on the left axis 0..200, speed 0..50.
class ChartWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Chart chart;
        chart.legend().visible = false;
        Series hr;
        hr.add(0, 100);
        hr.add(1, 150);
        chart.addSeries(hr);
        Series speed;
        speed.setVerticalAxis(VerticalAxis::Right);
        speed.add(0, 20);
        speed.add(1, 30);
        chart.addSeries(speed);
        chart.setAxisRange(AxisId::Left, 0, 200);
        chart.setAxisRange(AxisId::Right, 0, 50);
        chart.setAxisAutomatic(AxisId::Bottom, true);
        widget.setChart(chart);
        widget.resize(600, 400);
        widget.show();
    }

    std::array<AxisRange, 4> ranges() const
    {
        std::array<AxisRange, 4> r;
        for (AxisId id : AllAxes)
            r[size_t(id)] = widget.chart().range(id);
        return r;
    }

    void drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(&widget, button, Qt::NoModifier, from);
        QTest::mouseMove(&widget, (from + to) / 2);
        QTest::mouseMove(&widget, to);
        QTest::mouseRelease(&widget, button, Qt::NoModifier, to);
    }

    QPoint plotCentre() const { return widget.plotRect().center(); }

    ChartWidget widget;
};

void expectSame(const std::array<AxisRange, 4> &a, const std::array<AxisRange, 4> &b)
{
    for (AxisId id : AllAxes) {
        EXPECT_DOUBLE_EQ(a[size_t(id)].minimum, b[size_t(id)].minimum) << int(id);
        EXPECT_DOUBLE_EQ(a[size_t(id)].maximum, b[size_t(id)].maximum) << int(id);
    }
}

} // namespace

TEST_F(ChartWidgetTest, AxesAndPlotAreReadableBeforeAnyPaint)
{
    ChartWidget fresh;
    fresh.resize(300, 200);
    Series s;
    s.add(0.25, 1);
    s.add(0.5, 3);
    fresh.chart().addSeries(s);
    fresh.setAxisAutomatic(AxisId::Bottom, true);
    EXPECT_DOUBLE_EQ(fresh.axisMinimum(AxisId::Bottom), 0.25);
    EXPECT_DOUBLE_EQ(fresh.axisMaximum(AxisId::Bottom), 0.5);
    const QRect plot = fresh.plotRect();
    EXPECT_TRUE(QRect(0, 0, 300, 200).contains(plot));
    EXPECT_GT(plot.width(), 150);
    EXPECT_GT(plot.height(), 100);
    EXPECT_FALSE(fresh.setAxisMaximum(AxisId::Bottom, 0.1));
    EXPECT_TRUE(fresh.setAxisMaximum(AxisId::Bottom, 0.25));
}

TEST_F(ChartWidgetTest, DownRightRectangleZoomsEveryAxisToIt)
{
    QSignalSpy zoomed(&widget, &ChartWidget::zoomed);
    const ChartLayout layout = computeLayout(widget.chart(), QRectF(widget.rect()), &widget);
    const QPoint from = plotCentre() - QPoint(40, 30);
    const QPoint to = from + QPoint(17, 17);
    drag(Qt::LeftButton, from, to);
    ASSERT_EQ(zoomed.count(), 1);
    for (AxisId id : {AxisId::Left, AxisId::Right, AxisId::Bottom}) {
        const AxisMapping &m = layout.mapping(id);
        const double a = isHorizontal(id) ? m.toValue(from.x()) : m.toValue(to.y());
        const double b = isHorizontal(id) ? m.toValue(to.x()) : m.toValue(from.y());
        EXPECT_NEAR(widget.axisMinimum(id), a, 1e-9) << int(id);
        EXPECT_NEAR(widget.axisMaximum(id), b, 1e-9) << int(id);
        EXPECT_FALSE(widget.isAxisAutomatic(id));
    }
}

TEST_F(ChartWidgetTest, RectanglesOfSixteenPixelsOrLessDoNothing)
{
    QSignalSpy zoomed(&widget, &ChartWidget::zoomed);
    QSignalSpy undone(&widget, &ChartWidget::undoZoomed);
    const auto before = ranges();
    const QPoint from = plotCentre() - QPoint(50, 50);
    for (QPoint size : {QPoint(16, 100), QPoint(100, 16), QPoint(-16, -100), QPoint(0, 0)})
        drag(Qt::LeftButton, from, from + size);
    EXPECT_EQ(zoomed.count(), 0);
    EXPECT_EQ(undone.count(), 0);
    expectSame(ranges(), before);
}

TEST_F(ChartWidgetTest, AnyOtherDirectionUndoesTheZoom)
{
    const auto before = ranges();
    QSignalSpy undone(&widget, &ChartWidget::undoZoomed);
    for (QPoint size : {QPoint(-17, -17), QPoint(17, -17), QPoint(-17, 17)}) {
        const QPoint from = plotCentre();
        drag(Qt::LeftButton, from - QPoint(60, 60), from);
        ASSERT_FALSE(widget.isAxisAutomatic(AxisId::Bottom));
        drag(Qt::LeftButton, from, from + size);
        expectSame(ranges(), before);
        EXPECT_TRUE(widget.isAxisAutomatic(AxisId::Bottom));
    }
    EXPECT_EQ(undone.count(), 3);
}

TEST_F(ChartWidgetTest, RightButtonPanFollowsThePointer)
{
    QSignalSpy scrolled(&widget, &ChartWidget::scrolled);
    const ChartLayout layout = computeLayout(widget.chart(), QRectF(widget.rect()), &widget);
    const auto before = ranges();
    const QPoint from = plotCentre();
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, from);
    QTest::mouseMove(&widget, from + QPoint(30, 20));
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, from + QPoint(30, 20));
    EXPECT_EQ(scrolled.count(), 1);
    for (AxisId id : {AxisId::Left, AxisId::Right, AxisId::Bottom}) {
        // The value under the pointer at the press lies under it after the move.
        const AxisMapping &m = layout.mapping(id);
        const double moved = isHorizontal(id) ? 30 : 20;
        const double shift = -moved * m.valuePerPixel();
        EXPECT_NEAR(widget.axisMinimum(id), before[size_t(id)].minimum + shift, 1e-9) << int(id);
        EXPECT_NEAR(widget.axisMaximum(id), before[size_t(id)].maximum + shift, 1e-9) << int(id);
    }
    EXPECT_GT(widget.axisMinimum(AxisId::Left), 0); // moving down raises the visible values
    EXPECT_LT(widget.axisMinimum(AxisId::Bottom), 0); // moving right shows earlier times
    widget.undoZoom();
    expectSame(ranges(), before);
}

TEST_F(ChartWidgetTest, PanningEndsWhenThePointerLeavesThePlot)
{
    QSignalSpy scrolled(&widget, &ChartWidget::scrolled);
    const QRect plot = widget.plotRect();
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, plot.center());
    QTest::mouseMove(&widget, QPoint(plot.left() - 5, plot.center().y()));
    QTest::mouseMove(&widget, plot.center());
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, plot.center());
    EXPECT_EQ(scrolled.count(), 0);
    // A right press outside the plot does not pan either.
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseMove(&widget, plot.center());
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, plot.center());
    EXPECT_EQ(scrolled.count(), 0);
}

TEST_F(ChartWidgetTest, MouseSignalsComeBeforeTheWidgetsOwnHandling)
{
    // The program reads the axes in its release handler: it must see the range before the zoom.
    const double before = widget.axisMaximum(AxisId::Bottom);
    double seenAtRelease = -1;
    bool zoomedAlready = false;
    QObject::connect(&widget, &ChartWidget::zoomed, [&] { zoomedAlready = true; });
    QObject::connect(&widget, &ChartWidget::mouseReleased, [&](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &) {
        seenAtRelease = widget.axisMaximum(AxisId::Bottom);
        EXPECT_FALSE(zoomedAlready);
    });
    const QPoint from = plotCentre() - QPoint(50, 50);
    drag(Qt::LeftButton, from, from + QPoint(40, 40));
    EXPECT_DOUBLE_EQ(seenAtRelease, before);
    EXPECT_TRUE(zoomedAlready);
}

TEST_F(ChartWidgetTest, PressPressReleaseClearsThePressedState)
{
    // What the program keeps: pressed from any press until any release.
    bool pressed = false;
    QList<QPoint> positions;
    QObject::connect(&widget, &ChartWidget::mousePressed,
            [&](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &p) { pressed = true, positions << p; });
    QObject::connect(&widget, &ChartWidget::mouseReleased,
            [&](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &) { pressed = false; });
    const QPoint at = plotCentre();
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, at + QPoint(3, 4));
    EXPECT_TRUE(pressed);
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, at + QPoint(3, 4));
    EXPECT_FALSE(pressed);
    ASSERT_EQ(positions.size(), 2);
    EXPECT_EQ(positions[1], at + QPoint(3, 4));
    QSignalSpy moved(&widget, &ChartWidget::mouseMoved);
    QTest::mouseMove(&widget, at + QPoint(10, 10));
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(ChartWidgetTest, PercentZoomThreeTimesThenUndo)
{
    QSignalSpy zoomed(&widget, &ChartWidget::zoomed);
    QSignalSpy undone(&widget, &ChartWidget::undoZoomed);
    const auto before = ranges();
    for (int i = 0; i < 3; ++i)
        widget.zoomPercent(110);
    EXPECT_EQ(zoomed.count(), 3);
    EXPECT_NEAR(widget.axisMaximum(AxisId::Left) - widget.axisMinimum(AxisId::Left), 200 * 0.512, 1e-9);
    EXPECT_NEAR(widget.axisMinimum(AxisId::Left) + widget.axisMaximum(AxisId::Left), 200, 1e-9);
    EXPECT_FALSE(widget.isAxisAutomatic(AxisId::Bottom));
    widget.undoZoom();
    expectSame(ranges(), before);
    EXPECT_TRUE(widget.isAxisAutomatic(AxisId::Bottom));
    widget.undoZoom(); // nothing recorded: still notifies
    EXPECT_EQ(undone.count(), 2);
}

TEST_F(ChartWidgetTest, ImageHasTheWidgetsSizeAndShowsItsState)
{
    widget.resize(321, 123);
    widget.chart().series(0).setColor(Qt::red);
    const QImage image = widget.toImage();
    EXPECT_EQ(image.size(), QSize(321, 123));
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

TEST(ChartWidgetEmpty, GesturesOnAnEmptyOrTinyChartAreHarmless)
{
    for (QSize size : {QSize(300, 200), QSize(3, 3)}) {
        ChartWidget widget;
        widget.resize(size);
        widget.show();
        const QPoint a(1, 1), b(size.width() - 1, size.height() - 1);
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(&widget, b);
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, b);
        QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, widget.plotRect().center());
        QTest::mouseMove(&widget, widget.plotRect().center() + QPoint(1, 1));
        QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, widget.plotRect().center());
        widget.zoomPercent(300);
        widget.undoZoom();
        for (AxisId id : AllAxes)
            EXPECT_LE(widget.axisMinimum(id), widget.axisMaximum(id));
        EXPECT_FALSE(widget.toImage().isNull());
    }
}

TEST(ChartWidgetLook, APieShowsTheWindowBehindItAndTheMainChartItsOwnBackground)
{
    ChartWidget pie;
    pie.setChart(pieChartTemplate());
    pie.series(0).add(0, 1, Qt::red);
    pie.resize(112, 89);
    const QImage pieImage = pie.grab().toImage();
    EXPECT_EQ(pieImage.pixelColor(1, 1), pie.palette().window().color());
    EXPECT_EQ(pieImage.pixelColor(56, 35), QColor(Qt::red));

    ChartWidget main;
    main.setChart(workoutChartTemplate());
    main.resize(400, 300);
    const QImage mainImage = main.grab().toImage();
    EXPECT_NEAR(mainImage.pixelColor(1, 298).green(), 255, 8); // the gradient's start at the bottom
}

namespace {

// A key on the focused chart and the mouse gesture or call it stands for.
struct KeyCase
{
    const char *name;
    Qt::Key key;
    std::function<void(ChartWidget &, const QRect &plot)> equivalent;
    int zooms, scrolls, undos; // notifications the key must give
};

void rightDrag(ChartWidget &widget, QPoint delta)
{
    const QPoint from = widget.plotRect().center();
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, from);
    QTest::mouseMove(&widget, from + delta);
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, from + delta);
}

const KeyCase kKeyCases[] = {
    {"Plus", Qt::Key_Plus, [](ChartWidget &w, const QRect &) { w.zoomPercent(110); }, 1, 0, 0},
    {"Minus", Qt::Key_Minus, [](ChartWidget &w, const QRect &) { w.zoomPercent(90); }, 1, 0, 0},
    {"Right", Qt::Key_Right, [](ChartWidget &w, const QRect &p) { rightDrag(w, {-p.width() / 10, 0}); }, 0, 1, 0},
    {"Left", Qt::Key_Left, [](ChartWidget &w, const QRect &p) { rightDrag(w, {p.width() / 10, 0}); }, 0, 1, 0},
    {"Up", Qt::Key_Up, [](ChartWidget &w, const QRect &p) { rightDrag(w, {0, p.height() / 10}); }, 0, 1, 0},
    {"Down", Qt::Key_Down, [](ChartWidget &w, const QRect &p) { rightDrag(w, {0, -p.height() / 10}); }, 0, 1, 0},
    {"Home", Qt::Key_Home, [](ChartWidget &w, const QRect &) { w.undoZoom(); }, 0, 0, 1},
};

class ChartKeyTest : public ChartWidgetTest, public ::testing::WithParamInterface<KeyCase>
{
};

} // namespace

// Each key, pressed after a zoom-in on a focused chart, gives the axes and the notifications of
// its gesture made on a twin chart in the same state.
TEST_P(ChartKeyTest, KeyActsLikeItsGesture)
{
    const KeyCase &c = GetParam();
    ChartWidget twin;
    twin.setChart(widget.chart());
    twin.resize(widget.size());
    twin.show();
    widget.zoomPercent(110);
    twin.zoomPercent(110);
    c.equivalent(twin, twin.plotRect());

    widget.setFocus();
    QSignalSpy zoomed(&widget, &ChartWidget::zoomed);
    QSignalSpy scrolled(&widget, &ChartWidget::scrolled);
    QSignalSpy undone(&widget, &ChartWidget::undoZoomed);
    QTest::keyClick(&widget, c.key);
    EXPECT_EQ(zoomed.count(), c.zooms);
    EXPECT_EQ(scrolled.count(), c.scrolls);
    EXPECT_EQ(undone.count(), c.undos);
    for (AxisId id : AllAxes) {
        EXPECT_NEAR(widget.axisMinimum(id), twin.axisMinimum(id), 1e-9) << int(id);
        EXPECT_NEAR(widget.axisMaximum(id), twin.axisMaximum(id), 1e-9) << int(id);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ChartKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChartWidgetTest, ArrowKeysShowLaterTimesAndHigherValues)
{
    const auto before = ranges();
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_Right);
    QTest::keyClick(&widget, Qt::Key_Up);
    EXPECT_GT(widget.axisMinimum(AxisId::Bottom), before[size_t(AxisId::Bottom)].minimum);
    EXPECT_GT(widget.axisMinimum(AxisId::Left), before[size_t(AxisId::Left)].minimum);
}

TEST_F(ChartWidgetTest, BackspaceTakesBackOneZoomAtATimeThenUndoesPans)
{
    const auto start = ranges();
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_Plus);
    const auto afterFirst = ranges();
    drag(Qt::LeftButton, plotCentre() - QPoint(40, 40), plotCentre() + QPoint(40, 40));
    QTest::keyClick(&widget, Qt::Key_Backspace);
    expectSame(ranges(), afterFirst);
    QTest::keyClick(&widget, Qt::Key_Backspace);
    expectSame(ranges(), start);
    EXPECT_TRUE(widget.isAxisAutomatic(AxisId::Bottom));

    // A pan alone has no zoom step: Backspace undoes it like Undo zoom.
    QTest::keyClick(&widget, Qt::Key_Left);
    QTest::keyClick(&widget, Qt::Key_Backspace);
    expectSame(ranges(), start);
}

TEST_F(ChartWidgetTest, UndoZoomAfterZoomStepsAndPansRestoresTheFirstState)
{
    const auto start = ranges();
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_Left);
    QTest::keyClick(&widget, Qt::Key_Plus);
    QTest::keyClick(&widget, Qt::Key_Backspace); // back to just after the pan
    EXPECT_NE(ranges()[size_t(AxisId::Bottom)].minimum, start[size_t(AxisId::Bottom)].minimum);
    QTest::keyClick(&widget, Qt::Key_Home);
    expectSame(ranges(), start);
}

TEST_F(ChartWidgetTest, WheelZoomsAroundTheValueUnderThePointer)
{
    QSignalSpy zoomed(&widget, &ChartWidget::zoomed);
    const auto before = ranges();
    const QPoint at = widget.plotRect().topLeft() + QPoint(widget.plotRect().width() / 4, 30);
    const ChartLayout layout = computeLayout(widget.chart(), QRectF(widget.rect()), &widget);
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(at), widget.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
    };
    wheel(120);
    ASSERT_EQ(zoomed.count(), 1);
    const ChartLayout zoomedLayout = computeLayout(widget.chart(), QRectF(widget.rect()), &widget);
    for (AxisId id : {AxisId::Left, AxisId::Right, AxisId::Bottom}) {
        const double pixel = isHorizontal(id) ? at.x() : at.y();
        EXPECT_NEAR(zoomedLayout.mapping(id).toValue(pixel), layout.mapping(id).toValue(pixel), 1e-9) << int(id);
        const AxisRange b = before[size_t(id)];
        EXPECT_NEAR(widget.axisMaximum(id) - widget.axisMinimum(id), (b.maximum - b.minimum) * 0.8, 1e-9);
    }
    wheel(-120);
    for (AxisId id : AllAxes) {
        EXPECT_NEAR(widget.axisMinimum(id), before[size_t(id)].minimum, 1e-9) << int(id);
        EXPECT_NEAR(widget.axisMaximum(id), before[size_t(id)].maximum, 1e-9) << int(id);
    }
    // Outside the plot rectangle the wheel is left to the window.
    QWheelEvent outside(QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &outside);
    EXPECT_FALSE(outside.isAccepted());
    EXPECT_EQ(zoomed.count(), 2);
}

TEST(ChartWidgetFocus, OnlyAChartThatZoomsOrPansTakesFocusAndKeys)
{
    ChartWidget interactive;
    EXPECT_EQ(interactive.focusPolicy(), Qt::StrongFocus);
    ChartWidget pie;
    pie.setZoomEnabled(false);
    pie.setPanEnabled(false);
    EXPECT_EQ(pie.focusPolicy(), Qt::NoFocus);
    pie.resize(200, 200);
    pie.show();
    QSignalSpy zoomed(&pie, &ChartWidget::zoomed);
    QSignalSpy undone(&pie, &ChartWidget::undoZoomed);
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Home})
        QTest::keyClick(&pie, key);
    EXPECT_EQ(zoomed.count() + undone.count(), 0);
}

// To assistive technology the widget is a chart, named and described as whoever shows it says.
TEST_F(ChartWidgetTest, IsAChartNamedByItsAccessibleName)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Chart);
    widget.setAccessibleName(QStringLiteral("Heart rate over 0:00 to 24:00"));
    widget.setAccessibleDescription(QStringLiteral("Drag to zoom"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Heart rate over 0:00 to 24:00"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Drag to zoom"));
}
