#pragma once

#include "formats/activityread.h"

#include <QByteArray>

// Reads a Training Center XML file: each Trackpoint (time, heart rate,
// cadence, distance, altitude, position, and the TPX extension's speed, watts
// and run cadence), each Lap (start, TotalTimeSeconds, DistanceMeters) and
// the Activity's sport. Elements are matched by their local name, so any
// namespace prefix serves.
namespace zorvan {

ActivityRead readTcx(const QByteArray &bytes);

} // namespace zorvan
