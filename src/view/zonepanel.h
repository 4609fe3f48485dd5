#pragma once

#include "formats/hrm/recording.h"
#include "workout/workoutfigures.h"
#include "view/viewcontrols.h"

#include <array>
#include <cstdint>

class QLabel;
class QObject;

// The zone panel's band group (cadence bands, or speed bands while the toggle
// switchBandsButton is down) and the six check boxes that show or hide the curves
// and the zone limit lines of the main chart.
namespace zorvan {

// Runs after the toggle changed its state: refills the band pie, its title and
// its labels from the counters of the last rebuild.
void switchBands(const ViewControls &controls, const Recording &recording, std::int32_t DataPerPoint,
                        const ZonePanelFigures &figures = {});

// The band pie bandPieSeries: below, inside, above with the labels "IDS_56" to
// "IDS_58" in the colours of the three buttons.
void fillBandPie(const ViewControls &controls, const std::array<std::int32_t, 3> &counts,
                 const std::array<QAbstractButton *, 3> &colorButtons);

// Writes the time (`times`) and share (`shares`) of three zone or band counts,
// as `figures` says the points count: by number (DataPerPoint × count ×
// Interval) or, for beats, by their summed `seconds`. Left as they are when
// Interval is 0; with no points at all (no file, or a file without samples)
// they show the empty placeholder instead of 0:00 (0%).
void writeZoneLabels(const std::array<QLabel *, 3> &times, const std::array<QLabel *, 3> &shares,
                     const std::array<std::int32_t, 3> &counts, const std::array<double, 3> &seconds,
                     std::int32_t DataPerPoint, const Recording &recording, const ZonePanelFigures &figures);
// Writes worked-out texts into the time and share labels of three zones or bands.
void writeZoneTexts(const std::array<QLabel *, 3> &times, const std::array<QLabel *, 3> &shares,
                    const ZoneTexts &texts);
// The same labels of a band whose channel the file lacks: the empty placeholder.
void writeEmptyZoneLabels(const std::array<QLabel *, 3> &times, const std::array<QLabel *, 3> &shares);

// Shows the series of the sender's row when it is checked, hides them when not.
// A curve whose check box is disabled (its channel is not in the file) stays
// hidden whatever the box shows.
void curveCheckClicked(const ViewControls &controls, const QObject *sender);

// The curve check boxes (HR, speed, cadence, altitude, power) as the open file
// has the channels: `present(i)` for i = 0 .. 4 in that order. The box of a
// missing channel is disabled and its curve hidden, but its checked state, the
// user's choice that Exit saves, is left as it is; a file that has the channel
// enables the box again and shows the curve as the box says.
void enableCurveBoxes(const ViewControls &controls, const std::array<bool, kAllChannelCount> &present);
// Whether the open file has channel `index` (0 .. 4 as above): whether the last
// rebuild enabled its curve box.
bool hasChannel(const ViewControls &controls, int index);

} // namespace zorvan
