#pragma once

#include "formats/activity.h"

#include <vector>

// The speed of each record for curves, in metres per second: the file's own
// speed where the record has one, otherwise the distance covered since the
// last record that has a distance over the time between them, otherwise the
// haversine distance from the last record with a position (within a track
// segment) over the time. NaN where none of these can be had (no time step,
// the first record).
namespace zorvan {

std::vector<float> recordSpeeds(const Activity &activity);

} // namespace zorvan
