#pragma once

#include "formats/activityread.h"

#include <QByteArray>

// Reads the tracks of a GPX file: each trkpt (lat and lon, ele, time, and in
// its extensions the Garmin TrackPointExtension's hr, cad and atemp, and
// power), each trkseg starting a segment of its own. Elements are matched by
// their local name, so any namespace prefix serves.
namespace zorvan {

ActivityRead readGpx(const QByteArray &bytes);

} // namespace zorvan
