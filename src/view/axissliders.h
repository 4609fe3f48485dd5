#pragma once

#include "view/viewcontrols.h"

// The value-axis sliders beside the main chart (view/axisslider.h). A vertical slider has
// position 0 at its top: the left axis runs from 250 − leftAxisMinimumSlider to 250 − leftAxisMaximumSlider, the
// right axis from 150 − rightAxisMinimumSlider to 150 − rightAxisMaximumSlider (each slider's axisTop). A bound that would cross
// the other one is refused by the chart, and the handler stops there.
//
// The time sliders below the chart select a part of a recorded bottom-axis
// range (day fractions): the first change that finds the axis automatic makes
// it manual and records its bounds in SavedBottomMin and SavedBottomMax, and
// shows nothing new; later changes show timeRangeStartSlider % to timeRangeEndSlider % of the
// recorded span. A zoom or pan makes the axis manual without recording, so a
// change after it works on the bounds recorded last (0 and 0 before any).
namespace zorvan {

void leftAxisSlidersChanged(const ViewControls &controls);
void rightAxisSlidersChanged(const ViewControls &controls);
void timeRangeSlidersChanged(const ViewControls &controls, double &SavedBottomMin, double &SavedBottomMax);

// The own scales of the curves that have one (altitude, power: ChannelRow::ownScaleSpan),
// from the Settings tab: automatic (the curve's lowest to highest value with a little room,
// spanning at least the row's least span; nothing while the curve is empty) or from the
// lowest to the highest value of the scale's two fields; a highest value not above the lowest
// is taken as automatic. The value fields are enabled while their scale is not automatic.
// Acts at once, like the sliders.
void applyOwnScales(const ViewControls &controls);

} // namespace zorvan
