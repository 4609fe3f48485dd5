#pragma once

#include "analysis/filterlimits.h"
#include "analysis/selection.h"
#include "formats/hrm/recording.h"
#include "view/viewcontrols.h"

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

// What the averaging needs: the recording's sample lines and the bottom axis's
// range as the main chart shows it now, and the dismiss limits.
SelectionInput selectionInput(const ViewControls &controls, const Recording &recording);
void writeSelectionLabels(const ViewControls &controls, const SelectionValues &values);

// Over the editor's text as it stands now, answered by `selection`, which
// follows the editor's edits.
void ShowSelectionValues(const ViewControls &controls, const Recording &recording,
                         EditorSelection &selection);

} // namespace zorvan
