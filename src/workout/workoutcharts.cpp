/*
 * Builds the charts a workout is drawn on while they still hold no data: axes, walls, legend,
 * colours and one series for each curve, limit line or pie. Two templates carry the shared look,
 * and the design functions start from them or, for the split chart, from a plain chart. A series
 * gets its index from the order of the addSeries calls, and code that fills a chart finds it by
 * that index through MainSeries or the channel table, so a changed order here sends data into the
 * wrong series.
 */
#include "workout/workoutcharts.h"

#include "workout/channels.h"

#include "analysis/dfa.h"
#include "settings/controlranges.h"

#include <QCoreApplication>

namespace zorvan {

Chart workoutChartTemplate()
{
    Chart chart;
    chart.legend().visible = true;
    chart.legend().position = LegendPosition::Top;
    chart.view3D().enabled = true;
    chart.view3D().orthogonal = true;
    chart.setDepthPercent(5);
    chart.walls().back.transparent = true;
    chart.walls().left = Wall{true, QColor(192, 192, 192), true};
    chart.walls().bottom = Wall{true, QColor(192, 192, 192), true};
    chart.margins() = Margins{2, 2, 4, 4};
    chart.gradient() = Gradient{true, QColor(0, 255, 255), QColor(0, 128, 128)};

    Axis &bottom = chart.axis(AxisId::Bottom);
    bottom.setDateTime(true);
    bottom.setDateTimeFormat(QStringLiteral("h:mm:ss"));
    // The time axis counts in days, so 1/86400 is one second, the finest step that "h:mm:ss" can
    // tell apart.
    bottom.setIncrement(1.0 / 86400.0);
    bottom.setGridVisible(false);

    // As the axis sliders beside the chart stand at the start.
    chart.setAxisRange(AxisId::Left, ControlRanges::LeftAxis.start().lowest, ControlRanges::LeftAxis.start().highest);
    Axis &left = chart.axis(AxisId::Left);
    left.setIncrement(2);
    left.setMinorTickCount(4);
    left.setLabelColor(QColor(0, 0, 255));
    left.setLabelFont(QFont(QStringLiteral("Arial"), 8));

    chart.setAxisRange(AxisId::Right, ControlRanges::RightAxis.start().lowest,
                       ControlRanges::RightAxis.start().highest);
    Axis &right = chart.axis(AxisId::Right);
    right.setIncrement(2);
    right.setValueFormat(QStringLiteral("#0.0"));
    right.setGridVisible(false);
    right.setLabelColor(QColor(0, 128, 0));

    chart.axis(AxisId::Top).setGridVisible(false);
    return chart;
}

Chart pieChartTemplate()
{
    Chart chart;
    chart.setAxesVisible(false);
    chart.legend().visible = false;
    chart.setFrameVisible(false);
    chart.view3D() = View3D{true, 65, false, 315, 360};
    chart.walls().back.visible = false;
    chart.walls().left.visible = false;
    chart.walls().bottom.visible = false;
    chart.margins() = Margins{4, 4, 4, 4};
    chart.setPanelColor(QColor(0, 0, 0, 0));
    Series pie(SeriesKind::Pie);
    pie.setMarksVisible(false);
    pie.setPercentFormat(QStringLiteral("##0%"));
    pie.setShownInLegend(false);
    // The pie has to be the first series added: zonePieSeries, bandPieSeries and
    // heartZonePieDesign reach it as index 0.
    chart.addSeries(pie);
    return chart;
}

namespace {

Series lineSeries(const QString &title, const QColor &color, VerticalAxis axis, bool active, bool inLegend)
{
    Series series(SeriesKind::Line);
    series.setTitle(title);
    series.setColor(color);
    series.setVerticalAxis(axis);
    series.setActive(active);
    series.setShownInLegend(inLegend);
    // Callers that want circles, the artefact marks and the lap speeds, turn them on after this
    // call.
    series.setPointMarks(PointMarks::None);
    return series;
}

} // namespace

Chart mainChartDesign()
{
    Chart chart = workoutChartTemplate();
    // The form's own gradient; every rebuild replaces it by the colours of gradientStartColorButton and gradientEndColorButton.
    chart.gradient() = Gradient{true, QColor(128, 255, 255), QColor(64, 128, 128)};
    // The first channels' curves, then the zone limit lines and the artefact marks, then the
    // curves of the other channels: each at the index its row of the channel table names.
    const auto addCurve = [&chart](const ChannelRow &row) {
        Series series = lineSeries(QLatin1String(row.designTitle), QColor::fromRgb(row.designColor), row.axis,
                                   row.channel == Channel::HeartRate, true);
        // A row with a positive ownScaleSpan is drawn on a scale of its own instead of its axis;
        // ownScaleOf works out the range once there are values.
        if (row.ownScaleSpan > 0.0)
            series.setOwnScale(OwnScale{});
        // seriesCount() before the call is the index the new series will get. A channel row that
        // names another index stops a debug build here; a release build does not check it.
        Q_ASSERT(chart.seriesCount() == row.mainSeries);
        chart.addSeries(series);
    };
    for (int ch = 0; ch < kFirstCurves; ++ch)
        addCurve(kChannels[std::size_t(ch)]);
    const QColor zoneColors[] = {QColor(0, 128, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    // The bound is the outer loop, so the three upper limits come first and the three lower ones
    // after them: zone1UpperSeries to zone3UpperSeries are 3 to 5, zone1LowerSeries to
    // zone3LowerSeries 6 to 8.
    for (int bound = 0; bound < 2; ++bound)
        for (const QColor &color : zoneColors)
            chart.addSeries(lineSeries(QString(), color, VerticalAxis::Left, false, false));
    // The marks are added for every chart, hidden, because leaving them out would move the later
    // curves down by one index.
    Series artefacts = lineSeries(QStringLiteral("Artefacts"), QColor(255, 0, 0), VerticalAxis::Left, false, true);
    artefacts.setLineVisible(false);
    artefacts.setPointMarks(PointMarks::Circle);
    artefacts.setMarkSize(3);
    chart.addSeries(artefacts);
    for (int ch = kFirstCurves; ch < kAllChannelCount; ++ch)
        addCurve(kChannels[std::size_t(ch)]);
    // This has to stay the last series: the channel curves, six limit lines and the artefact marks
    // before it make its index kAllChannelCount + 7.
    Series alpha1 = lineSeries(QStringLiteral("DFA α1"), QColor(200, 0, 120), VerticalAxis::Right, false, true);
    alpha1.setLineWidth(1.5);
    alpha1.setOwnScale(alpha1Scale());
    alpha1.setScaleGuides({kAerobicAlpha1, kAnaerobicAlpha1});
    chart.addSeries(alpha1);
    return chart;
}

OwnScale alpha1Scale()
{
    // A fixed range keeps the guides in place whatever the values are: 0.5 lies a third of the way
    // up and 0.75 halfway.
    return OwnScale{false, 0.0, 1.5};
}

Chart zonePieDesign()
{
    return pieChartTemplate();
}

// The heart-zone pie's own percent format; the band pie keeps the template's.
Chart heartZonePieDesign()
{
    Chart chart = zonePieDesign();
    chart.series(0).setPercentFormat(QStringLiteral("##0 %"));
    return chart;
}

Chart splitChartDesign()
{
    Chart chart;
    chart.legend().visible = true;
    chart.legend().position = LegendPosition::Top;
    chart.legend().background = QColor(192, 192, 192);
    chart.legend().frameVisible = false;
    chart.legend().symbolWidth = 40;
    chart.view3D().enabled = false;
    Axis &bottom = chart.axis(AxisId::Bottom);
    bottom.setGridVisible(false);
    // The axis titles are translated when the chart is made, so a chart built before a change of
    // language keeps the old ones.
    bottom.setTitle(QCoreApplication::translate("MainChart", "Distance"));
    chart.axis(AxisId::Left).setTitle(QCoreApplication::translate("MainChart", "km/t", "the unit of speed"));
    chart.axis(AxisId::Right).setVisible(false);
    chart.axis(AxisId::Top).setVisible(false);

    Series speed = lineSeries(QStringLiteral("Speed"), Qt::black, VerticalAxis::Left, true, true);
    speed.setPointMarks(PointMarks::Circle);
    speed.setMarkSize(2);
    chart.addSeries(speed);
    chart.addSeries(lineSeries(QStringLiteral("Average"), Qt::red, VerticalAxis::Left, true, true));
    return chart;
}

} // namespace zorvan
