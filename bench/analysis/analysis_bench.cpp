// Speed and memory of the window-free cores on large workouts. Every figure is
// also given as a multiple of a vectorised newline count (a memchr loop) over
// the same text, timed in the same run ("x_newlines"), the yardstick of
// reading the text at all.
#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/splits.h"
#include "base/textcodec.h"
#include "base/textlines.h"
#include "formats/hrm/header.h"
#include "formats/hrm/workoutfile.h"

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <new>

#include <sys/resource.h>

// Counts heap allocations, to show that no work is done per line on the heap.
static std::atomic<long long> g_allocations{0};
void *operator new(std::size_t size)
{
    ++g_allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace zorvan {
namespace {

using Clock = std::chrono::steady_clock;

// Minor page faults of the process so far: each is a fresh page the kernel
// had to hand out, a few microseconds apiece.
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A workout of `samples` lines of heart rate, speed and cadence at 1 s, with an
// optional lap section of `laps` five-row records, CR LF line ends.
QString workout(int samples, int laps = 0)
{
    QString text;
    text.reserve(qsizetype(samples) * 13 + laps * 80 + 400);
    text += u"[Params]\r\nDate=01-01-25\r\nStartTime=06:00:00\r\nLength=24:00:00\r\nInterval=5\r\n"
            u"Upper3=200\r\nLower3=166\r\nUpper2=165\r\nLower2=146\r\nUpper1=145\r\nLower1=100\r\n"
            u"[Note]\r\nBenchmark\r\n";
    if (laps > 0) {
        text += u"[IntTimes]\r\n";
        for (int i = 1; i <= laps; ++i) {
            const int s = i * 60;
            text += QString::asprintf("%d:%02d:%02d.5\t150\t120\t140\t170\r\n", s / 3600 % 24, s / 60 % 60, s % 60);
            text += u"0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t"_qs + QString::number(3 + i % 5)
                    + u"\r\n0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\t0\r\n"_qs;
        }
        text += u"[IntNotes]\r\n";
    }
    text += u"[HRData]\r\n";
    unsigned seed = 12345;
    for (int i = 0; i < samples; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int hr = 110 + int(seed >> 16) % 70;
        const int speed = 200 + int(seed >> 8) % 150;
        const int cadence = 75 + int(seed >> 20) % 25;
        text += QString::number(hr) + u'\t' + QString::number(speed) + u'\t' + QString::number(cadence) + u"\r\n"_qs;
    }
    return text;
}

// A device recording of `samples` one-second lines of six columns: heart rate,
// speed, cadence, altitude, power and power balance (SMode 111111000).
QString deviceWorkout(int samples)
{
    QString text;
    text.reserve(qsizetype(samples) * 24 + 400);
    text += u"[Params]\r\nVersion=106\r\nMonitor=1\r\nSMode=111111000\r\nDate=20250101\r\n"
            u"StartTime=06:00:00.0\r\nLength=24:00:00.0\r\nInterval=1\r\nUpper1=145\r\nLower1=100\r\n"
            u"[Note]\r\nBenchmark\r\n[HRData]\r\n";
    unsigned seed = 12345;
    for (int i = 0; i < samples; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int hr = 110 + int(seed >> 16) % 70;
        const int speed = 200 + int(seed >> 8) % 150;
        const int cadence = 75 + int(seed >> 20) % 25;
        const int altitude = 300 + int(seed >> 12) % 200;
        const int power = 150 + int(seed >> 4) % 200;
        text += QString::number(hr) + u'\t' + QString::number(speed) + u'\t' + QString::number(cadence) + u'\t'
                + QString::number(altitude) + u'\t' + QString::number(power) + u"\t50\r\n"_qs;
    }
    return text;
}

const QString &device1m()
{
    static const QString t = deviceWorkout(1'000'000);
    return t;
}

const QString &device86k()
{
    static const QString t = deviceWorkout(86'400);
    return t;
}

const QString &text86k()
{
    static const QString t = workout(86'400);
    return t;
}
const QString &text1m()
{
    static const QString t = workout(1'000'000);
    return t;
}
const QString &text500Laps()
{
    static const QString t = workout(86'400, 500);
    return t;
}

// Line feeds found by the C library's vectorised memchr over the text's
// bytes; in the ASCII text of a workout each is the low byte of a '\n'.
qsizetype countNewlines(const QString &text)
{
    const char *p = reinterpret_cast<const char *>(text.constData());
    const char *end = p + text.size() * qsizetype(sizeof(char16_t));
    qsizetype count = 0;
    while ((p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)))) != nullptr) {
        ++count;
        ++p;
    }
    return count;
}

// Best time of a plain newline count over text, in seconds.
double newlineSeconds(const QString &text)
{
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(countNewlines(text));
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return best;
}

// Runs body once per iteration with manual timing. Reports the best iteration
// as a multiple of the best newline count ("x_newlines": both taken at their
// best, so that load from other processes distorts the ratio least) and the
// mean one too ("x_newlines_mean").
template <typename Body>
void timed(benchmark::State &state, const QString &text, Body body)
{
    const double yardstick = newlineSeconds(text);
    double total = 0;
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        body();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(s);
        total += s;
        best = std::min(best, s);
    }
    state.counters["x_newlines"] = best / std::min(yardstick, newlineSeconds(text));
    state.counters["x_newlines_mean"] = total / double(state.iterations()) / yardstick;
    state.counters["best_us"] = best * 1e6;
    state.counters["newline_us"] = yardstick * 1e6;
}

void NewlineCount(benchmark::State &state, const QString *text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(countNewlines(*text));
}

// The layout of the text as its header gives it.
CurveSettings settingsFor(const TextLines &cut)
{
    CurveSettings settings;
    const RecordingHeader header = readHeader(cut);
    settings.layout = header.layout;
    settings.Interval = 1;
    settings.Lower1 = 100, settings.Upper1 = 145, settings.Lower2 = 146;
    settings.Upper2 = 165, settings.Lower3 = 166, settings.Upper3 = 200;
    return settings;
}

void BuildCurvesWithLineCutting(benchmark::State &state, const QString *text)
{
    const CurveSettings settings = settingsFor(TextLines(text->left(400)));
    long long allocations = 0;
    std::size_t bytes = 0;
    qsizetype lines = 0;
    long faults = 0;
    long runs = 0;
    timed(state, *text, [&] {
        const long long before = g_allocations;
        const long faultsBefore = pageFaults();
        {
            const TextLines cut(*text);
            const CurveResult r = BuildCurves(cut, settings);
            allocations = g_allocations - before;
            bytes = cut.tableBytes() + r.memoryBytes();
            lines = cut.size();
            benchmark::DoNotOptimize(r.PointCount);
        }
        faults += pageFaults() - faultsBefore;
        ++runs;
    });
    state.counters["allocations"] = double(allocations);
    state.counters["page_faults"] = double(faults) / double(runs);
    state.counters["bytes_per_sample"] = double(bytes) / double(lines);
}

// As the window rebuilds: the line table and the curves reuse the storage of
// the previous run, so no fresh memory is touched.
void BuildCurvesRecycled(benchmark::State &state, const QString *text)
{
    const CurveSettings settings = settingsFor(TextLines(text->left(400)));
    TextLines cut;
    CurveResult r;
    long long allocations = 0;
    timed(state, *text, [&] {
        const long long before = g_allocations;
        cut.assign(*text);
        r = BuildCurves(cut, settings, std::move(r));
        allocations = g_allocations - before;
        benchmark::DoNotOptimize(r.PointCount);
    });
    state.counters["allocations"] = double(allocations);
}

void LineCutting(benchmark::State &state, const QString *text)
{
    timed(state, *text, [&] {
        const TextLines cut(*text);
        benchmark::DoNotOptimize(cut.size());
    });
}

void BuildCurvesOnly(benchmark::State &state, const QString *text)
{
    const TextLines cut(*text);
    const CurveSettings settings = settingsFor(cut);
    timed(state, *text, [&] {
        const CurveResult r = BuildCurves(cut, settings);
        benchmark::DoNotOptimize(r.PointCount);
    });
}

void ReadSplits500Laps(benchmark::State &state)
{
    const TextLines lines(text500Laps());
    timed(state, text500Laps(), [&] {
        const SplitResult r = ReadSplits(lines);
        benchmark::DoNotOptimize(r.totalKm);
    });
}

// The workout `text` as a file on disk (its characters are all ASCII, so a
// byte each), written once per run.
QString fileOf(const QString *text)
{
    static QTemporaryDir folder;
    static std::map<const QString *, QString> made;
    if (auto it = made.find(text); it != made.end())
        return it->second;
    const QString path = folder.filePath(QStringLiteral("w%1.hrm").arg(made.size()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text->toLatin1()) != text->size())
        return {};
    return made[text] = path;
}

// Newlines counted by memchr over the bytes of a file already in memory.
qsizetype countNewlines(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    qsizetype count = 0;
    while ((p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)))) != nullptr) {
        ++count;
        ++p;
    }
    return count;
}

double newlineSeconds(const QByteArray &bytes)
{
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(countNewlines(bytes));
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return best;
}

// As a file is opened, from its name to the curves: read (from the page
// cache), the header recognised, the text decoded and cut into lines, the
// curves built. The yardstick is a memchr newline count over the file's
// bytes, in this run; page_faults are those of one open.
template <typename Open>
void fileToCurves(benchmark::State &state, const QString *text, Open open)
{
    const QString path = fileOf(text);
    const QByteArray fileBytes = readWorkoutFile(path).bytes;
    if (fileBytes.isEmpty()) {
        state.SkipWithError("the workout file could not be written");
        return;
    }
    const double yardstick = newlineSeconds(fileBytes);
    CurveSettings settings = settingsFor(TextLines(text->left(400)));
    double best = 1e9;
    double total = 0;
    long faults = 0;
    for (auto _ : state) {
        const long faultsBefore = pageFaults();
        const auto t0 = Clock::now();
        open(path, settings);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        faults += pageFaults() - faultsBefore;
        state.SetIterationTime(s);
        total += s;
        best = std::min(best, s);
    }
    const double newline = std::min(yardstick, newlineSeconds(fileBytes));
    state.counters["x_newlines"] = best / newline;
    state.counters["x_newlines_mean"] = total / double(state.iterations()) / newline;
    state.counters["best_us"] = best * 1e6;
    state.counters["newline_us"] = newline * 1e6;
    state.counters["page_faults"] = double(faults) / double(state.iterations());
}

void FileToCurves(benchmark::State &state, const QString *text)
{
    fileToCurves(state, text, [](const QString &path, CurveSettings &settings) {
        ReadResult read = readWorkoutFile(path);
        const TextLines lines(decode8Bit(withoutByteOrderMark(std::exchange(read.bytes, QByteArray()))));
        settings.layout = readHeader(lines).layout;
        const CurveResult r = BuildCurves(lines, settings);
        benchmark::DoNotOptimize(r.PointCount);
    });
}

// The same straight from the bytes, as the exports read a file: no UTF-16
// text, the header's lines alone decoded.
void FileToCurvesFromBytes(benchmark::State &state, const QString *text)
{
    fileToCurves(state, text, [](const QString &path, CurveSettings &settings) {
        ReadResult read = readWorkoutFile(path);
        const qsizetype mark = startsWithByteOrderMark(read.bytes) ? Utf8ByteOrderMark.size() : 0;
        const ByteLines lines(std::exchange(read.bytes, QByteArray()), mark);
        settings.layout = readHeader(lines).layout;
        const CurveResult r = BuildCurves(lines, settings);
        benchmark::DoNotOptimize(r.PointCount);
    });
}

// The steps of FileToCurvesFromBytes one by one, against the same
// yardstick: the read alone, the cutting of the bytes read, the curves built
// from bytes already cut.
void FileRead(benchmark::State &state, const QString *text)
{
    fileToCurves(state, text, [](const QString &path, CurveSettings &) {
        benchmark::DoNotOptimize(readWorkoutFile(path).bytes.size());
    });
}

void ByteLineCutting(benchmark::State &state, const QString *text)
{
    const QByteArray bytes = readWorkoutFile(fileOf(text)).bytes;
    fileToCurves(state, text, [&bytes](const QString &, CurveSettings &) {
        const ByteLines lines(bytes);
        benchmark::DoNotOptimize(lines.size());
    });
}

void BuildCurvesFromBytes(benchmark::State &state, const QString *text)
{
    const ByteLines lines(readWorkoutFile(fileOf(text)).bytes);
    fileToCurves(state, text, [&lines](const QString &, CurveSettings &settings) {
        settings.layout = readHeader(lines).layout;
        const CurveResult r = BuildCurves(lines, settings);
        benchmark::DoNotOptimize(r.PointCount);
    });
}

// The decoding alone, against the same yardstick; its plain twin (the
// character loop) beside it.
void decodeFile(benchmark::State &state, const QString *text, QString (*decode)(QByteArrayView))
{
    const QByteArray fileBytes = readWorkoutFile(fileOf(text)).bytes;
    const double yardstick = newlineSeconds(fileBytes);
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(decode(fileBytes).size());
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(s);
        best = std::min(best, s);
    }
    state.counters["x_newlines"] = best / std::min(yardstick, newlineSeconds(fileBytes));
}

void DecodeFile(benchmark::State &state, const QString *text)
{
    decodeFile(state, text, decode8Bit);
}
void DecodeFilePlain(benchmark::State &state, const QString *text)
{
    decodeFile(state, text, decode8BitPlain);
}

SelectionInput wholeRange(const TextLines &lines)
{
    SelectionInput in;
    in.SampleStartLine = std::int32_t(lines.text().indexOf(u"[HRData]") >= 0 ? 14 : 0);
    in.ScanEndLine = std::int32_t(lines.size());
    in.Interval = 1;
    in.bottomMin = 0;
    in.bottomMax = double(lines.size()) / 86400.0;
    return in;
}

void SelectionAveragingWholeRange(benchmark::State &state)
{
    const TextLines lines(text1m());
    const SelectionInput in = wholeRange(lines);
    timed(state, text1m(), [&] { benchmark::DoNotOptimize(averageSelection(lines, in).heartRate); });
}

} // namespace
} // namespace zorvan

using namespace zorvan;
BENCHMARK_CAPTURE(NewlineCount, 86k, &text86k())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewlineCount, 1M, &text1m())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesWithLineCutting, 86k, &text86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesWithLineCutting, 1M, &text1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCurvesRecycled, 86k, &text86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesRecycled, 1M, &text1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineCutting, 86k, &text86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesOnly, 86k, &text86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewlineCount, device86k, &device86k())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesWithLineCutting, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesRecycled, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesOnly, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LineCutting, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FileToCurves, 86k, &text86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FileToCurves, 1M, &text1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileToCurves, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FileToCurves, device1M, &device1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileToCurvesFromBytes, 86k, &text86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FileToCurvesFromBytes, 1M, &text1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileToCurvesFromBytes, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FileToCurvesFromBytes, device1M, &device1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileRead, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FileRead, device1M, &device1m())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ByteLineCutting, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ByteLineCutting, device1M, &device1m())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesFromBytes, device86k, &device86k())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildCurvesFromBytes, device1M, &device1m())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeFile, 1M, &text1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFilePlain, 1M, &text1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFile, device1M, &device1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeFilePlain, device1M, &device1m())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSplits500Laps)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionAveragingWholeRange)->UseManualTime()->Unit(benchmark::kMillisecond);
int main(int argc, char **argv) { return zorvan::runBenchmarks(argc, argv); }
