#include "view/axissliders.h"

#include "chart/chartwidget.h"

#include "workout/workoutfigures.h"
#include "view/axisslider.h"
#include "view/mainchart.h"
#include "workout/channels.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QSpinBox>

#include <algorithm>

namespace zorvan {

namespace {

void applySliders(ChartWidget &chart, AxisId axis, const AxisSlider &upper, const AxisSlider &lower)
{
    chart.setAxisAutomatic(axis, false);
    if (!chart.setAxisMinimum(axis, lower.axisValue()))
        return;
    chart.setAxisMaximum(axis, upper.axisValue());
}

OwnScale ownScaleFrom(const Series &curve, double leastSpan, const QCheckBox &automatic, QSpinBox &lowest,
                      QSpinBox &highest)
{
    lowest.setEnabled(!automatic.isChecked());
    highest.setEnabled(!automatic.isChecked());
    return ownScaleOf(curve, leastSpan, automatic.isChecked(), lowest.value(), highest.value());
}

} // namespace

void applyOwnScales(const ViewControls &c)
{
    Chart &chart = c.mainChartWidget->chart();
    for (const ChannelRow &row : kChannels) {
        const ViewControls::OwnScaleControls &scale = c.ownScales[std::size_t(row.channel)];
        if (row.ownScaleSpan <= 0.0 || !scale.automatic)
            continue;
        Series &curve = chart.series(row.mainSeries);
        curve.setOwnScale(ownScaleFrom(curve, row.ownScaleSpan, *scale.automatic, *scale.lowest, *scale.highest));
    }
}

void leftAxisSlidersChanged(const ViewControls &c)
{
    applySliders(*c.mainChartWidget, AxisId::Left, *c.leftAxisMaximumSlider, *c.leftAxisMinimumSlider);
}

void rightAxisSlidersChanged(const ViewControls &c)
{
    applySliders(*c.mainChartWidget, AxisId::Right, *c.rightAxisMaximumSlider, *c.rightAxisMinimumSlider);
}

void timeRangeSlidersChanged(const ViewControls &c, double &SavedBottomMin, double &SavedBottomMax)
{
    ChartWidget &chart = *c.mainChartWidget;
    if (chart.isAxisAutomatic(AxisId::Bottom)) {
        // Read before switching: the automatic bounds are the data's.
        SavedBottomMin = chart.axisMinimum(AxisId::Bottom);
        SavedBottomMax = chart.axisMaximum(AxisId::Bottom);
        chart.setAxisAutomatic(AxisId::Bottom, false);
        return;
    }
    const double span = SavedBottomMax - SavedBottomMin;
    if (!chart.setAxisMinimum(AxisId::Bottom, SavedBottomMin + span * c.timeRangeStartSlider->value() / 100.0))
        return;
    chart.setAxisMaximum(AxisId::Bottom, SavedBottomMin + span * c.timeRangeEndSlider->value() / 100.0);
}

} // namespace zorvan
