#pragma once

#include "hrm/recording.h"
#include "view/viewcontrols.h"

#include <cstdint>

// RebuildGraphs: the binding of BuildCurves to the main window. It reads the
// editor text, the limit fields, the colour buttons and the check boxes, and
// rebuilds the curves, the zone limit lines, the pies, the zone and band labels,
// the point count, the note and the split-time tab. Nothing is read from disk.
namespace zorvan {

class EditorSelection;
class TextLines;

// The settings of one build as the controls hold them now.
struct CurveSettings;
CurveSettings curveSettingsFrom(const ViewControls &controls, const Recording &recording,
                                std::int32_t DataPerPoint);

// With `selection`, the "Selection" averages are taken from it, reset to the
// lines read; it follows the editor's document when the editor holds them
// already (otherwise the caller attaches it once the editor is filled).
void RebuildGraphs(const ViewControls &controls, Recording &recording, std::int32_t DataPerPoint,
                   EditorSelection *selection = nullptr);
// The same over `lines`, which are (or are about to be) the editor's lines.
void RebuildGraphs(const ViewControls &controls, Recording &recording, std::int32_t DataPerPoint,
                   const TextLines &lines, EditorSelection *selection = nullptr);

// Writes the panel's values of the last rebuild again in the active language
// (zone check boxes, point count, note, zone and band groups) without
// rebuilding: after a language switch, which puts the captions back.
void showPanelValues(const ViewControls &controls, const Recording &recording, std::int32_t DataPerPoint);

} // namespace zorvan
