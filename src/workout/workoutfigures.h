#pragma once

#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/splits.h"
#include "analysis/trainingload.h"
#include "chart/chartmodel.h"
#include "formats/hrm/recording.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

// The figures and texts of one graph build, worked out without any widget: the
// window writes them into its controls, and whoever shows a workout without the
// window (the command-line export) puts them straight into a WorkoutView.
namespace zorvan {

// What the info panel says of the samples, in the altitude line's place:
// nothing, that the text holds none, or that their values are separated by
// blanks rather than tabs. The chart repeats it while it has no point to draw.
struct SampleNotice
{
    enum class Kind { None, NoSamples, NotSeparatedByTabs };
    Kind kind = Kind::None;
    bool overChart = false;
    // Of a text converted from a watch's file ([Params] ConvertedFrom and the
    // keys beside it, hrm/activitytext.h): the format's name, the moving time
    // as written, the kind of damage of a damaged file and the records read.
    QString convertedFrom;
    QString movingTime;
    QString damage;
    int recordsRead = 0;
    bool unreadHeartRate = false; // the file's heart rate is in a form not read

    bool isShown() const { return kind != Kind::None || !convertedFrom.isEmpty(); }
    // In the active language; empty for None.
    QString text() const;
};

// The notice of a build over `lines`: no samples when the text has some
// non-blank line but not one sample (an empty editor, no file, says nothing);
// else blank separation when a sample line has blanks between two values.
// A converted file says from which format, its moving time and, when it was
// damaged, how much of it was read.
SampleNotice sampleNotice(const CurveResult &result, const TextLines &lines);

// What a build found for the zone panel beyond the Recording's counters:
// whether the file has speed and cadence (the bands of a channel it lacks show
// nothing: the empty placeholder, no slices) and, for an R-R recording, the
// times of the zones and bands as sums of beat intervals in seconds. The
// sample notice goes with them, so that a language switch can write it again.
// How much of a damaged file was read, in the active language ("The file
// ends early: 14 records read"), for the Damage key `damage` of a converted
// text; empty for none.
QString damageText(QStringView damage, int recordsRead);

struct ZonePanelFigures
{
    bool hasSpeed = true;
    bool hasCadence = true;
    bool timedPoints = false;
    std::array<double, 3> HrZoneSeconds{};
    std::array<double, 3> CadenceBandSeconds{};
    std::array<double, 3> SpeedBandSeconds{};
    double totalSeconds = 0.0;
    // The points the zone and band shares are of: all but a watch's paused ones
    // (0: every point).
    std::int32_t recordedPoints = 0;
    // The altitude climbed and descended (metres), when the file has altitudes.
    std::optional<std::pair<double, double>> altitudeRiseDescent;
    SampleNotice notice;
};

// Takes the counts of a build into the recording: points, zone and band
// counts, the heart rate of each point (moved out of `result`), the lines
// scanned, the note and where the samples start.
void takeBuildCounts(Recording &recording, CurveResult &result);

// Which channels a build shows, in Channel order: those of the file's layout,
// none for a device recording without samples (an own file keeps its three).
std::array<bool, kAllChannelCount> shownChannels(const CurveResult &result, const SampleLayout &layout);

// The settings of a build of `recording`: its interval, clock offset, layout and
// zone and band limits, with `DataPerPoint` and the dismiss `limits`.
CurveSettings curveSettingsOf(const Recording &recording, std::int32_t DataPerPoint, const FilterLimits &limits);

// What the "Selection" averages of `recording` read over the time axis's
// stretch `bottom` (day fractions) with the dismiss `limits`.
SelectionInput selectionInputOf(const Recording &recording, const FilterLimits &limits, const AxisRange &bottom);

// The panel figures of a build of a device recording (`isDevice`) or an own
// file over `lines`.
ZonePanelFigures zonePanelFigures(const CurveResult &result, bool isDevice, const TextLines &lines);

// The placeholder of a zone or band label that has nothing to show.
inline constexpr char16_t EmptyZoneText[] = u"......";

// The time and share texts of three zone or band counts.
struct ZoneTexts
{
    std::array<QString, 3> times;
    std::array<QString, 3> shares;
};

// The three labels of a band whose channel the file lacks: the empty placeholder.
ZoneTexts emptyZoneTexts();

// The texts of three zone or band counts, as `figures` says the points count:
// by number (DataPerPoint × count × Interval) or, for beats, by their summed
// `seconds`. Nothing when Interval is 0 (the labels keep what they show); with no
// points at all (no file, or a file without samples) the empty placeholder.
std::optional<ZoneTexts> zoneTexts(const std::array<std::int32_t, 3> &counts, const std::array<double, 3> &seconds,
                                   std::int32_t DataPerPoint, const Recording &recording,
                                   const ZonePanelFigures &figures);

// "Zone 1: 100-145", the caption of a zone's check box.
QString zoneCaption(int zone, std::int32_t lower, std::int32_t upper);
// "Points: 3600" in the active language.
QString pointCountText(std::int32_t PointCount);
// "Note: " and the note; a note longer than NoteShownLimit characters is cut there (as the
// editor cuts long lines) and ends in an ellipsis.
constexpr qsizetype NoteShownLimit = 10000;
QString noteText(const QString &note);
// "Rise: 20 m  Descent: 10 m" in the active language; empty without altitudes.
QString altitudeText(const ZonePanelFigures &figures);

// The texts of the "Selection" box: the duration of the stretch and the average of
// each channel in Channel order (heart rate, speed, cadence, altitude, power);
// empty for a channel the file lacks (`present` false), 0 for one without an
// accepted sample in the stretch.
struct SelectionTexts
{
    QString duration;
    std::array<QString, kAllChannelCount> averages;
};
SelectionTexts selectionTexts(const SelectionValues &values, const std::array<bool, kAllChannelCount> &present);

// The split-time tables: one line a lap of time, split and heart rates, and one
// line a lap whose distance is complete of time, split, lap and total distance,
// lap and average speed; tab-separated.
struct SplitTables
{
    QStringList heartRateLines;
    QStringList distanceLines;
    // With a column of sports: the sport of each line (SplitRow::sport), for a
    // table that writes it again in another language; else empty.
    QStringList heartRateSports;
    QStringList distanceSports;
};
// With a lap of a multi-sport file among them (SplitRow::sport), every line ends
// in a field of its lap's sport in the active language (empty for a lap without).
SplitTables splitTables(const SplitResult &splits);
// A sport's name ("cycling") in the active language; empty for none.
QString sportText(const QString &sport);

// The curve colours in Channel order: heart rate, speed, cadence, altitude, power.
using ChannelColors = std::array<QColor, kAllChannelCount>;

// The main chart's look as the Settings tab holds it.
struct ChartLook
{
    bool horizontalGrid = true; // grid lines of the left axis
    bool verticalGrid = false;  // grid lines of the bottom axis
    bool orthogonal = true;
    bool gradient = true;
    QColor gradientStart;
    QColor gradientEnd;
    ChannelColors curveColors;
    bool highContrast = false; // captions at 4.5:1 on a plain background (Chart::isHighContrast)
};

// Sets the grids, the 3D view, the gradient, the curve colours and the high
// contrast of the main chart; the left axis is labelled in the heart-rate colour,
// the right one in the speed colour.
void applyChartLook(Chart &chart, const ChartLook &look);

// The own scale of the altitude or power curve `curve`: from `lowest` to `highest`,
// unless `automatic` or the two leave no room; else spanning the curve's values
// with a twentieth of room above and below, and at least `leastSpan`.
OwnScale ownScaleOf(const Series &curve, double leastSpan, bool automatic, int lowest, int highest);

// Each channel's curve of `result` into its series of the main chart (mainHeartRateSeries,
// mainSpeedSeries, mainCadenceSeries, mainAltitudeSeries, mainPowerSeries), in place of what they hold (a channel
// without points leaves its series as it is). Long curves are filled side by side,
// one thread a series.
// With `breakAtLeftOut` (a text converted from a watch's file, whose pauses
// hold values the limits leave out) each curve's line breaks where points were
// left out, so that a pause shows as a gap rather than a line across it.
void fillCurveSeries(Chart &chart, const CurveResult &result, const ChannelColors &colors,
                     bool breakAtLeftOut = false);
// The same, taking the curves' storage over: the curves of `result` are empty
// afterwards. For a build that needs the curves no more once the chart has them.
void moveCurvesIntoSeries(Chart &chart, CurveResult &result, const ChannelColors &colors,
                          bool breakAtLeftOut = false);

// The zone limit lines zone1UpperSeries to zone3UpperSeries (upper) and zone1LowerSeries to zone3LowerSeries (lower)
// of the main chart, across the recording, in the zone colours.
void addZoneLimitLines(Chart &chart, const Recording &recording, std::int32_t DataPerPoint,
                       const CurveResult &result, const std::array<QColor, 3> &zoneColors);

// The zone pie's three slices in the zone colours, appended.
void fillZonePie(Series &pie, const std::array<std::int32_t, 3> &counts, const std::array<QColor, 3> &zoneColors);
// The band pie's three slices "IDS_56" to "IDS_58" (below, inside, above), replacing
// what it holds.
void fillBandPie(Series &pie, const std::array<std::int32_t, 3> &counts, const std::array<QColor, 3> &colors);

// The bottom axis's automatic range once the curves of `result` are in `chart`.
AxisRange bottomRangeAfterFill(const Chart &chart, const CurveResult &result);

// The stretch of time the recording of a build covers, as the time axis spans it
// unzoomed whichever curves are shown (day fractions, the clock offset included): from
// the start to its last sample, which lies at SampleCount × Interval, or for beats at
// the last beat's time. Nothing without samples (or without an interval), so that the
// axis then spans what is drawn.
std::optional<AxisRange> recordingSpan(const CurveResult &result, const Recording &recording);

// The training load line of the info panel and the report: Banister's TRIMP with
// Edwards' in brackets, both to whole numbers ("TRIMP 87 (Edwards 112)"), or
// "TRIMP –" when there is none (no heart rates, or a maximum not above the rest).
QString trainingLoadText(const std::optional<TrainingLoad> &load);

} // namespace zorvan
