#pragma once

#include "analysis/dfa.h"
#include "analysis/hrv.h"

#include <optional>
#include <vector>

// The heart-rate variability of a workout as the one build makes it, without widgets: the
// beats of an R-R recording with their artefacts found and corrected as chosen, α1 over the
// workout with the thresholds fitted to it, and the figures of every beat. The HRV tab takes
// it from the build and, when its correction or α1's window or step changes, makes it again
// with the same functions. Times are seconds from the start of the recording.
namespace zorvan {

// α1 over the workout, with the window and step it was worked out with, and the thresholds
// fitted to it.
struct Alpha1Over
{
    Alpha1Settings settings;
    std::vector<Alpha1Window> windows;
    Alpha1Thresholds thresholds;
};

Alpha1Over alpha1Over(const HrvSeries &series, Alpha1Settings settings);

struct WorkoutHrv
{
    HrvSeries series;   // empty for a recording of heart rates
    Alpha1Over alpha1;
    HrvFigures whole;   // from the first beat to the last
    bool isEmpty() const { return series.isEmpty(); }
};

// The heart-rate variability of the beats (intervals in ms, beat times in seconds, both of
// the same length), corrected as `artefacts` says, α1 with `alpha1`'s window and step; an
// empty one without beats.
WorkoutHrv makeWorkoutHrv(std::vector<double> intervalsMs, std::vector<double> beatTimes,
                          ArtefactChoice artefacts, Alpha1Settings alpha1);

// The figures of one stretch of the beats, bounds included.
struct HrvStretch
{
    double fromSeconds = 0.0;
    double toSeconds = 0.0;
    HrvFigures figures;
};

HrvStretch hrvStretchOf(const HrvSeries &series, double fromSeconds, double toSeconds);

// The stretch of every beat, with the build's figures of it; nothing without beats.
std::optional<HrvStretch> wholeHrvStretch(const WorkoutHrv &hrv);

} // namespace zorvan
