#include "chart/ticks.h"

#include <array>
#include <cmath>

namespace zorvan {

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr size_t MaxTicks = 1000;

// Step candidates in seconds for time axes: each divides the next unit evenly.
constexpr std::array<double, 19> TimeSteps = {1,    2,    5,    10,    15,    30,    60,    120,   300,  600,
                                              900,  1800, 3600, 7200,  10800, 21600, 43200, 86400, 172800};

double niceNumberStep(double wanted)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * magnitude >= wanted * (1 - 1e-9))
            return factor * magnitude;
    }
    return 10 * magnitude;
}

double niceTimeStep(double wantedDays)
{
    const double wantedSeconds = wantedDays * SecondsPerDay;
    for (double s : TimeSteps) {
        if (s >= wantedSeconds * (1 - 1e-9))
            return s / SecondsPerDay;
    }
    return std::ceil(wantedSeconds / 86400.0) * 86400.0 / SecondsPerDay;
}

} // namespace

TickSet computeTicks(const TickRequest &request)
{
    TickSet ticks;
    const double span = request.maximum - request.minimum;
    if (!(span > 0) || !std::isfinite(span) || !(request.pixelLength > 0))
        return ticks;
    const double labels = std::max(1.0, request.pixelLength / std::max(1.0, request.minimumSpacing));
    double wanted = std::max(span / labels, request.increment);
    if (request.dateTime)
        wanted = std::max(wanted, 1.0 / SecondsPerDay);
    double step = request.dateTime ? niceTimeStep(wanted) : niceNumberStep(wanted);
    // Very wide ranges with a tiny increment could still ask for too many ticks.
    while (span / step > static_cast<double>(MaxTicks))
        step *= 2;
    ticks.step = step;

    // Counted loops: near huge values adding a step may not change a double at all.
    const double first = std::ceil(request.minimum / step - 1e-9) * step;
    const double steps = std::max(0.0, (request.maximum - first) / step + 1e-9);
    const size_t count = first > request.maximum + step * 1e-9 ? 0 : std::min(MaxTicks, static_cast<size_t>(steps) + 1);
    for (size_t k = 0; k < count; ++k) {
        const double v = first + static_cast<double>(k) * step;
        ticks.major.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    }
    if (request.minorCount > 0) {
        const double minorStep = step / (request.minorCount + 1);
        for (size_t k = 0; k <= count; ++k) {
            const double base = first + (static_cast<double>(k) - 1) * step;
            for (int i = 1; i <= request.minorCount; ++i) {
                const double v = base + i * minorStep;
                if (v >= request.minimum && v <= request.maximum)
                    ticks.minor.push_back(v);
            }
        }
    }
    return ticks;
}

} // namespace zorvan
