#pragma once

#include "analysis/filterlimits.h"
#include "analysis/selection.h"
#include "chart/chartmodel.h"
#include "formats/hrm/recording.h"
#include "workout/workoutbuild.h"
#include "workout/workoutfigures.h"
#include "workout/workouthrv.h"

#include <array>
#include <optional>
#include <utility>

// The refresh of what the Selection box and the HRV tab show of the stretch the main chart
// shows, after a zoom, a pan or an edit, without widgets: the averages of the stretch with
// their texts, and the heart-rate variability figures of the stretch, all worked out before
// the window writes any widget. The averages come from the averager handed in (the window's
// cache of the editor's text), so that a refresh does no work proportional to the file.
namespace zorvan {

// The stretch the time axis shows: its range in day fractions (the clock offset included),
// and whether the axis is unzoomed, when the heart-rate variability covers every beat (the
// heart-rate filter may leave many beats of a resting recording out of the drawn curve).
struct ShownStretch
{
    AxisRange range;
    bool isWhole = false;
};

// What a refresh reads of the workout shown.
struct StretchSource
{
    const Recording &recording;               // sample lines, layout, clock offset
    std::array<bool, kAllChannelCount> present;  // the channels the file has
    FilterLimits limits;                      // the dismiss limits in force
    const HrvSeries &beats;                   // the corrected beats; empty for none
};

struct SelectionRefresh
{
    SelectionValues values;
    SelectionTexts texts;
    // R-R recordings: the figures of the stretch when it is not the one shown already
    // (`shownHrv`); nothing: what is shown stays.
    std::optional<HrvStretch> hrv;
};

// `shownHrv` is the HRV stretch (seconds from the start) shown now, if any.
SelectionRefresh refreshSelection(const StretchSource &source, const ShownStretch &stretch,
                                  const SelectionAverager &average,
                                  const std::optional<std::pair<double, double>> &shownHrv = std::nullopt);

} // namespace zorvan
