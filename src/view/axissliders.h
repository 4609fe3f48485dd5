#pragma once

#include "view/viewcontrols.h"

// The value-axis sliders beside the main chart. A vertical slider has position 0
// at its top: the left axis runs from 250 − TrackBar2 to 250 − TrackBar1, the
// right axis from 150 − TrackBar4 to 150 − TrackBar3. A bound that would cross
// the other one is refused by the chart, and the handler stops there.
namespace zorvan {

void TrackBar1Change(const ViewControls &controls);
void TrackBar4Change(const ViewControls &controls);

} // namespace zorvan
