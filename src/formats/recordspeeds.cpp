#include "formats/recordspeeds.h"

#include "formats/geodistance.h"

#include <cmath>

namespace zorvan {

std::vector<float> recordSpeeds(const Activity &activity)
{
    const auto &records = activity.records;
    std::vector<float> speeds(records.size(), float(kNoValue));
    const ActivityRecord *lastWithDistance = nullptr;
    const ActivityRecord *lastWithPosition = nullptr;
    std::size_t nextSegment = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        while (nextSegment < activity.segmentStarts.size() && std::size_t(activity.segmentStarts[nextSegment]) <= i) {
            if (std::size_t(activity.segmentStarts[nextSegment]) == i)
                lastWithPosition = nullptr;
            ++nextSegment;
        }
        const ActivityRecord &r = records[i];
        const bool timed = r.has(ActivityRecord::Time);
        const auto step = [&](const ActivityRecord *from, double metres) {
            const double seconds = r.time - from->time;
            const double speed = metres / seconds;
            return seconds > 0 && std::abs(speed) < 1e30 ? float(speed) : float(kNoValue);
        };
        if (r.has(ActivityRecord::Speed))
            speeds[i] = r.speed;
        else if (timed && r.has(ActivityRecord::Distance) && lastWithDistance)
            speeds[i] = step(lastWithDistance, r.distance - lastWithDistance->distance);
        else if (timed && r.has(ActivityRecord::Position) && lastWithPosition)
            speeds[i] = step(lastWithPosition, haversineMetres(lastWithPosition->latitudeDegrees(),
                                                               lastWithPosition->longitudeDegrees(),
                                                               r.latitudeDegrees(), r.longitudeDegrees()));
        if (timed && r.has(ActivityRecord::Distance))
            lastWithDistance = &r;
        if (timed && r.has(ActivityRecord::Position))
            lastWithPosition = &r;
    }
    return speeds;
}

} // namespace zorvan
