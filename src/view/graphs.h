#pragma once

#include "hrm/recording.h"
#include "view/viewcontrols.h"

#include <cstdint>

// RebuildGraphs: the binding of BuildCurves to the main window. It reads the
// editor text, the limit fields, the colour buttons and the check boxes, and
// rebuilds the curves, the zone limit lines, the pies, the zone and band labels,
// the point count, the note and the split-time tab. Nothing is read from disk.
namespace zorvan {

class TextLines;

// The settings of one build as the controls hold them now.
struct CurveSettings;
CurveSettings curveSettingsFrom(const ViewControls &controls, const Recording &recording,
                                std::int32_t DataPerPoint);

void RebuildGraphs(const ViewControls &controls, Recording &recording, std::int32_t DataPerPoint);
// The same over `lines`, which are (or are about to be) the editor's lines.
void RebuildGraphs(const ViewControls &controls, Recording &recording, std::int32_t DataPerPoint,
                   const TextLines &lines);

} // namespace zorvan
