#pragma once

#include "formats/hrm/recording.h"
#include "view/viewcontrols.h"

#include <vector>

// The binding of the "HRV" tab to the main window: after each graph build the
// tab takes the beats of an R-R recording (and is shown) or is emptied (and
// hidden), the artefacts are marked on the heart-rate curve of mainChartWidget and α1
// over the workout is its α1 curve;
// after each change of the stretch mainChartWidget shows, the tab's figures follow it.
namespace zorvan {

// intervalsMs and beatTimes (seconds from the start) are the beats the build
// found; both empty for a recording of heart rates.
void bindHrvTab(const ViewControls &controls, const Recording &recording, std::vector<double> intervalsMs,
                std::vector<double> beatTimes);

// The figures of the stretch of the bottom axis of mainChartWidget as it shows now once it
// is zoomed or panned; of the whole recording while the axis is automatic.
void followHrvStretch(const ViewControls &controls);

// The artefact marks are shown with the heart-rate curve and hidden with it.
void followHeartRateCurve(const ViewControls &controls);

// The tab's series as mainChartWidget shows it: the artefact marks on the heart-rate curve and
// the α1 curve, after a build or a change of the correction, window or step.
void showHrvOnChart(const ViewControls &controls);

// The α1 curve is shown while its box is ticked and the recording has beats; the box
// is enabled only then.
void followAlpha1Check(const ViewControls &controls);

} // namespace zorvan
