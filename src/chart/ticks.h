#pragma once

// Axis ticks and their labels. The ticker picks a "nice" step (1, 2, 5 times a power of ten
// for numbers; whole seconds, minutes or hours for day fractions, never below one second)
// that keeps labels at least a given number of pixels apart and is not below the axis's own
// increment. The labels themselves are written by the number and time formatters of format/.

#include <vector>

namespace zorvan {

struct TickSet
{
    double step = 0;
    std::vector<double> major; // values inside [minimum, maximum]
    std::vector<double> minor;
};

struct TickRequest
{
    double minimum = 0;
    double maximum = 1;
    double pixelLength = 100;  // length of the axis on the device
    double minimumSpacing = 40; // smallest distance between two labels, same units
    double increment = 0;      // smallest step allowed, 0 = any
    bool dateTime = false;     // values are day fractions
    int minorCount = 0;        // minor ticks between two major ones
};

TickSet computeTicks(const TickRequest &request);

} // namespace zorvan
