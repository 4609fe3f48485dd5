#pragma once

#include "base/textlines.h"

#include <cstdint>
#include <optional>

// The [Trip] section that cycling monitors write before the samples: the
// monitor's own summary of the whole recording, one whole number a row:
//
//   row 1  distance (tenths of a km, of a mile in US units)
//   row 2  ascent (metres, feet in US units)
//   row 3  total time (seconds)
//   row 4  average altitude
//   row 5  highest altitude
//   row 6  average speed (the unit differs between models)
//   row 7  highest speed
//   row 8  odometer
//
// Only the ascent is read: the climb the monitor itself measured, which the
// info panel shows in place of one worked out from the samples.
namespace zorvan {

// The ascent of the [Trip] section in the file's unit (metres, or feet in a
// recording of US units): the second line after the line "[Trip]" that comes
// before the samples (the line containing "HRData"), read as a whole number of
// 0 or more, blanks around it allowed. Nothing without such a section, or when
// the row is missing, a section line or not such a number.
std::optional<std::int32_t> readTripAscent(const TextLines &lines);

} // namespace zorvan
