#pragma once

#include "workout/workoutcharts.h"

// The window's four charts set up from their designs (workout/workoutcharts.h).
namespace zorvan {

class ChartWidget;

// Gives the four charts their designed look and series; the pies and the split
// chart neither zoom nor pan.
void setUpCharts(ChartWidget &mainChartWidget, ChartWidget &zonePieChart, ChartWidget &lapChart, ChartWidget &bandPieChart);

// Empties the heart-rate curve, the six limit lines and the zone pie.
void clearInfoPanelSeries(ChartWidget &mainChartWidget, ChartWidget &zonePieChart);

} // namespace zorvan
