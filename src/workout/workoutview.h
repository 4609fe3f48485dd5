#pragma once

#include "chart/chartmodel.h"
#include "formats/hrm/samplelayout.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace zorvan {

// Where the report form's fixed captions and string ids come from. Left empty, the report's
// own texts (reporttexts.h) in the interface language are used.
struct ReportTextSource
{
    std::function<QString(const QString &elementName)> caption; // empty result: keep the text
    std::function<QString(const QString &id)> string;
};

// What a page or a chart of a workout shows, as the main window shows it: the header
// fields, note, curves and their visibility, the averages of the visible stretch, zone
// times, laps, colours, the chart's look and the texts of the active language. A plain
// value without widgets: the window produces it from its state, the report pages and the
// output actions consume it.
struct WorkoutView
{
    ReportTextSource texts;
    QString comment;              // ReportComment
    QString fileNameText;         // selectedFileText: the open file, possibly with its folder
    QString noteText;             // fileNoteText: "Note: " + note
    // The recording's header fields, as read from the file.
    QString date;
    QString startTime;
    QString length;
    int interval = 0;             // seconds
    int dataPerPoint = 1;         // dataPerPointSpin
    QString pointCountText;       // pointCountLabel
    // Each channel (indexed by channelIndex, workout/channels.h): its curve as the main chart
    // holds it (title, colour, scale; automatic axes take their shown range from it), whether
    // it is shown (ticked, and the file has the channel) and its Selection average (empty when
    // the file lacks the channel).
    struct ChannelView
    {
        Series series;
        bool shown = false;
        QString averageText;
    };
    std::array<ChannelView, kAllChannelCount> channels = [] {
        std::array<ChannelView, kAllChannelCount> start;
        for (Channel channel : {Channel::HeartRate, Channel::Speed, Channel::Cadence})
            start[std::size_t(channel)].shown = true;
        return start;
    }();
    ChannelView &channel(Channel c) { return channels[std::size_t(c)]; }
    const ChannelView &channel(Channel c) const { return channels[std::size_t(c)]; }
    // The info panel's sample notice (sampleNoticeLabel) as the window repeats it over an
    // empty chart: that the file holds no samples, or that they are not
    // separated by tabs; empty while the chart has points or there is no notice.
    QString chartNoticeText;
    // R-R recordings: the heart-rate variability figures of the shown stretch, up to three
    // lines that stand, in a smaller type, in place of the cadence and speed averages. Empty
    // for recordings of heart rates.
    QStringList hrvLines;
    // R-R recordings: DFA α1 of the shown stretch and the thresholds from α1 over the
    // workout (or why there are none), one line each, beside the zone pie. Empty otherwise.
    QStringList alpha1Lines;
    // The training load of the whole recording, as the info panel shows it
    // ("TRIMP 87 (Edwards 112)"); empty when not shown.
    QString trainingLoadText;
    std::array<int, 3> zoneLower{};  // Lower1 to Lower3 in use by the graphs
    std::array<int, 3> zoneUpper{};  // Upper1 to Upper3
    std::array<QString, 3> zoneTimeTexts; // zone1TimeLabel, zone2TimeLabel, zone3TimeLabel
    std::array<QColor, 3> zoneColors{Qt::black, Qt::black, Qt::black}; // their font colours
    QStringList hrSplitLines;     // the heart-rate lap table
    QStringList speedSplitLines;  // the distance lap table
    // A copy of the main chart mainChartWidget with its series (automatic axes take their shown range
    // from them); only its axes, legend, 3D, gradient and background are read.
    Chart mainChart;
    // A copy of the zone pie series zonePieSeries.
    Series zonePie{SeriesKind::Pie};
};

} // namespace zorvan
