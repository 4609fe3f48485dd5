// Heart-rate variability of a 24-hour beat-to-beat recording (about 100,000
// beats): marking the artefacts and computing every figure of the whole
// recording, and the figures of a zoomed stretch as the chart's zoom changes.
#include "analysis/hrv.h"

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace zorvan {
namespace {

// Intervals around 860 ms with slow drift, breathing and Mayer waves, noise and
// an artefact every 2,000 beats; beat times from 1 s on.
struct Recording
{
    std::vector<double> intervals;
    std::vector<double> times;
};

Recording dayRecording()
{
    Recording r;
    std::mt19937 random(17);
    std::normal_distribution<double> noise(0.0, 15.0);
    double t = 1.0;
    while (t < 24 * 3600.0) {
        double v = 860.0 + 120.0 * std::sin(2 * M_PI * t / 7200.0) + 40.0 * std::sin(2 * M_PI * 0.1 * t)
                   + 25.0 * std::sin(2 * M_PI * 0.25 * t) + noise(random);
        if (r.intervals.size() % 2000 == 1999)
            v *= 1.6;
        t += v / 1000.0;
        r.intervals.push_back(v);
        r.times.push_back(t);
    }
    return r;
}

void BM_HrvWholeDay(benchmark::State &state)
{
    const Recording r = dayRecording();
    for (auto _ : state) {
        const HrvSeries series(r.intervals, r.times);
        const HrvFigures f = computeHrv(series, r.times.front(), r.times.back());
        benchmark::DoNotOptimize(f.spectrum->lf);
    }
    state.counters["beats"] = double(r.intervals.size());
}
BENCHMARK(BM_HrvWholeDay)->Unit(benchmark::kMillisecond);

// Only the stretch is computed again; the artefacts are marked once per file.
void BM_HrvZoomedStretch(benchmark::State &state)
{
    const Recording r = dayRecording();
    const HrvSeries series(r.intervals, r.times);
    const double width = double(state.range(0));
    double from = 3600.0;
    for (auto _ : state) {
        const HrvFigures f = computeHrv(series, from, from + width);
        benchmark::DoNotOptimize(f.meanNn);
        from = from > 70000.0 ? 3600.0 : from + 37.0;
    }
}
BENCHMARK(BM_HrvZoomedStretch)->Arg(600)->Arg(3 * 3600)->Arg(24 * 3600)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvan

int main(int argc, char **argv) { return zorvan::runBenchmarks(argc, argv); }
