#pragma once

#include <cstdint>

// The six "dismiss" limits of the Settings tab. The curves drop a point whose
// average is not strictly between a channel's low and high limit; the selection
// averaging takes a raw sample v when low <= v < high. Speed limits are in km/h.
namespace zorvan {

struct FilterLimits
{
    std::int32_t heartRateLow = 80;
    std::int32_t heartRateHigh = 220;
    std::int32_t speedLow = 5;
    std::int32_t speedHigh = 80;
    std::int32_t cadenceLow = 20;
    std::int32_t cadenceHigh = 150;

    bool operator==(const FilterLimits &o) const
    {
        return heartRateLow == o.heartRateLow && heartRateHigh == o.heartRateHigh && speedLow == o.speedLow
               && speedHigh == o.speedHigh && cadenceLow == o.cadenceLow && cadenceHigh == o.cadenceHigh;
    }
    bool operator!=(const FilterLimits &o) const { return !(*this == o); }
};

} // namespace zorvan
