#pragma once

#include "analysis/filterlimits.h"
#include "analysis/selection.h"
#include "formats/hrm/recording.h"
#include "view/viewcontrols.h"
#include "workout/selectionrefresh.h"

// The "Selection" box: the duration of the stretch the main chart shows and the
// average heart rate, cadence, speed, altitude and power of the raw samples of
// the editor text inside it, written into selectionDurationLabel, averageHeartRateLabel, averageCadenceLabel, averageSpeedLabel,
// averageAltitudeLabel and averagePowerLabel. A channel the file does not have (its curve box is
// disabled) leaves its field empty; one it has shows 0 when no sample of the
// stretch was accepted.
namespace zorvan {

class EditorSelection;
class TextLines;

// The dismiss limits of the Settings tab (heartRateDismissBelowSpin to cadenceDismissOverSpin).
FilterLimits filterLimitsFrom(const ViewControls &controls);

// The stretch the main chart shows now.
ShownStretch shownStretch(const ViewControls &controls);

// The Selection box and the HRV tab refreshed for the stretch the main chart shows: every
// figure first (refreshSelection, workout/selectionrefresh.h) with the averages from
// `average`, then the widgets once.
void refreshStretch(const ViewControls &controls, const Recording &recording,
                    const std::array<bool, kAllChannelCount> &present, const SelectionAverager &average);

// The same over the editor's text as it stands now, answered by `selection`, which
// follows the editor's edits.
void ShowSelectionValues(const ViewControls &controls, const Recording &recording,
                         EditorSelection &selection);

} // namespace zorvan
