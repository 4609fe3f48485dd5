#pragma once

// The two report layouts of the report form and the routine that fills them.
//
// `QuickRep1` is the portrait one-page report (title band with the comment and the header
// values, detail band with the chart copy, the split lists, the zone pie and the zone lines,
// footer with the file name and the date and time of printing); `QuickRep2` is the landscape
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
constexpr int HrCurve = 0;       // Series1 / LineSeries1, left axis
constexpr int SpeedCurve = 1;    // Series2 / LineSeries2, right axis
constexpr int CadenceCurve = 2;  // Series3 / LineSeries3, right axis
constexpr int AltitudeCurve = 3; // Series5 / LineSeries4, own scale
constexpr int PowerCurve = 4;    // Series6 / LineSeries5, own scale
constexpr int PieSlices = 0;     // Series4

struct ReportLayouts
{
    ReportPage QuickRep1; // portrait report
    ReportPage QuickRep2; // landscape graph page
};

// Both layouts with every element at its place and their designed (English) texts.
ReportLayouts makeReportLayouts();

enum class ReportChoice { QuickRep1, QuickRep2 };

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
