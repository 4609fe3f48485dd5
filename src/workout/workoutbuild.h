#pragma once

#include "analysis/filterlimits.h"
#include "analysis/beats.h"
#include "analysis/hrv.h"
#include "analysis/trainingload.h"
#include "chart/chartmodel.h"
#include "formats/hrm/recording.h"
#include "settings/controlranges.h"
#include "workout/workoutfigures.h"
#include "workout/workouthrv.h"
#include "workout/workoutview.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The one build of a workout, without any widget: makeWorkout turns the file's text, the
// preferences in force and the stretch the time axis spans into a Workout (the figures as
// numbers and the main chart's curves); workoutTexts turns those into what the panels and the
// pages read. The window writes its widgets from them on every rebuild; buildWorkout makes
// the WorkoutView of a workout as the window shows it right after the file is opened, which
// the command-line exports print and draw.
namespace zorvan {

class ByteLines;
class TextLines;

// The value axes as the window's sliders stand at the start: heart rate from
// -70 to 250 on the left, speed and cadence from 0 to 150 on the right.
inline constexpr AxisRange StartLeftAxis{double(ControlRanges::LeftAxis.start().lowest),
                                         double(ControlRanges::LeftAxis.start().highest)};
inline constexpr AxisRange StartRightAxis{double(ControlRanges::RightAxis.start().lowest),
                                          double(ControlRanges::RightAxis.start().highest)};

// The own scale of the altitude or power curve as the Settings tab holds it.
struct OwnScaleChoice
{
    bool automatic = true;
    int lowest = 0;
    int highest = 0;
};

// The artefact correction by the item numbers of the HRV tab's lists, as the
// preferences keep them: the method (0 the 20 % rule, 1 none, 2 threshold, 3
// automatic) and the threshold's level (0 very low, 450 ms, to 4 very strong, 50
// ms). A number out of range takes the default.
ArtefactChoice artefactChoiceOf(int methodItem, int levelItem);

// The title of the main chart's series `index` (MainSeries), and of the split chart's
// (lapSpeedSeries, averageSpeedSeries), in the interface language; empty for a series without one.
QString mainSeriesTitle(int index);
QString splitSeriesTitle(int index);

// What the window's controls hold that a build reads: the preferences in force.
struct WorkoutOptions
{
    std::int32_t DataPerPoint = 1;
    FilterLimits limits;
    std::int32_t CadenceLower = 80, CadenceUpper = 100;
    std::int32_t SpeedLower = 30, SpeedUpper = 35;
    std::array<bool, 3> zoneLines{};                            // the zone limit lines shown
    std::array<bool, kAllChannelCount> curves{true, false, false}; // the curves ticked, Channel order
    ChartLook look;
    std::array<QColor, 3> zoneColors{QColor(0, 128, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    // The own scales of the curves that have one (ChannelRow::ownScaleSpan), Channel order.
    std::array<OwnScaleChoice, kAllChannelCount> ownScales{{{}, {}, {}, {true, 0, 1000}, {true, 0, 500}, {true, -10, 40}}};
    BackgroundPicture background;
    // R-R recordings: how artefacts are found and corrected, α1's window and step, and
    // whether the α1 curve is ticked.
    ArtefactChoice artefacts;
    Alpha1Settings alpha1;
    bool alpha1Curve = false;
    AthleteProfile athlete; // for the training load where the file gives no heart rates
    // Times of day rather than training time on the time axis (the window's clock button).
    bool clockTime = false;
    // The zone limits as the window's zone fields hold them (Lower1, Upper1, Lower2, Upper2,
    // Lower3, Upper3); nothing: the file's own, held to the fields' 0 to 250.
    std::optional<std::array<std::int32_t, 6>> zoneLimits;
};

// How the Selection averages of a stretch are worked out: over the lines (when empty), or
// from the window's cache of them. It may be called from another thread, once or twice.
using SelectionAverager = std::function<SelectionValues(const SelectionInput &input)>;

// A workout's figures as numbers, made once from the text by makeWorkout.
struct Workout
{
    Recording recording;   // the header, the zone and band limits and counts, points, clock offset
    bool hasSamples = false;
    std::array<bool, kAllChannelCount> present{}; // the channels the file has (shownChannels)
    std::array<bool, kAllChannelCount> shown{};   // ticked and present
    // The main chart as designed, titled in the active language and with the chart's look, its
    // curves, zone limit lines, shown curves, own scales and the time axis's unzoomed extent,
    // the artefact marks and the α1 curve of an R-R recording.
    Chart mainChart;
    Series zonePie{SeriesKind::Pie}; // the zone pie's slices
    ZonePanelFigures panel;
    SplitResult splits;
    AxisRange stretch;          // the time axis's unzoomed stretch the averages cover
    SelectionValues selection;  // the averages of that stretch
    std::optional<TrainingLoad> trainingLoad;
    // The heart-rate variability of an R-R recording's beats (or those of a watch's beats
    // text), corrected as the options choose; empty otherwise.
    WorkoutHrv hrv;
    bool converted = false;     // a text converted from a watch's file
};

// The one build: the workout of `lines` (the file's text) with `options`, the time axis
// unzoomed. `beatsText`, the HRM text of the R-R beats that came with a watch's file, gives the
// beats when the text itself has none. Long texts are worked on by several threads.
// `header` is the recording's header as read when the file was opened (readHeader).
Workout makeWorkout(const TextLines &lines, const RecordingHeader &header, const WorkoutOptions &options,
                    const QString &beatsText = {}, const SelectionAverager &average = {});
// The same from the lines of an HRM file's bytes (workoutByteLines).
Workout makeWorkout(const ByteLines &lines, const RecordingHeader &header, const WorkoutOptions &options,
                    const QString &beatsText = {}, const SelectionAverager &average = {});

// What the info panel, the Selection box, the lap tables and the pages read of a workout, in
// the active language.
struct WorkoutTexts
{
    QString pointCount;
    QString note;
    QString altitude;      // rise and descent; empty without altitudes
    QString trainingLoad;  // empty without samples
    SampleNotice notice;
    std::optional<ZoneTexts> zones; // nothing: the zone labels keep what they show
    SelectionTexts selection;
    SplitTables splits;
};
WorkoutTexts workoutTexts(const Workout &workout, std::int32_t DataPerPoint);

struct WorkoutBuild
{
    Recording recording; // the header and the counts of the build
    WorkoutView view;
    WorkoutHrv hrv;      // of the beats of an R-R recording; empty otherwise
    bool hasSamples = false;
};

// Builds the workout of `lines` (the file's text) in the active language, as
// the window does on opening the file named `fileName` (shown without its
// folder), with `comment` for the report. `beatsText`, the HRM text of the
// R-R beats that came with a watch's file, gives the heart-rate variability
// when the text itself has no beats.
WorkoutBuild buildWorkout(const TextLines &lines, const WorkoutOptions &options, const QString &fileName,
                          const QString &comment, const QString &beatsText = {});
// The same from the lines of an HRM file's bytes (workoutByteLines), as the
// exports build it: everything is read from the bytes, and only the lines of
// [Params], the note and the laps' rows are decoded; the whole text only when
// it holds no samples, for the notice that says so.
WorkoutBuild buildWorkout(const ByteLines &lines, const WorkoutOptions &options, const QString &fileName,
                          const QString &comment, const QString &beatsText = {});

// The beats of the HRM text of a beat-to-beat recording (Interval 238), as
// the graph build finds them; empty for other texts.
BeatSeries beatsOfRecordingText(const TextLines &lines);

// The beats of `series` that the heart-rate variability leaves out, as red
// marks on the heart-rate curve; shown with it, and only when there are any.
void markArtefacts(Series &marks, const HrvSeries &series, double clockOffset, bool heartRateShown);

// α1 over the workout as the main chart's α1 curve (day fractions, the clock offset
// included), replacing what it holds; shown when ticked and there is a window.
void fillAlpha1Curve(Series &curve, const std::vector<Alpha1Window> &windows, double clockOffset, bool ticked);

} // namespace zorvan
