#include "zonetext.h"

#include "format/daytime.h"
#include "format/numbers.h"

namespace zorvan {

std::optional<QString> ZoneTimeText(std::int64_t count, std::int32_t DataPerPoint, std::int32_t Interval)
{
    if (Interval == 0)
        return std::nullopt;
    const double seconds = double(DataPerPoint) * double(count) * double(Interval);
    return formatDayFraction(seconds / kSecondsPerDay, pattern::HMm);
}

QString ZoneShareText(std::int64_t count, std::int64_t PointCount)
{
    const double share = PointCount == 0 ? 0.0 : double(count) * 100.0 / double(PointCount);
    return u'(' + formatNumber(share, pattern::Percent) + u')';
}

} // namespace zorvan
