/*
 * Averages the stretch shown, makes the texts from those values, and works out heart-rate
 * variability figures only when there are beats and their stretch has changed.
 */
#include "workout/selectionrefresh.h"

namespace zorvan {

SelectionRefresh refreshSelection(const StretchSource &source, const ShownStretch &stretch,
                                  const SelectionAverager &average,
                                  const std::optional<std::pair<double, double>> &shownHrv)
{
    SelectionRefresh refresh;
    refresh.values = average(selectionInputOf(source.recording, source.limits, stretch.range));
    refresh.texts = selectionTexts(refresh.values, source.present);
    if (source.beats.isEmpty())
        return refresh;
    std::pair<double, double> seconds{source.beats.beatTimes().front(), source.beats.beatTimes().back()};
    if (!stretch.isWhole) {
        const double offset = source.recording.ClockOffset;
        // Day fractions become seconds from the start: 0.26 with an offset of 0.25 gives 864.
        seconds = {(stretch.range.minimum - offset) * 86400.0, (stretch.range.maximum - offset) * 86400.0};
    }
    // An empty `shownHrv` is unequal to a pair, so a first call computes the figures.
    if (seconds != shownHrv)
        refresh.hrv = hrvStretchOf(source.beats, seconds.first, seconds.second);
    return refresh;
}

} // namespace zorvan
