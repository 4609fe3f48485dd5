#pragma once

// The two report layouts of the report form and the routine that fills them.
//
// `portraitPage` is the portrait one-page report (title band with the comment and the header
// values, detail band with the chart copy, the split lists, the zone pie and the zone lines,
// footer with the file name and the date and time of printing); `landscapePage` is the landscape
// graph page (title, comment, a large chart copy, footer). Both are built with their designed
// texts by makeReportLayouts(); the one printed or previewed is then filled from a WorkoutView
// (workout/workoutview.h), the plain value of what the main window shows, by fillReportLayout().
//
// Units: layout positions are millimetres (see reportpage.h); time values of the chart are
// day fractions.

#include "chart/chartmodel.h"
#include "report/reportpage.h"
#include "report/reporttexts.h"
#include "workout/workoutview.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace zorvan {

// Series indices inside the report charts.
constexpr int HrCurve = 0;       // portraitHeartRateSeries / graphHeartRateSeries, left axis
constexpr int SpeedCurve = 1;    // portraitSpeedSeries / graphSpeedSeries, right axis
constexpr int CadenceCurve = 2;  // portraitCadenceSeries / graphCadenceSeries, right axis
constexpr int AltitudeCurve = 3; // portraitAltitudeSeries / graphAltitudeSeries, own scale
constexpr int PowerCurve = 4;    // portraitPowerSeries / graphPowerSeries, own scale
constexpr int TemperatureCurve = 5; // the temperature of a watch's file, own scale
constexpr int PieSlices = 0;     // portraitZonePieSeries

struct ReportLayouts
{
    ReportPage portraitPage; // portrait report
    ReportPage landscapePage; // landscape graph page
};

// Both layouts with every element at its place and their designed (English) texts.
ReportLayouts makeReportLayouts();

enum class ReportChoice { Portrait, Landscape };

// Fills the one layout `page` from the input; the other keeps its designed texts. The
// portrait chart and the landscape one both take their look and stretch from the main chart.
void fillReportLayout(ReportLayouts &layouts, const WorkoutView &input, ReportChoice page);

// Takes over the axes (bottom, right, left), legend, 3D switch, depth and orthogonal option,
// gradient and background picture of `source`. The axes are fixed to the ranges `source`
// shows now, so the copy shows the same stretch whatever data it holds.
void takeOverChartLook(Chart &target, const Chart &source);

// The zone line of the report: zone text, limits and the zone time in parentheses.
QString zoneLineText(const QString &zoneText, int lower, int upper, const QString &timeText);

} // namespace zorvan
