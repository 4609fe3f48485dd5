/*
 * Checks where a chart's axes take their bounds from, how a zoom is undone, and how series store
 * and share their points. An axis shows either bounds that were set or the bounds of the active
 * series tied to it, and the tests read whichever is in force through the same range call. A zoom
 * first computes new ranges from the chart and then sets them, which makes the axes manual, so the
 * history has to record before the setting. Copying is tested in two halves: points without the
 * series' own title and colour, and chart settings without the series.
 */
#include "chart/chartmodel.h"
#include "workout/workoutcharts.h"
#include "chart/zoomhistory.h"

#include <gtest/gtest.h>

using namespace zorvan;

namespace {

// Points keep the order given, so a caller can also build a series whose x values are not sorted.
Series line(std::initializer_list<std::pair<double, double>> points, VerticalAxis axis = VerticalAxis::Left)
{
    Series s;
    s.setVerticalAxis(axis);
    for (auto [x, y] : points)
        s.add(x, y);
    return s;
}

// Compares the bounds in force, whether set or taken from the data. EXPECT_DOUBLE_EQ allows a few
// units in the last place, so bounds that come out of arithmetic can be checked too.
void expectRange(const Chart &chart, AxisId id, double minimum, double maximum)
{
    const AxisRange r = chart.range(id);
    EXPECT_DOUBLE_EQ(r.minimum, minimum);
    EXPECT_DOUBLE_EQ(r.maximum, maximum);
}

} // namespace

// Axis bounds that would invert the range are refused and leave the axis as it was.
struct BoundCase
{
    const char *name;
    // Chooses the setter under test: true calls setAxisMinimum, false setAxisMaximum.
    bool setMinimum;
    double value;
    bool accepted;
    // Both bounds after the call; for a refused value they are the starting 0 and 150.
    double expectedMinimum;
    double expectedMaximum;
};

class AxisBounds : public ::testing::TestWithParam<BoundCase>
{
};

TEST_P(AxisBounds, RefusesInversionAcceptsEqual)
{
    const BoundCase &c = GetParam();
    Chart chart;
    // Setting the range makes the axis manual, so the last check below holds for refused values as
    // well as accepted ones.
    chart.setAxisRange(AxisId::Left, 0, 150);
    const bool accepted = c.setMinimum ? chart.setAxisMinimum(AxisId::Left, c.value)
                                       : chart.setAxisMaximum(AxisId::Left, c.value);
    EXPECT_EQ(accepted, c.accepted);
    expectRange(chart, AxisId::Left, c.expectedMinimum, c.expectedMaximum);
    EXPECT_FALSE(chart.axis(AxisId::Left).isAutomatic());
}

// Only a strict inversion is refused: against a maximum of 150, a minimum of 150 gives an empty
// span and passes, while 160 fails.
INSTANTIATE_TEST_SUITE_P(
    Chart, AxisBounds,
    ::testing::Values(BoundCase{"MinimumBelowMaximum", true, 100, true, 100, 150},
                      BoundCase{"MinimumEqualMaximum", true, 150, true, 150, 150},
                      BoundCase{"MinimumAboveMaximum", true, 160, false, 0, 150},
                      BoundCase{"MaximumAboveMinimum", false, 20, true, 0, 20},
                      BoundCase{"MaximumEqualMinimum", false, 0, true, 0, 0},
                      BoundCase{"MaximumBelowMinimum", false, -1, false, 0, 150}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AxisBounds, SliderSequenceFromTheProgram)
{
    // Heart-rate axis 250 - slider positions: max 150, min 150, then min 160 is refused.
    Chart chart;
    // With these bounds, slider position 100 stands for 250 - 100 = 150 and position 90 for 160.
    chart.setAxisRange(AxisId::Left, -70, 250);
    EXPECT_TRUE(chart.setAxisMaximum(AxisId::Left, 150));
    EXPECT_TRUE(chart.setAxisMinimum(AxisId::Left, 150));
    EXPECT_FALSE(chart.setAxisMinimum(AxisId::Left, 160));
    expectRange(chart, AxisId::Left, 150, 150);
}

TEST(AxisBounds, RefusalOnAnAutomaticAxisComparesWithTheDataBounds)
{
    Chart chart;
    chart.addSeries(line({{0, 10}, {1, 50}}));
    // The axis has no bounds of its own yet, so 60 is measured against the data maximum of 50. The
    // refusal must not turn the axis manual as a side effect.
    EXPECT_FALSE(chart.setAxisMinimum(AxisId::Left, 60));
    EXPECT_TRUE(chart.axis(AxisId::Left).isAutomatic());
    // An accepted bound makes the axis manual and keeps the other bound as it was shown.
    EXPECT_TRUE(chart.setAxisMinimum(AxisId::Left, 20));
    expectRange(chart, AxisId::Left, 20, 50);
    EXPECT_FALSE(chart.axis(AxisId::Left).isAutomatic());
}

TEST(AutomaticBounds, FollowTheActiveSeriesOfEachAxis)
{
    Chart chart;
    chart.addSeries(line({{0.1, 90}, {0.2, 180}, {0.3, 120}}));
    chart.addSeries(line({{0.05, 20}, {0.4, 35}}, VerticalAxis::Right));
    // Its values reach far past the others on both axes, so counting a hidden series would show at
    // once in the bounds below.
    const int hidden = chart.addSeries(line({{-5, -500}, {5, 500}}));
    chart.series(hidden).setActive(false);
    // A pie has no place on the axes: it is active, yet its value of a million must not stretch
    // the left one.
    chart.addSeries(Series(SeriesKind::Pie));
    chart.series(3).add(0, 1e6);
    for (AxisId id : AllAxes)
        chart.setAxisAutomatic(id, true);

    // Both active lines share the bottom axis, so it spans from 0.05 of the second to 0.4 of the
    // second, around the first line's 0.1 to 0.3. Left and right each follow their own line.
    expectRange(chart, AxisId::Bottom, 0.05, 0.4);
    expectRange(chart, AxisId::Left, 90, 180);
    expectRange(chart, AxisId::Right, 20, 35);
    // No series is tied to the top axis, and without data the automatic range is 0 to 0.
    expectRange(chart, AxisId::Top, 0, 0);

    // New points move the bounds at once; no paint is needed.
    chart.series(0).add(0.5, 200);
    expectRange(chart, AxisId::Bottom, 0.05, 0.5);
    expectRange(chart, AxisId::Left, 90, 200);
}

TEST(AutomaticBounds, SwitchingToManualKeepsWhatIsShown)
{
    Chart chart;
    chart.addSeries(line({{1, 5}, {3, 9}}));
    chart.setAxisAutomatic(AxisId::Bottom, true);
    chart.setAxisAutomatic(AxisId::Bottom, false);
    // The bounds were frozen at 1 to 3 when the axis went manual, so x = 10 shows only after the
    // return to automatic.
    chart.series(0).add(10, 1);
    expectRange(chart, AxisId::Bottom, 1, 3);
    chart.setAxisAutomatic(AxisId::Bottom, true);
    expectRange(chart, AxisId::Bottom, 1, 10);
}

TEST(AutomaticBounds, OneFlagAtATime)
{
    Chart chart;
    chart.addSeries(line({{1, 5}, {3, 9}}));
    // Only the minimum is left automatic: it comes from the data as 5 and the stored -100 is
    // ignored, while the maximum stays at the stored 100 although the data end at 9.
    AxisState state{false, true, false, -100, 100};
    chart.axis(AxisId::Left).setState(state);
    expectRange(chart, AxisId::Left, 5, 100);
}

TEST(AutomaticBounds, AnExtentStandsForTheDataWhicheverSeriesAreShown)
{
    Chart chart;
    chart.addSeries(line({{0.2, 90}, {0.6, 150}}));
    chart.addSeries(line({{0.1, 20}, {0.9, 35}}, VerticalAxis::Right));
    chart.axis(AxisId::Bottom).setAutomaticExtent(AxisRange{0.0, 1.0});
    expectRange(chart, AxisId::Bottom, 0.0, 1.0);
    // From the data alone the bottom axis would now shrink to 0.2 to 0.6; the extent keeps it at 0
    // to 1.
    chart.series(1).setActive(false);
    expectRange(chart, AxisId::Bottom, 0.0, 1.0);
    expectRange(chart, AxisId::Left, 90, 150); // the other axes keep their data bounds
    // A zoom and its undo leave the extent alone; a copy takes it along.
    const std::array<AxisState, 4> before = chart.axisStates();
    chart.setAxisRange(AxisId::Bottom, 0.3, 0.4);
    expectRange(chart, AxisId::Bottom, 0.3, 0.4);
    chart.setAxisStates(before);
    expectRange(chart, AxisId::Bottom, 0.0, 1.0);
    Chart copy;
    copy.copySettingsFrom(chart);
    expectRange(copy, AxisId::Bottom, 0.0, 1.0);
    // Without one, the bounds of the series shown again.
    chart.axis(AxisId::Bottom).setAutomaticExtent(std::nullopt);
    // The second series is still hidden, so its 0.1 and 0.9 do not count.
    expectRange(chart, AxisId::Bottom, 0.2, 0.6);
}

TEST(PercentZoom, MovesEachEndByTheShareOfTheSpan)
{
    Chart chart;
    chart.setAxisRange(AxisId::Left, 0, 100);
    chart.setAxisRange(AxisId::Right, 0, 150);
    chart.addSeries(line({{0, 1}, {0.1, 2}}));
    chart.setAxisAutomatic(AxisId::Bottom, true);

    // 110 percent moves each end inwards by 10 percent of the span: 0 to 150 moves by 15 and gives
    // 15 to 135. The span thus shrinks to 80 percent, not 90.
    const auto in = chart.percentZoomRanges(110);
    EXPECT_DOUBLE_EQ(in[size_t(AxisId::Left)].minimum, 10);
    EXPECT_DOUBLE_EQ(in[size_t(AxisId::Left)].maximum, 90);
    EXPECT_DOUBLE_EQ(in[size_t(AxisId::Right)].minimum, 15);
    EXPECT_DOUBLE_EQ(in[size_t(AxisId::Right)].maximum, 135);
    // An automatic axis zooms from its data bounds.
    EXPECT_DOUBLE_EQ(in[size_t(AxisId::Bottom)].minimum, 0.01);
    EXPECT_DOUBLE_EQ(in[size_t(AxisId::Bottom)].maximum, 0.09);

    // The result starts from 0 to 100 again, which also shows that the call above only computed
    // ranges and left the chart alone.
    const auto out = chart.percentZoomRanges(90);
    EXPECT_DOUBLE_EQ(out[size_t(AxisId::Left)].minimum, -10);
    EXPECT_DOUBLE_EQ(out[size_t(AxisId::Left)].maximum, 110);
}

namespace {

void applyPercentZoom(Chart &chart, ZoomHistory &history, double percent)
{
    const auto ranges = chart.percentZoomRanges(percent);
    // Must come before the loop: setAxisRange makes each axis manual, and a later record would
    // hold the zoomed state. Further calls keep the first record until an undo uses it up.
    history.recordIfFirst(chart);
    for (AxisId id : AllAxes)
        chart.setAxisRange(id, ranges[size_t(id)].minimum, ranges[size_t(id)].maximum);
}

} // namespace

TEST(ZoomHistory, ThreeZoomInsThenUndoRestoreTheFirstState)
{
    Chart chart;
    chart.addSeries(line({{0, 100}, {1, 200}}));
    chart.setAxisAutomatic(AxisId::Bottom, true);
    chart.setAxisRange(AxisId::Left, -70, 250);
    ZoomHistory history;
    for (int i = 0; i < 3; ++i)
        applyPercentZoom(chart, history, 110);
    // Each zoom leaves 80 percent of the span, and 0.8 × 0.8 × 0.8 = 0.512. Rounding adds up over
    // the three steps, hence the tolerance.
    EXPECT_NEAR(chart.range(AxisId::Left).span(), 320 * 0.512, 1e-9);
    EXPECT_NEAR(chart.range(AxisId::Bottom).span(), 0.512, 1e-12);
    EXPECT_FALSE(chart.axis(AxisId::Bottom).isAutomatic());

    // One undo takes back all three zooms and also returns the bottom axis to automatic, not just
    // to its old numbers.
    EXPECT_TRUE(history.undo(chart));
    expectRange(chart, AxisId::Left, -70, 250);
    EXPECT_TRUE(chart.axis(AxisId::Bottom).isAutomatic());
    expectRange(chart, AxisId::Bottom, 0, 1);
    // Nothing recorded since the undo: a second undo changes nothing.
    chart.setAxisRange(AxisId::Left, 0, 10);
    EXPECT_FALSE(history.undo(chart));
    expectRange(chart, AxisId::Left, 0, 10);
}

TEST(ZoomHistory, TheFirstZoomAfterAnUndoRecordsAgain)
{
    Chart chart;
    chart.setAxisRange(AxisId::Left, 0, 100);
    ZoomHistory history;
    applyPercentZoom(chart, history, 110);
    history.undo(chart);
    chart.setAxisRange(AxisId::Left, 50, 60); // a slider moves the axis between zooms
    applyPercentZoom(chart, history, 110);
    // The zoom before gave 51 to 59, and this one widens that to 50.2 to 59.8. The undo must skip
    // both and return to 50 to 60, where the slider left the axis.
    applyPercentZoom(chart, history, 90);
    history.undo(chart);
    expectRange(chart, AxisId::Left, 50, 60);
}

TEST(SeriesStorage, ColoursAndLabelsAreKeptPerPointButStoredSparsely)
{
    Series s;
    s.setColor(Qt::gray);
    for (int i = 0; i < 1000; ++i)
        s.add(i, i, QColor(Qt::blue));
    s.add(1000, 1, QColor(Qt::red), QStringLiteral("peak"));
    s.add(1001, 2, QColor(Qt::red));
    s.add(1002, 3);
    // One run each for the thousand blue points, the two red ones and the last one without a
    // colour; a run is stored per change of colour, not per point.
    EXPECT_EQ(s.colorRuns().size(), 3u);
    EXPECT_EQ(s.pointColor(0), QColor(Qt::blue));
    EXPECT_EQ(s.pointColor(999), QColor(Qt::blue));
    EXPECT_EQ(s.pointColor(1001), QColor(Qt::red));
    // A point added without a colour reports an invalid one, not the series' gray, so a caller can
    // tell the two apart.
    EXPECT_FALSE(s.pointColor(1002).isValid());
    EXPECT_EQ(s.pointLabel(1000), QStringLiteral("peak"));
    EXPECT_TRUE(s.pointLabel(1001).isEmpty());
    EXPECT_TRUE(s.isSortedByX());
    // An x below the last one ends the sorted state. The range must still be 0 to 1002, which
    // taking the first and last point would get wrong.
    s.add(5, 5);
    EXPECT_FALSE(s.isSortedByX());
    auto xr = s.xRange();
    ASSERT_TRUE(xr);
    EXPECT_EQ(xr->first, 0);
    EXPECT_EQ(xr->second, 1002);
}

TEST(SeriesStorage, SummaryFollowsChanges)
{
    Series s;
    for (int i = 0; i < 1000; ++i)
        s.add(i, 1);
    // Reading the range before the next add matters: a summary remembered here has to take in the
    // 7 that follows.
    EXPECT_EQ(s.yRange()->second, 1);
    s.add(1000, 7);
    EXPECT_EQ(s.yRange()->second, 7);
    // The copy is emptied and refilled, and the original must keep its own summary with a minimum
    // of 1.
    Series copy = s;
    copy.clear();
    copy.add(0, -3);
    EXPECT_EQ(copy.yRange()->first, -3);
    EXPECT_EQ(s.yRange()->first, 1);
}

// A curve handed over whole: x on the time grid computed as k × step / 86400 + offset, y as
// floats or scaled codes, and 4 or 2 bytes a point at most.
TEST(SeriesStorage, GridCurveReadsBackItsTimesAndValuesAndStaysCompact)
{
    const double step = 5, offset = 0.25;
    Series run;
    // The empty list of places means consecutive ones, counted from 1: the first x is 5 × 1 /
    // 86400 + 0.25, not the bare offset.
    run.setPoints(XGrid{step, 86400.0, offset}, {}, {120.5f, 130.25f, 99.0f}, Qt::blue);
    ASSERT_EQ(run.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run.x(i), step * double(i + 1) / 86400.0 + offset) << i;
    // These values are exact as floats, so they compare equal as doubles without a tolerance.
    EXPECT_EQ(run.yValues(), (std::vector<double>{120.5, 130.25, 99.0}));
    EXPECT_EQ(run.pointColor(2), QColor(Qt::blue));
    EXPECT_TRUE(run.isSortedByX());
    EXPECT_EQ(run.yRange(), std::make_pair(99.0, 130.25));
    EXPECT_EQ(run.xRange(), std::make_pair(step / 86400.0 + offset, 3 * step / 86400.0 + offset));

    // Points left out: the numbers name the grid places that are kept.
    Series gaps;
    gaps.setPoints(XGrid{step, 86400.0, 0}, {1, 4, 9}, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(gaps.xValues(), (std::vector<double>{step / 86400.0, 4 * step / 86400.0, 9 * step / 86400.0}));
    // On an exact hit the lower bound is the index of that point and the upper bound the one after
    // it. A value past the last x, 45 / 86400, gives the count, 3.
    EXPECT_EQ(gaps.lowerBoundX(4 * step / 86400.0), 1);
    EXPECT_EQ(gaps.upperBoundX(4 * step / 86400.0), 2);
    EXPECT_EQ(gaps.lowerBoundX(1.0), 3);

    // Times of their own (beats), and a point added afterwards keeps all before it.
    Series beats;
    beats.setPoints(std::vector<double>{0.3, 0.1}, {60.0f, 61.0f});
    EXPECT_FALSE(beats.isSortedByX());
    // 70.1 is not exact as a float, so reading it back unchanged means the added value was not
    // narrowed to the float storage of the points before it.
    beats.add(0.5, 70.1);
    EXPECT_EQ(beats.xValues(), (std::vector<double>{0.3, 0.1, 0.5}));
    EXPECT_EQ(beats.yValues(), (std::vector<double>{60.0, 61.0, 70.1}));

    // Sums of samples kept as codes: tenths of km/h read back as the floats they stand for.
    Series speed;
    speed.setCodedPoints(XGrid{1, 86400.0, 0}, {}, Series::Codes{301, 0, 65535}, 0.1);
    // Code 301 at a scale of 0.1 reads back as the float nearest 30.1, widened to double, and not
    // as the double 30.1. 65535 is the largest 16-bit code.
    EXPECT_EQ(speed.yValues(), (std::vector<double>{double(30.1f), 0.0, double(6553.5f)}));
    EXPECT_EQ(speed.yRange(), std::make_pair(0.0, double(6553.5f)));
    Series falling;
    // A negative scale turns the order round: code 4 gives the minimum, -2, and code 2 the
    // maximum, -1.
    falling.setCodedPoints(XGrid{1, 86400.0, 0}, {}, Series::Codes{2, 4}, -0.5);
    EXPECT_EQ(falling.yRange(), std::make_pair(-2.0, -1.0));

    const int n = 1000000;
    Series large;
    large.setPoints(XGrid{1, 86400.0, 0}, {}, std::vector<float>(std::size_t(n), 100.0f));
    // Four bytes a point leave no room for stored x values, which have to be computed from the
    // grid.
    EXPECT_LE(large.pointBytes(), std::size_t(n) * sizeof(float));
    EXPECT_EQ(large.x(n - 1), double(n) / 86400.0);
    // Set on the series that already holds floats: they must be released, or the two-byte limit
    // would be exceeded.
    large.setCodedPoints(XGrid{1, 86400.0, 0}, {}, Series::Codes(std::size_t(n), 7), 1.0);
    EXPECT_LE(large.pointBytes(), std::size_t(n) * sizeof(std::uint16_t));
}

TEST(Copying, PointsReplaceTheTargetsPointsAndKeepEverything)
{
    Series source;
    source.add(0.1, 100, QColor(Qt::blue), QStringLiteral("a"));
    source.add(0.2, 120, QColor(Qt::green));
    Series target;
    target.setTitle(QStringLiteral("target"));
    target.setColor(Qt::red);
    for (int i = 0; i < 5; ++i)
        target.add(i, i);
    // The five old points go and the two new ones bring their colours and label, while title and
    // series colour stay the target's own.
    target.copyPointsFrom(source);
    ASSERT_EQ(target.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const ChartPoint a = source.point(i), b = target.point(i);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.label, b.label);
        EXPECT_EQ(a.color, b.color);
    }
    EXPECT_EQ(target.title(), QStringLiteral("target"));
    EXPECT_EQ(target.color(), QColor(Qt::red));
}

TEST(Copying, CopiesShareThePointsUntilOneOfThemChanges)
{
    Series curve;
    for (int i = 0; i < 1000; ++i)
        curve.add(i, i % 50, Qt::blue);
    Chart chart;
    chart.addSeries(curve);
    const Chart copy = chart; // as a report takes the main chart
    Series target;
    target.copyPointsFrom(curve);
    // The cast gives both entries one pointer type; target is not const, and the list's type could
    // not be deduced otherwise.
    for (const Series *other : {&copy.series(0), static_cast<const Series *>(&target)})
        EXPECT_TRUE(other->sharesPointsWith(curve));

    // Adding to a shared series must first give it points of its own; written in place, the red
    // point would also appear in the copy, the target and the curve.
    chart.series(0).add(1000, 99, Qt::red); // the window goes on with its own
    EXPECT_EQ(copy.series(0).count(), 1000);
    EXPECT_EQ(chart.series(0).count(), 1001);
    EXPECT_EQ(chart.series(0).pointColor(1000), QColor(Qt::red));
    EXPECT_EQ(copy.series(0).colorRuns().size(), 1u);
    target.clear();
    EXPECT_TRUE(target.isEmpty());
    EXPECT_EQ(curve.count(), 1000);
    // The y values run from 0 to 49 (i % 50), so neither the chart's added 99 nor the clearing of
    // the target has reached the curve.
    EXPECT_EQ(curve.yRange(), std::make_pair(0.0, 49.0));
}

TEST(Copying, SettingsCarryAxesLegend3DGradientAndBackgroundButNotSeriesOrWalls)
{
    // The left range of -70 to 250 and the right axis format checked at the end come from this
    // template, as nothing here sets them.
    Chart main = workoutChartTemplate();
    main.addSeries(line({{0, 100}, {1, 150}}));
    main.setAxisRange(AxisId::Bottom, 0.25, 0.5); // zoomed
    main.axis(AxisId::Left).setGridVisible(true);
    main.view3D().enabled = false;
    main.setDepthPercent(33);
    main.gradient().start = Qt::yellow;
    main.background().image = QImage(4, 4, QImage::Format_RGB32);
    main.background().placement = PicturePlacement::Tile;
    main.legend().visible = false;

    main.walls().bottom.color = Qt::red;
    main.margins().left = 20;

    Chart report;
    // A series with a count and bounds of its own: the copy has to leave it in place, yet replace
    // the bounds it would give the axes.
    report.addSeries(line({{5, 5}}));
    report.copySettingsFrom(main);
    EXPECT_EQ(report.walls().bottom.color, QColor(192, 192, 192)); // its own walls and margins
    EXPECT_EQ(report.margins().left, Margins().left);
    EXPECT_EQ(report.seriesCount(), 1);
    expectRange(report, AxisId::Bottom, 0.25, 0.5);
    expectRange(report, AxisId::Left, -70, 250);
    EXPECT_TRUE(report.axis(AxisId::Left).isGridVisible());
    EXPECT_EQ(report.axis(AxisId::Right).valueFormat(), QStringLiteral("#0.0"));
    EXPECT_FALSE(report.view3D().enabled);
    EXPECT_EQ(report.view3D().depthPercent, 33);
    EXPECT_EQ(report.gradient().start, QColor(Qt::yellow));
    EXPECT_EQ(report.background().placement, PicturePlacement::Tile);
    EXPECT_FALSE(report.background().image.isNull());
    EXPECT_FALSE(report.legend().visible);
}

TEST(ChartView3D, DepthIsKeptBetweenOneAndEighty)
{
    Chart chart;
    // Values outside 1 to 80 are pulled to the nearer end, not refused: 81 gives 80, and both 0
    // and -4 give 1.
    for (auto [in, out] : {std::pair{0, 1}, {1, 1}, {5, 5}, {80, 80}, {81, 80}, {-4, 1}}) {
        chart.setDepthPercent(in);
        EXPECT_EQ(chart.view3D().depthPercent, out) << in;
    }
}

// Zoom steps beyond the kept number drop the oldest steps, never the record of the first state.
TEST(ZoomHistory, StepsPastTheLimitKeepTheFirstState)
{
    Chart chart;
    chart.setAxisRange(AxisId::Left, 0, 100);
    ZoomHistory history;
    // Six more than are kept, so the steps of the first six zooms are dropped.
    const int zooms = ZoomHistory::MaxSteps + 6;
    std::vector<AxisRange> before;
    for (int i = 0; i < zooms; ++i) {
        before.push_back(chart.range(AxisId::Left));
        // Records the range as it is before the zoom. The first call also makes the separate
        // record of the first state, since recordIfFirst is not called here.
        history.recordStep(chart);
        chart.setAxisRange(AxisId::Left, 0, chart.range(AxisId::Left).maximum * 0.9);
    }
    EXPECT_EQ(history.stepCount(), ZoomHistory::MaxSteps);
    // Undoes from the newest step to the oldest one kept, index 6, whose maximum is 100 × 0.9^6,
    // about 53.14.
    for (int i = zooms - 1; i >= zooms - ZoomHistory::MaxSteps; --i) {
        ASSERT_TRUE(history.undoStep(chart));
        EXPECT_DOUBLE_EQ(chart.range(AxisId::Left).maximum, before[size_t(i)].maximum);
    }
    EXPECT_TRUE(history.hasRecord());
    // Jumps over the six dropped steps straight to a maximum of 100 and uses up the record, so
    // there is nothing left to undo.
    EXPECT_TRUE(history.undoStep(chart)); // no step left: back to the first state
    expectRange(chart, AxisId::Left, 0, 100);
    EXPECT_FALSE(history.hasRecord());
}
