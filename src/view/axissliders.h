#pragma once

#include "view/viewcontrols.h"

// The value-axis sliders beside the main chart (view/axisslider.h). A vertical slider has
// position 0 at its top: the left axis runs from 250 − TrackBar2 to 250 − TrackBar1, the
// right axis from 150 − TrackBar4 to 150 − TrackBar3 (each slider's axisTop). A bound that would cross
// the other one is refused by the chart, and the handler stops there.
//
// The time sliders below the chart select a part of a recorded bottom-axis
// range (day fractions): the first change that finds the axis automatic makes
// it manual and records its bounds in SavedBottomMin and SavedBottomMax, and
// shows nothing new; later changes show TrackBar5 % to TrackBar6 % of the
// recorded span. A zoom or pan makes the axis manual without recording, so a
// change after it works on the bounds recorded last (0 and 0 before any).
namespace zorvan {

void TrackBar1Change(const ViewControls &controls);
void TrackBar4Change(const ViewControls &controls);
void TrackBar5Change(const ViewControls &controls, double &SavedBottomMin, double &SavedBottomMax);

// The scales of the altitude and power curves, from the Settings tab: automatic
// (CheckBox15, CheckBox16: the curve's lowest to highest value with a little
// room, spanning at least 20 m or 50 W; nothing while the curve is empty) or
// from the
// lowest to the highest value of SpinEdit19/SpinEdit20 (metres) and
// SpinEdit21/SpinEdit22 (watts); a highest value not above the lowest is taken
// as automatic. The value fields are enabled while their scale is not
// automatic. Acts at once, like the sliders.
void applyOwnScales(const ViewControls &controls);

} // namespace zorvan
