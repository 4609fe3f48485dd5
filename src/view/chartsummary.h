#pragma once

#include "view/viewcontrols.h"

// The charts of the main window in words, as their accessible names, so that a
// screen reader says what each one shows:
//  - the main chart the curves it shows, the time range on screen, the points
//    of the first curve in it and each curve's lowest, highest and average
//    point in view ("Heart rate and speed over 0:00:00 to 0:04:00, 8 points;
//    heart rate 90 to 180, average 140; speed 10.0 to 40.0, average 30.0");
//  - each pie the share of its slices; the split-time chart its points;
//  - the Poincaré plot its pairs, the spectrum its highest power above the
//    lowest HRV band, the tachogram its beats and the α1 chart its windows.
// A chart with nothing to show is named by its AccessibleNames row alone. The
// texts are in the active language; numbers in the default locale.
namespace zorvan {

// Puts the summaries into the charts' accessible names; a name that changes is
// announced to assistive technology. Costs a pass over the points in view, so
// it may follow every zoom and pan.
void ShowChartSummaries(const ViewControls &controls);

} // namespace zorvan
