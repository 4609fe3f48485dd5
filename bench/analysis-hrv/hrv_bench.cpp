// Heart-rate variability of a 24-hour beat-to-beat recording (about 100,000
// beats): marking the artefacts and computing every figure of the whole
// recording, and the figures of a zoomed stretch as the chart's zoom changes.
#include "analysis/artefacts.h"
#include "analysis/dfa.h"
#include "analysis/hrv.h"
#include "analysis/hrvcsv.h"

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

Recording recordingOfDays(int days)
{
    Recording r;
    std::mt19937 random(17);
    std::normal_distribution<double> noise(0.0, 15.0);
    double t = 1.0;
    while (t < days * 24 * 3600.0) {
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

Recording dayRecording() { return recordingOfDays(1); }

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

// Marking and every figure of 1 and 10 days (about 100,000 and 1,000,000
// beats): the time should grow with the beats, no faster.
void BM_HrvFiguresOfDays(benchmark::State &state)
{
    const Recording r = recordingOfDays(int(state.range(0)));
    for (auto _ : state) {
        // The program moves the beats in; the copy made here is not timed.
        state.PauseTiming();
        std::vector<double> intervals = r.intervals, times = r.times;
        state.ResumeTiming();
        const HrvSeries series(std::move(intervals), std::move(times));
        const HrvFigures f = computeHrv(series, r.times.front(), r.times.back());
        benchmark::DoNotOptimize(f.spectrum->lf);
    }
    state.counters["beats"] = double(r.intervals.size());
}
BENCHMARK(BM_HrvFiguresOfDays)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The figures alone, the artefacts marked once beforehand, as when the chart's
// zoom changes.
void BM_HrvFiguresOnlyOfDays(benchmark::State &state)
{
    const Recording r = recordingOfDays(int(state.range(0)));
    const HrvSeries series(r.intervals, r.times);
    for (auto _ : state) {
        const HrvFigures f = computeHrv(series, r.times.front(), r.times.back());
        benchmark::DoNotOptimize(f.spectrum->lf);
    }
    state.counters["beats"] = double(r.intervals.size());
}
BENCHMARK(BM_HrvFiguresOnlyOfDays)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The CSV text of a day's figures, beats and α1 windows, all found
// beforehand: the formatting alone.
void BM_HrvCsvOfADay(benchmark::State &state)
{
    const Recording r = dayRecording();
    const HrvSeries series(r.intervals, r.times);
    const HrvFigures f = computeHrv(series, r.times.front(), r.times.back());
    const std::vector<Alpha1Window> windows = alpha1Windows(series);
    const Alpha1Thresholds thresholds = alpha1Thresholds(windows);
    for (auto _ : state) {
        const QByteArray csv = hrvCsv(series, f, windows, thresholds);
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["beats"] = double(r.intervals.size());
    state.counters["windows"] = double(windows.size());
}
BENCHMARK(BM_HrvCsvOfADay)->Unit(benchmark::kMillisecond);

// The same with the α1 windows found on the way, as the export runs it.
void BM_HrvCsvWithAlpha1OfADay(benchmark::State &state)
{
    const Recording r = dayRecording();
    const HrvSeries series(r.intervals, r.times);
    const HrvFigures f = computeHrv(series, r.times.front(), r.times.back());
    for (auto _ : state) {
        const QByteArray csv = hrvCsv(series, f);
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["beats"] = double(r.intervals.size());
}
BENCHMARK(BM_HrvCsvWithAlpha1OfADay)->Unit(benchmark::kMillisecond);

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

// A 4-hour ride at about 150 beats a minute: 36,000 beats, α1 of the last 120 s
// every 5 s (2,880 windows).
void BM_Alpha1FourHourRide(benchmark::State &state)
{
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0.0, 6.0);
    std::vector<double> rr, times;
    double t = 0.0;
    while (rr.size() < 36000) {
        const double v = 400.0 + 10.0 * std::sin(double(rr.size()) / 7.0) + noise(random);
        t += v / 1000.0;
        rr.push_back(v);
        times.push_back(t);
    }
    const std::vector<bool> corrected(rr.size(), false);
    for (auto _ : state) {
        const std::vector<Alpha1Window> w = alpha1Windows(rr, times, corrected);
        benchmark::DoNotOptimize(w.data());
        state.counters["windows"] = double(w.size());
    }
}
BENCHMARK(BM_Alpha1FourHourRide)->Unit(benchmark::kMillisecond);

// The automatic artefact finding and the spline correction of a day's beats.
void BM_AutomaticCorrectionOfADay(benchmark::State &state)
{
    const Recording r = dayRecording();
    for (auto _ : state) {
        const ArtefactDetection d = detectAutomaticArtefacts(r.intervals);
        const std::vector<double> fixed = correctedIntervals(r.intervals, r.times, d);
        benchmark::DoNotOptimize(fixed.data());
        state.counters["found"] = double(d.found);
    }
    state.counters["beats"] = double(r.intervals.size());
}
BENCHMARK(BM_AutomaticCorrectionOfADay)->Unit(benchmark::kMillisecond);

// The yardstick for the two above: sorting the same day's intervals once.
void BM_YardstickSortADay(benchmark::State &state)
{
    const Recording r = dayRecording();
    for (auto _ : state) {
        std::vector<double> v = r.intervals;
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(BM_YardstickSortADay)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvan

int main(int argc, char **argv) { return zorvan::runBenchmarks(argc, argv); }
