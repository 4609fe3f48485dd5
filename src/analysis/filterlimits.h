#pragma once

#include "formats/hrm/samplelayout.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

// The "dismiss" limits of the Settings tab, per channel, in the units shown
// (beats per minute, km/h, per minute, metres, watts). The curves drop a point
// whose average is not strictly between a channel's low and high limit; the
// selection averaging takes a raw sample v when low <= v < high.
//
// Altitude and power have no limits of their own in the Settings tab; their
// defaults are wide enough to keep every value a monitor records (altitudes
// from below the Dead Sea to above Everest, power from 0 W up), so they only
// guard against nonsense values.
namespace zorvan {

struct FilterLimits
{
    std::int32_t heartRateLow = 80;
    std::int32_t heartRateHigh = 220;
    std::int32_t speedLow = 5;
    std::int32_t speedHigh = 80;
    std::int32_t cadenceLow = 20;
    std::int32_t cadenceHigh = 150;
    std::int32_t altitudeLow = -1000;
    std::int32_t altitudeHigh = 10000;
    std::int32_t powerLow = -1; // 0 W (coasting) is drawn and averaged
    std::int32_t powerHigh = 5000;

    inline std::int32_t low(Channel c) const;
    inline std::int32_t high(Channel c) const;
    inline bool operator==(const FilterLimits &o) const;
    bool operator!=(const FilterLimits &o) const { return !(*this == o); }
};

// The limits of each channel, in Channel order.
inline constexpr std::array<std::int32_t FilterLimits::*, kChannelCount> kFilterLows{
    &FilterLimits::heartRateLow, &FilterLimits::speedLow, &FilterLimits::cadenceLow, &FilterLimits::altitudeLow,
    &FilterLimits::powerLow};
inline constexpr std::array<std::int32_t FilterLimits::*, kChannelCount> kFilterHighs{
    &FilterLimits::heartRateHigh, &FilterLimits::speedHigh, &FilterLimits::cadenceHigh,
    &FilterLimits::altitudeHigh, &FilterLimits::powerHigh};

std::int32_t FilterLimits::low(Channel c) const { return this->*kFilterLows[std::size_t(channelIndex(c))]; }
std::int32_t FilterLimits::high(Channel c) const { return this->*kFilterHighs[std::size_t(channelIndex(c))]; }
bool FilterLimits::operator==(const FilterLimits &o) const
{
    for (std::size_t i = 0; i < kFilterLows.size(); ++i) {
        if (this->*kFilterLows[i] != o.*kFilterLows[i] || this->*kFilterHighs[i] != o.*kFilterHighs[i])
            return false;
    }
    return true;
}

// Limits given in the units shown, in whole file units: a file value (or a
// sum of `count` of them) u reaches the limit exactly when u >= atLeast, and
// does not pass it exactly when u <= atMost. Quotients within a rounding error
// of a whole number count as that number, so that tenths of a km/h compare
// exactly.
namespace detail {
inline double clampedUnits(double q) { return std::fmax(std::fmin(q, 9e18), -9e18); }
inline std::optional<double> wholeQuotient(double q)
{
    const double nearest = std::nearbyint(q);
    if (std::fabs(q - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(q)))
        return nearest;
    return std::nullopt;
}
} // namespace detail

// k when a file unit is exactly 1 / k of the unit shown (scale 0.1: 10),
// else 0. Values of such channels are divided by k, as they always were.
inline std::int64_t wholeUnitsOf(double scale)
{
    const double units = 1.0 / scale;
    const double nearest = std::nearbyint(units);
    return nearest >= 1 && std::fabs(units - nearest) <= 1e-9 * nearest ? std::int64_t(nearest) : 0;
}

inline std::int64_t fileUnitsAtLeast(double limit, double scale, std::int64_t count = 1)
{
    const double q = limit * double(count) / scale;
    return std::int64_t(detail::clampedUnits(detail::wholeQuotient(q).value_or(std::ceil(q))));
}

inline std::int64_t fileUnitsAtMost(double limit, double scale, std::int64_t count = 1)
{
    const double q = limit * double(count) / scale;
    return std::int64_t(detail::clampedUnits(detail::wholeQuotient(q).value_or(std::floor(q))));
}

} // namespace zorvan
