#pragma once

#include "chart/chartmodel.h"
#include "formats/hrm/samplelayout.h"

// The workout charts as this program designs them: the look of the main chart,
// the pies and the split chart, and the series of each under its name. Plain
// chart values, shared by the window and the report pages. The series numbers
// are the indices Chart::addSeries gives them.
namespace zorvan {

// The main chart's look as the program's window designs it: legend at the top, 3D 5 percent,
// margins 2/4, transparent walls, gradient, left axis blue, right axis "#0.0" green,
// bottom axis "h:mm:ss" with steps of at least one second.
Chart workoutChartTemplate();

// A pie chart: 3D depth 65 percent, elevation 315, rotation 360, no axes, legend or frame,
// with one pie series (index 0) whose marks are hidden.
Chart pieChartTemplate();

namespace MainSeries {
// mainChartWidget: the three curves (in the legend), then the zone limit lines, then the
// altitude, power and temperature curves (in the legend).
constexpr int mainHeartRateSeries = 0;  // heart rate, left axis
constexpr int mainSpeedSeries = 1;  // speed, right axis
constexpr int mainCadenceSeries = 2; // cadence, right axis
constexpr int zone1UpperSeries = 3;  // upper limit of zone 1
constexpr int zone2UpperSeries = 4;  // upper limit of zone 2
constexpr int zone3UpperSeries = 5;  // upper limit of zone 3
constexpr int zone1LowerSeries = 6;  // lower limit of zone 1
constexpr int zone2LowerSeries = 7;  // lower limit of zone 2
constexpr int zone3LowerSeries = 8;  // lower limit of zone 3
constexpr int ArtefactMarks = 9; // beats of an R-R recording left out of the HRV figures
constexpr int mainAltitudeSeries = 10; // altitude, own scale (metres)
constexpr int mainPowerSeries = 11; // power, own scale (watts)
constexpr int mainTemperatureSeries = 12; // temperature of a watch's file, own scale (degrees Celsius)
// DFA α1 over the workout of an R-R recording, own scale 0 to 1.5: after the last channel's curve.
constexpr int Alpha1Curve = kAllChannelCount + 7;
constexpr int zonePieSeries = 0;  // zonePieChart: heart-rate zone pie
constexpr int bandPieSeries = 0; // bandPieChart: band pie
constexpr int lapSpeedSeries = 0; // lapChart: lap speeds
constexpr int averageSpeedSeries = 1; // lapChart: average speed
} // namespace MainSeries

// mainChartWidget as designed: curves without point marks, HR shown and the others
// hidden, limit lines hidden and left out of the legend, artefact marks (red
// circles without a line, on the left axis) hidden until an R-R recording has
// some; the altitude and power curves each on an automatic scale of their own;
// the α1 curve hidden, on its own scale from 0 to 1.5 with dashed guides at the
// aerobic (0.75) and anaerobic (0.5) levels.
Chart mainChartDesign();

// The α1 curve's own scale; its guides are kAerobicAlpha1 and kAnaerobicAlpha1.
OwnScale alpha1Scale();
// zonePieChart and bandPieChart: a pie without marks.
Chart zonePieDesign();
// zonePieChart: the heart-zone pie, with its own percent format "##0 %".
Chart heartZonePieDesign();

// lapChart: 2D, legend at the top, "Distance" and "km/t" axis titles.
Chart splitChartDesign();

} // namespace zorvan
