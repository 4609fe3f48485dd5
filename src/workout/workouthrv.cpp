/*
 * Corrected beats go into one series, from which α1 with its thresholds and the whole-recording
 * figures are both derived, so a changed correction means making all of it again.
 */
#include "workout/workouthrv.h"

#include <utility>

namespace zorvan {

Alpha1Over alpha1Over(const HrvSeries &series, Alpha1Settings settings)
{
    Alpha1Over over;
    over.settings = settings;
    if (!series.isEmpty())
        over.windows = alpha1Windows(series, settings);
    // Runs without beats too, on an empty window list, so the thresholds come from the same
    // function either way.
    over.thresholds = alpha1Thresholds(over.windows);
    return over;
}

WorkoutHrv makeWorkoutHrv(std::vector<double> intervalsMs, std::vector<double> beatTimes,
                          ArtefactChoice artefacts, Alpha1Settings alpha1)
{
    WorkoutHrv hrv;
    // Returns before front() and back() below, which are undefined on an empty vector; the α1
    // settings are still recorded.
    if (intervalsMs.empty()) {
        hrv.alpha1 = alpha1Over(hrv.series, alpha1);
        return hrv;
    }
    hrv.series = HrvSeries(std::move(intervalsMs), std::move(beatTimes), artefacts);
    hrv.alpha1 = alpha1Over(hrv.series, alpha1);
    const std::vector<double> &times = hrv.series.beatTimes();
    hrv.whole = computeHrv(hrv.series, times.front(), times.back());
    return hrv;
}

HrvStretch hrvStretchOf(const HrvSeries &series, double fromSeconds, double toSeconds)
{
    return {fromSeconds, toSeconds, computeHrv(series, fromSeconds, toSeconds)};
}

std::optional<HrvStretch> wholeHrvStretch(const WorkoutHrv &hrv)
{
    if (hrv.isEmpty())
        return std::nullopt;
    const std::vector<double> &times = hrv.series.beatTimes();
    // Reuses the stored figures, computed over these same bounds.
    return HrvStretch{times.front(), times.back(), hrv.whole};
}

} // namespace zorvan
