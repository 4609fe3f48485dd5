#pragma once

#include "formats/activity.h"

// Distances over the earth's surface, taken as a sphere of radius 6371 km.
namespace zorvan {

constexpr double kEarthRadiusMetres = 6371000.0;

// The great-circle (haversine) distance in metres between two positions in degrees.
double haversineMetres(double latitude1, double longitude1, double latitude2, double longitude2);

// The sum of the distances between the consecutive records that have a
// position, within each track segment (a new segment does not join the last
// point of the one before). Metres; 0 without two positions.
double trackLengthMetres(const Activity &activity);

} // namespace zorvan
