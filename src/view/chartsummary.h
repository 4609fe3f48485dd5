#pragma once

#include "view/viewcontrols.h"

// The charts of the main window in words, as their accessible names, so that a
// screen reader says what each one shows: the main chart its name, the time
// range on screen and the points of the first curve shown in it ("Heart rate,
// speed and cadence chart, 00:00:30 to 00:04:00, 8 points"); each pie the
// share of its slices; the split-time chart its number of points. The names
// come from the main window's AccessibleNames rows in the active language.
namespace zorvan {

// Puts the summaries of Chart1 to Chart4 of `controls` into their accessible
// names. Costs a binary search per curve, so it may follow every zoom and pan.
void ShowChartSummaries(const ViewControls &controls);

} // namespace zorvan
