#include "formats/geodistance.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

double haversineMetres(double latitude1, double longitude1, double latitude2, double longitude2)
{
    constexpr double toRadians = M_PI / 180.0;
    const double phi1 = latitude1 * toRadians;
    const double phi2 = latitude2 * toRadians;
    const double halfDeltaPhi = (phi2 - phi1) / 2;
    const double halfDeltaLambda = (longitude2 - longitude1) * toRadians / 2;
    const double h = std::sin(halfDeltaPhi) * std::sin(halfDeltaPhi)
                     + std::cos(phi1) * std::cos(phi2) * std::sin(halfDeltaLambda) * std::sin(halfDeltaLambda);
    return 2 * kEarthRadiusMetres * std::asin(std::sqrt(std::min(1.0, h)));
}

double trackLengthMetres(const Activity &activity)
{
    double length = 0;
    const ActivityRecord *previous = nullptr;
    std::size_t nextSegment = 0;
    const auto &starts = activity.segmentStarts;
    for (std::size_t i = 0; i < activity.records.size(); ++i) {
        while (nextSegment < starts.size() && std::size_t(starts[nextSegment]) <= i) {
            if (std::size_t(starts[nextSegment]) == i)
                previous = nullptr;
            ++nextSegment;
        }
        const ActivityRecord &r = activity.records[i];
        if (!r.has(ActivityRecord::Position))
            continue;
        if (previous)
            length += haversineMetres(previous->latitudeDegrees(), previous->longitudeDegrees(), r.latitudeDegrees(),
                                      r.longitudeDegrees());
        previous = &r;
    }
    return length;
}

} // namespace zorvan
