#pragma once

// The ticks of one axis and their label texts for a given axis length, shared by the layout
// (which needs the widest label) and the renderer (which draws them).

#include "chart/chartmodel.h"
#include "chart/ticks.h"

#include <QFontMetricsF>
#include <QStringList>

namespace zorvan {

struct AxisLabels
{
    TickSet ticks;
    QStringList texts; // one per major tick
    double widest = 0;
};

QString axisLabelText(const Axis &axis, double value);

// `length` is the axis length in device units; labels keep about two label sizes apart.
AxisLabels axisLabels(const Chart &chart, AxisId id, const AxisRange &range, double length,
                      const QFontMetricsF &metrics);
// The same for an axis that is not one of the chart's four (a series' own scale).
enum class AxisDirection { Horizontal, Vertical };
AxisLabels axisLabels(const Axis &axis, AxisDirection direction, const AxisRange &range, double length,
                      const QFontMetricsF &metrics);

} // namespace zorvan
