#pragma once

// The two report layouts of the report form and the routine that fills them.
//
// `QuickRep1` is the portrait one-page report (title band with the comment and the header
// values, detail band with the chart copy, the split lists, the zone pie and the zone lines,
// footer with the file name and the date and time of printing); `QuickRep2` is the landscape
// graph page (title, comment, a large chart copy, footer). Both are built with their designed
// texts by makeReportLayouts() and then filled from a ReportInput, a window-free snapshot of
// what the main window shows, by fillReportLayouts(). The report form only gathers the input.
//
// Units: layout positions are millimetres (see reportpage.h); time values of the chart are
// day fractions.

#include "chart/chartmodel.h"
#include "report/reportpage.h"
#include "report/reporttexts.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace zorvan {

// Where the report form's fixed captions and string ids come from. Left empty, the built-in
// tables of reporttexts.h in the input's language are used; the program may route them to its
// own language tables instead.
struct ReportTextSource
{
    std::function<QString(const QString &elementName)> caption; // empty result: keep the text
    std::function<QString(const QString &id)> string;
};

// Everything the report copies from the main window, as the window shows it.
struct ReportInput
{
    ReportLanguage language = ReportLanguage::English;
    ReportTextSource texts;
    QString comment;              // ReportComment
    QString fileNameText;         // StaticText1: the open file, possibly with its folder
    QString noteText;             // StaticText2: "Note: " + note
    // The recording's header fields, as read from the file.
    QString date;
    QString startTime;
    QString length;
    int interval = 0;             // seconds
    int dataPerPoint = 1;         // SpinEdit18
    QString pointCountText;       // Label13
    QString averageHrText;        // Label31
    QString averageCadenceText;   // Label58
    QString averageSpeedText;     // Label89
    QString averageAltitudeText;  // Label91, empty when the file has no altitude
    QString averagePowerText;     // Label92, empty when the file has no power
    // Label93: that the file holds no samples, shown over the (empty) chart; empty otherwise.
    QString noSamplesText;
    // R-R recordings: the heart-rate variability figures of the shown stretch, up to three
    // lines that stand, in a smaller type, in place of the cadence and speed averages. Empty
    // for recordings of heart rates.
    QStringList hrvLines;
    std::array<int, 3> zoneLower{};  // Lower1 to Lower3 in use by the graphs
    std::array<int, 3> zoneUpper{};  // Upper1 to Upper3
    std::array<QString, 3> zoneTimeTexts; // Label19, Label20, Label21
    std::array<QColor, 3> zoneColors{Qt::black, Qt::black, Qt::black}; // their font colours
    QStringList hrSplitLines;     // Memo2
    QStringList speedSplitLines;  // Memo3
    bool showHr = true;           // CheckBox4
    bool showSpeed = true;        // CheckBox5
    bool showCadence = true;      // CheckBox6
    bool showAltitude = false;    // CheckBox13, and the file has altitudes
    bool showPower = false;       // CheckBox14, and the file has power
    // A copy of the main chart Chart1 with its series (automatic axes take their shown range
    // from them); only its axes, legend, 3D, gradient and background are read.
    Chart mainChart;
    // Copies of the main chart's curves Series1 (heart rate), Series9 (speed), Series10
    // (cadence), Series14 (altitude) and Series15 (power), with their titles, colours and
    // scales, and of the zone pie series Series5.
    Series hrSeries;
    Series speedSeries;
    Series cadenceSeries;
    Series altitudeSeries;
    Series powerSeries;
    Series zonePie{SeriesKind::Pie};
};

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

// Fills both layouts from the input, in the order the report form's creation prescribes:
// language first, then the values, the portrait chart from the main chart and the landscape
// chart from the portrait one.
void fillReportLayouts(ReportLayouts &layouts, const ReportInput &input);

// makeReportLayouts() and fillReportLayouts() in one.
ReportLayouts buildReportLayouts(const ReportInput &input);

// Takes over the axes (bottom, right, left), legend, 3D switch, depth and orthogonal option,
// gradient and background picture of `source`. The axes are fixed to the ranges `source`
// shows now, so the copy shows the same stretch whatever data it holds.
void takeOverChartLook(Chart &target, const Chart &source);

// The zone line of the report: zone text, limits and the zone time in parentheses.
QString zoneLineText(const QString &zoneText, int lower, int upper, const QString &timeText);

} // namespace zorvan
