#include "view/axissliders.h"

#include "chart/chartwidget.h"

#include <QAbstractSlider>

namespace zorvan {

namespace {

void applySliders(ChartWidget &chart, AxisId axis, double top, const QAbstractSlider &upper,
                  const QAbstractSlider &lower)
{
    chart.setAxisAutomatic(axis, false);
    if (!chart.setAxisMinimum(axis, top - lower.value()))
        return;
    chart.setAxisMaximum(axis, top - upper.value());
}

} // namespace

void TrackBar1Change(const ViewControls &c)
{
    applySliders(*c.Chart1, AxisId::Left, 250, *c.TrackBar1, *c.TrackBar2);
}

void TrackBar4Change(const ViewControls &c)
{
    applySliders(*c.Chart1, AxisId::Right, 150, *c.TrackBar3, *c.TrackBar4);
}

} // namespace zorvan
