#pragma once

#include "hrm/recording.h"
#include "view/viewcontrols.h"

#include <array>
#include <cstdint>

class QLabel;
class QObject;

// The zone panel's band group (cadence bands, or speed bands while the toggle
// SpeedButton13 is down) and the six check boxes that show or hide the curves
// and the zone limit lines of the main chart.
namespace zorvan {

// Runs after the toggle changed its state: refills the band pie, its title and
// its labels from the counters of the last rebuild.
void SpeedButton13Click(const ViewControls &controls, const Recording &recording, std::int32_t DataPerPoint);

// The band pie Series13: below, inside, above with the labels "IDS_56" to
// "IDS_58" in the colours of the three buttons.
void fillBandPie(const ViewControls &controls, const std::array<std::int32_t, 3> &counts,
                 const std::array<QAbstractButton *, 3> &colorButtons);

// Writes the time (`times`) and share (`shares`) of three zone or band counts.
// Left as they are when Interval is 0; with no points at all (no file, or a
// file without samples) they show the empty placeholder instead of 0:00 (0%).
void writeZoneLabels(const std::array<QLabel *, 3> &times, const std::array<QLabel *, 3> &shares,
                     const std::array<std::int32_t, 3> &counts, std::int32_t DataPerPoint, const Recording &recording);

// The placeholder of a zone or band label that has nothing to show.
inline constexpr char16_t EmptyZoneText[] = u"......";

// Shows the series of the sender's row when it is checked, hides them when not.
void CheckBox1Click(const ViewControls &controls, const QObject *sender);

} // namespace zorvan
