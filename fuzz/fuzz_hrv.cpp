// The heart-rate variability figures of arbitrary beat series and stretches:
// whatever the intervals and times, the figures are computed without a fault and
// every variability figure is finite and not negative.
#include "analysis/hrv.h"
#include "analysis/hrvcsv.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void check(const std::optional<double> &value)
{
    if (value && !(std::isfinite(*value) && *value >= 0.0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    // Two bytes a beat: the interval in ms (1 .. 65535); times rise by it, as the reader gives them.
    std::uint16_t bounds[2];
    std::memcpy(bounds, data, 4);
    std::vector<double> intervals, times;
    double t = 0.0;
    for (std::size_t i = 4; i + 1 < size; i += 2) {
        std::uint16_t v;
        std::memcpy(&v, data + i, 2);
        if (v == 0)
            continue;
        t += v / 1000.0;
        intervals.push_back(v);
        times.push_back(t);
    }
    const zorvan::HrvSeries series(intervals, times);
    const double from = t * bounds[0] / 65535.0;
    const double to = t * bounds[1] / 65535.0;
    const zorvan::HrvFigures f = zorvan::computeHrv(series, from, to);
    for (const auto &value : {f.meanNn, f.meanHeartRate, f.sdnn, f.rmssd, f.pnn50, f.sd1, f.sd2})
        check(value);
    if (f.spectrum) {
        check(f.spectrum->lf);
        check(f.spectrum->hf);
        check(f.spectrum->lfHf);
    }
    if (f.artefacts > f.beats || zorvan::poincarePoints(series, from, to).size() > f.beats)
        std::abort();
    (void)zorvan::hrvCsv(series, f);
    return 0;
}
