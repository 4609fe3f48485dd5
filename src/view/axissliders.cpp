#include "view/axissliders.h"

#include "chart/chartwidget.h"

#include "workout/workoutfigures.h"
#include "view/axisslider.h"
#include "view/mainchart.h"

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
    using namespace MainSeries;
    Chart &chart = c.Chart1->chart();
    Series &altitude = chart.series(Series14);
    altitude.setOwnScale(ownScaleFrom(altitude, 20.0, *c.CheckBox15, *c.SpinEdit19, *c.SpinEdit20));
    Series &power = chart.series(Series15);
    power.setOwnScale(ownScaleFrom(power, 50.0, *c.CheckBox16, *c.SpinEdit21, *c.SpinEdit22));
}

void TrackBar1Change(const ViewControls &c)
{
    applySliders(*c.Chart1, AxisId::Left, *c.TrackBar1, *c.TrackBar2);
}

void TrackBar4Change(const ViewControls &c)
{
    applySliders(*c.Chart1, AxisId::Right, *c.TrackBar3, *c.TrackBar4);
}

void TrackBar5Change(const ViewControls &c, double &SavedBottomMin, double &SavedBottomMax)
{
    ChartWidget &chart = *c.Chart1;
    if (chart.isAxisAutomatic(AxisId::Bottom)) {
        // Read before switching: the automatic bounds are the data's.
        SavedBottomMin = chart.axisMinimum(AxisId::Bottom);
        SavedBottomMax = chart.axisMaximum(AxisId::Bottom);
        chart.setAxisAutomatic(AxisId::Bottom, false);
        return;
    }
    const double span = SavedBottomMax - SavedBottomMin;
    if (!chart.setAxisMinimum(AxisId::Bottom, SavedBottomMin + span * c.TrackBar5->value() / 100.0))
        return;
    chart.setAxisMaximum(AxisId::Bottom, SavedBottomMin + span * c.TrackBar6->value() / 100.0);
}

} // namespace zorvan
