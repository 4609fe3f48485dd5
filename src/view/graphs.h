#pragma once

#include "analysis/trainingload.h"
#include "formats/hrm/recording.h"
#include "view/viewcontrols.h"

#include <cstdint>

// RebuildGraphs: the main window's rebuild. It takes the preferences in force from the
// limit fields, the colour buttons and the check boxes, makes the workout of the editor text
// with the one build (makeWorkout, workout/workoutbuild.h) and its texts, and then writes the
// curves, the zone limit lines, the pies, the zone and band labels, the point count, the note,
// the split-time tab and the Selection box from them, once; what the panels show is kept in
// ViewControls::shown for the report. Nothing is read from disk.
//
// The recording's line layout says which channels the file has: the check box
// of a curve it lacks is disabled (its curve hidden, its choice kept), the
// selection field and the bands of such a channel stay empty. The info panel
// shows the altitude rise and descent when the file has altitudes; in their
// place it says so when the text has no sample at all, or when the values of
// its samples are separated by blanks rather than tabs.
namespace zorvan {

class EditorSelection;
class TextLines;
struct ZonePanelFigures;

// With `selection`, the "Selection" averages are taken from it, reset to the
// lines read; it follows the editor's document when the editor holds them
// already (otherwise the caller attaches it once the editor is filled).
// With `figures`, what the zone panel's toggle needs besides the Recording is
// kept there.
void RebuildGraphs(const ViewControls &controls, Recording &recording, std::int32_t DataPerPoint,
                   EditorSelection *selection = nullptr, ZonePanelFigures *figures = nullptr);
// The same over `lines`, which are (or are about to be) the editor's lines.
void RebuildGraphs(const ViewControls &controls, Recording &recording, std::int32_t DataPerPoint,
                   const TextLines &lines, EditorSelection *selection = nullptr,
                   ZonePanelFigures *figures = nullptr);

// The athlete of the Settings tab, for the training load.
AthleteProfile athleteFrom(const ViewControls &controls);

// Writes the panel's values of the last rebuild again in the active language
// (zone check boxes, point count, note, zone and band groups) without
// rebuilding: after a language switch, which puts the captions back.
void showPanelValues(const ViewControls &controls, const Recording &recording, std::int32_t DataPerPoint,
                     const ZonePanelFigures &figures);

} // namespace zorvan
