#include "zonetext.h"

#include "base/daytime.h"
#include "base/numbers.h"

namespace zorvan {
namespace {

QString shareText(double share) { return u'(' + formatNumber(share, pattern::Percent) + u')'; }

} // namespace

std::optional<QString> ZoneTimeText(std::int64_t count, std::int32_t DataPerPoint, std::int32_t Interval)
{
    if (Interval == 0)
        return std::nullopt;
    return ZoneTimeText(Seconds{double(DataPerPoint) * double(count) * double(Interval)});
}

QString ZoneShareText(std::int64_t count, std::int64_t PointCount)
{
    return shareText(PointCount == 0 ? 0.0 : double(count) * 100.0 / double(PointCount));
}

QString ZoneTimeText(Seconds time) { return formatDayFraction(time.value / kSecondsPerDay, pattern::HMm); }

QString ZoneShareText(Seconds part, Seconds whole)
{
    return shareText(whole.value == 0.0 ? 0.0 : part.value * 100.0 / whole.value);
}

} // namespace zorvan
