#pragma once

#include "formats/hrm/recording.h"
#include "view/viewcontrols.h"
#include "workout/workouthrv.h"

// The binding of the "HRV" tab to the main window: after each graph build the tab takes
// the heart-rate variability the build made of an R-R recording (and is shown) or is emptied
// (and hidden); the build has marked the artefacts on the heart-rate curve of mainChartWidget
// and drawn α1 over the workout as its α1 curve, which follow the tab's correction, window
// and step when they change. The tab's figures follow the stretch mainChartWidget shows
// through the Selection box's refresh (view/selectionbox.h).
namespace zorvan {

// `hrv` is the build's; empty for a recording of heart rates.
void bindHrvTab(const ViewControls &controls, const Recording &recording, WorkoutHrv hrv);

// The artefact marks are shown with the heart-rate curve and hidden with it.
void followHeartRateCurve(const ViewControls &controls);

// The tab's series as mainChartWidget shows it: the artefact marks on the heart-rate curve and
// the α1 curve, after a change of the tab's correction, window or step.
void showHrvOnChart(const ViewControls &controls);

// The α1 curve is shown while its box is ticked and the recording has beats; the box
// is enabled only then.
void followAlpha1Check(const ViewControls &controls);

} // namespace zorvan
