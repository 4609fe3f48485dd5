#pragma once

#include "chart/chartmodel.h"

// The series of the window's charts under their names, and the designed look of
// each chart. The numbers are the indices Chart::addSeries gives them.
namespace zorvan {

class ChartWidget;

namespace MainSeries {
// Chart1: the three curves (in the legend), then the zone limit lines, then the
// altitude and power curves (in the legend).
constexpr int Series1 = 0;  // heart rate, left axis
constexpr int Series9 = 1;  // speed, right axis
constexpr int Series10 = 2; // cadence, right axis
constexpr int Series2 = 3;  // upper limit of zone 1
constexpr int Series3 = 4;  // upper limit of zone 2
constexpr int Series4 = 5;  // upper limit of zone 3
constexpr int Series6 = 6;  // lower limit of zone 1
constexpr int Series7 = 7;  // lower limit of zone 2
constexpr int Series8 = 8;  // lower limit of zone 3
constexpr int ArtefactMarks = 9; // beats of an R-R recording left out of the HRV figures
constexpr int Series14 = 10; // altitude, own scale (metres)
constexpr int Series15 = 11; // power, own scale (watts)
constexpr int Series5 = 0;  // Chart2: heart-rate zone pie
constexpr int Series13 = 0; // Chart4: band pie
constexpr int Series11 = 0; // Chart3: lap speeds
constexpr int Series12 = 1; // Chart3: average speed
} // namespace MainSeries

// Chart1 as designed: curves without point marks, HR shown and the others
// hidden, limit lines hidden and left out of the legend, artefact marks (red
// circles without a line, on the left axis) hidden until an R-R recording has
// some; the altitude and power curves each on an automatic scale of their own.
Chart mainChartDesign();
// Chart2 and Chart4: a pie without marks.
Chart zonePieDesign();
// Chart3: 2D, legend at the top, "Distance" and "km/t" axis titles.
Chart splitChartDesign();

// Gives the four charts their designed look and series; the pies and the split
// chart neither zoom nor pan.
void setUpCharts(ChartWidget &Chart1, ChartWidget &Chart2, ChartWidget &Chart3, ChartWidget &Chart4);

// Empties the heart-rate curve, the six limit lines and the zone pie.
void clearInfoPanelSeries(ChartWidget &Chart1, ChartWidget &Chart2);

} // namespace zorvan
