// What the "Selection" box costs on a workout of 1,000,000 sample lines of
// heart rate, speed and cadence: a refresh with the text unchanged, the first
// refresh after a typed character or a new line (the change notice included),
// a change of the filter limits, and the parse after a rebuild.
#include "analysis/selectioncache.h"
#include "base/textlines.h"

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace zorvan {
namespace {

constexpr int kSamples = 1'000'000;
constexpr int kHeaderLines = 3; // [Params], Interval=1, [HRData]
constexpr std::int32_t kStart = kHeaderLines;
constexpr std::int32_t kEnd = kHeaderLines + kSamples - 1;
constexpr double kDay = 1.0;
constexpr double kSpan = kSamples / 86400.0; // the recording's length at 1 s, day fractions

QString sampleLine(unsigned k)
{
    const unsigned seed = k * 2654435761u;
    return QString::number(110 + (seed >> 16) % 70) + u'\t' + QString::number(200 + (seed >> 8) % 150) +
           u'\t' + QString::number(75 + (seed >> 20) % 25);
}

const TextLines &workout()
{
    static const TextLines lines = [] {
        QString text = u"[Params]\r\nInterval=1\r\n[HRData]\r\n"_qs;
        text.reserve(qsizetype(kSamples) * 13 + 64);
        for (int k = 0; k < kSamples; ++k)
            text += sampleLine(unsigned(k)) + u"\r\n"_qs;
        return TextLines(text);
    }();
    return lines;
}

SelectionCache &builtCache()
{
    static SelectionCache cache;
    static const bool built = (cache.reset(workout(), kStart, kEnd), true);
    (void)built;
    return cache;
}

// The current text of a line as the editor would give it: the workout's line,
// or `typed` for the line being edited.
struct Reader
{
    std::int64_t edited = -1;
    QString typed;
    QString operator()(std::int64_t i) const
    {
        return i == edited ? typed : workout().line(qsizetype(i)).toString();
    }
};

// Refresh over the visible range [from, to) given as fractions of the recording.
void RefreshUnchanged(benchmark::State &state, double from, double to)
{
    SelectionCache &cache = builtCache();
    const FilterLimits limits;
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.average(1, 0, from * kSpan, to * kSpan, limits));
}
BENCHMARK_CAPTURE(RefreshUnchanged, Whole, -0.01, 1.01)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RefreshUnchanged, FirstTenth, 0.0, 0.1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RefreshUnchanged, MiddleHundredth, 0.5, 0.51)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RefreshUnchanged, OneMinute, 0.3, 0.3 + 60.0 / kSamples)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RefreshUnchanged, PastTheEnd, 1.5, 2.0)->Unit(benchmark::kMicrosecond);

// Panning: every move shifts the visible tenth a little.
void RefreshWhilePanning(benchmark::State &state)
{
    SelectionCache &cache = builtCache();
    const FilterLimits limits;
    double from = 0.2;
    for (auto _ : state) {
        from = from > 0.8 ? 0.2 : from + 0.0007;
        benchmark::DoNotOptimize(cache.average(1, 0, from * kSpan, (from + 0.1) * kSpan, limits));
    }
}
BENCHMARK(RefreshWhilePanning)->Unit(benchmark::kMicrosecond);

// A character typed into a line in the middle, then the refresh.
void FirstRefreshAfterTypingInTheMiddle(benchmark::State &state)
{
    SelectionCache &cache = builtCache();
    const FilterLimits limits;
    Reader reader;
    reader.edited = kStart + kSamples / 2;
    const QString original = workout().line(qsizetype(reader.edited)).toString();
    std::uint64_t revision = 0;
    for (auto _ : state) {
        reader.typed = revision % 2 ? original : original + u'1';
        cache.linesChanged(reader.edited, 1, 1, reader, ++revision);
        benchmark::DoNotOptimize(cache.average(1, 0, 0.1 * kSpan, 0.9 * kSpan, limits));
    }
}
BENCHMARK(FirstRefreshAfterTypingInTheMiddle)->Unit(benchmark::kMicrosecond);

// Enter pressed inside a line near the top (one line becomes two, every later
// sample moves down a line), then the refresh; every other run joins them again.
void FirstRefreshAfterNewLineNearTheTop(benchmark::State &state)
{
    SelectionCache &cache = builtCache();
    const FilterLimits limits;
    Reader reader;
    const std::int64_t line = kStart + 10;
    std::uint64_t revision = 0;
    for (auto _ : state) {
        if (revision % 2 == 0)
            cache.linesChanged(line, 1, 2, reader, ++revision);
        else
            cache.linesChanged(line, 2, 1, reader, ++revision);
        benchmark::DoNotOptimize(cache.average(1, 0, 0.1 * kSpan, 0.9 * kSpan, limits));
    }
    // Leave the cache as the text stands for the benchmarks after this one.
    if (revision % 2)
        cache.linesChanged(line, 2, 1, reader, ++revision);
}
BENCHMARK(FirstRefreshAfterNewLineNearTheTop)->Unit(benchmark::kMicrosecond);

// A filter field changed: the sums are made again without parsing.
void RefreshAfterLimitsChange(benchmark::State &state)
{
    SelectionCache &cache = builtCache();
    FilterLimits a, b;
    b.heartRateLow = 120;
    b.speedHigh = 30;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(cache.average(1, 0, 0.1 * kSpan, 0.9 * kSpan, flip ? b : a));
    }
}
BENCHMARK(RefreshAfterLimitsChange)->Unit(benchmark::kMillisecond);

// The parse after a rebuild, and the cache's memory.
void ResetAfterRebuild(benchmark::State &state)
{
    SelectionCache cache;
    for (auto _ : state) {
        cache.reset(workout(), kStart, kEnd);
        benchmark::DoNotOptimize(cache.average(1, 0, 0, kDay, {}));
    }
    state.counters["bytes_per_line"] = double(cache.memoryBytes()) / kSamples;
}
BENCHMARK(ResetAfterRebuild)->Unit(benchmark::kMillisecond);

// An R-R recording of a whole day's beats (about 110,000, 600 to 1000 ms
// apart): a refresh over a middle stretch, the text unchanged.
void RefreshBeatToBeat(benchmark::State &state)
{
    static const TextLines beats = [] {
        QString text = u"[HRData]\r\n"_qs;
        for (unsigned k = 0; k < 110'000; ++k)
            text += QString::number(600 + (k * 2654435761u >> 16) % 400) + u"\r\n"_qs;
        return TextLines(text);
    }();
    SampleLayout layout;
    layout.kind = RecordingKind::Device;
    layout.fields = {0, SampleLayout::kAbsent, SampleLayout::kAbsent, SampleLayout::kAbsent,
                     SampleLayout::kAbsent};
    layout.intervalSeconds = 1;
    layout.beatToBeat = true;
    SelectionCache cache;
    cache.reset(beats, 1, std::int32_t(beats.size()) - 1, 0, layout);
    const FilterLimits limits;
    double from = 0.4;
    for (auto _ : state) {
        from = from > 0.6 ? 0.4 : from + 0.001; // panning
        benchmark::DoNotOptimize(cache.average(238, 0, from, from + 0.1, limits));
    }
}
BENCHMARK(RefreshBeatToBeat)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvan

int main(int argc, char **argv) { return zorvan::runBenchmarks(argc, argv); }
