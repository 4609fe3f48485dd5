#pragma once

#include "chart/chartmodel.h"
#include "view/viewcontrols.h"

#include <QPoint>
#include <QRect>

#include <optional>

// The cursor readout above the main chart: the time, the heart-rate value and
// the speed/cadence value under the mouse pointer, in cursorTimeLabel, cursorLeftAxisLabel and
// cursorRightAxisLabel. The mapping from widget pixels to axis values is linear over the
// plot rectangle and not clipped, so over the margins it runs past the axes.
namespace zorvan {

struct CursorValues
{
    double time = 0;  // bottom axis, day fraction (ClockOffset included)
    double left = 0;  // heart-rate axis
    double right = 0; // speed/cadence axis
};

// Nothing when the plot rectangle has no width.
std::optional<CursorValues> cursorValues(const QRect &plot, const AxisRange &bottom, const AxisRange &left,
                                         const AxisRange &right, const QPoint &pointer);

// Writes the readout for `pointer` (mainChartWidget's pixels); leaves it as it was when
// the plot rectangle has no width.
void showCursorReadout(const ViewControls &controls, const QPoint &pointer);

} // namespace zorvan
