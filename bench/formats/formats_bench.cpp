// What reading workout files costs: the 4-hour ride of the shared workouts
// (8,235 records with smart recording) decoded and summed up, and a FIT file
// of 14 hours at one record a second (about 3 MB, made by the test support's
// writer) decoded, beside two plain passes over the same bytes as the
// yardstick: memchr counting the rarest byte value of the file, and the
// file CRC. And the whole way from a FIT file to the workout the window shows.
#include "formats/activityread.h"
#include "formats/activitysummary.h"
#include "formats/fit/fitcrc.h"
#include "formats/workoutreader.h"
#include "workout/workoutbuild.h"

#include "support/fitfixtures.h"

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>

#include <cstring>

namespace zorvan {
namespace {

using testing_support::FitWriter;
namespace fit = testing_support::fit;

const QByteArray &sharedRide()
{
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(ZORVAN_WORKOUT_DATA "/ssaring_st-exerciseviewer_misc_testdata_garmin-fit_2010-07-04-06-07-36.fit"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

// 14 hours of a ride at 1 s (fitfixtures.h).
const QByteArray &longRide()
{
    static const QByteArray bytes = testing_support::fourteenHourRide();
    return bytes;
}

void setBytes(benchmark::State &state, const QByteArray &bytes)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
    state.counters["bytes"] = double(bytes.size());
}

void DecodeAndSummarizeSharedRide(benchmark::State &state)
{
    const QByteArray &bytes = sharedRide();
    if (bytes.isEmpty()) {
        state.SkipWithError("the shared workouts are absent (../shared/testdata/workouts): skipped");
        return;
    }
    for (auto _ : state) {
        const ActivityRead read = readActivity(bytes);
        benchmark::DoNotOptimize(summarize(read.activity).averageHeartRate);
    }
    state.counters["records"] = double(readActivity(bytes).activity.records.size());
    setBytes(state, bytes);
}

void DecodeLongRide(benchmark::State &state)
{
    const QByteArray &bytes = longRide();
    for (auto _ : state)
        benchmark::DoNotOptimize(readActivity(bytes).activity.records.size());
    state.counters["records"] = double(readActivity(bytes).activity.records.size());
    setBytes(state, bytes);
}

void DecodeAndSummarizeLongRide(benchmark::State &state)
{
    const QByteArray &bytes = longRide();
    for (auto _ : state)
        benchmark::DoNotOptimize(summarize(readActivity(bytes).activity).distance);
    setBytes(state, bytes);
}

// The byte value that occurs least often in `bytes`.
char rarestByte(const QByteArray &bytes)
{
    std::size_t counts[256] = {};
    for (const char c : bytes)
        ++counts[std::uint8_t(c)];
    int rarest = 0;
    for (int b = 1; b < 256; ++b)
        rarest = counts[b] < counts[rarest] ? b : rarest;
    return char(rarest);
}

template <const QByteArray &(*bytesOf)()>
void YardstickMemchr(benchmark::State &state)
{
    const QByteArray &bytes = bytesOf();
    const char wanted = rarestByte(bytes);
    std::size_t found = 0;
    for (auto _ : state) {
        const char *at = bytes.constData();
        const char *end = at + bytes.size();
        benchmark::DoNotOptimize(at);
        found = 0;
        while ((at = static_cast<const char *>(std::memchr(at, wanted, std::size_t(end - at)))) != nullptr) {
            ++found;
            ++at;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
    setBytes(state, bytes);
}

template <const QByteArray &(*bytesOf)()>
void YardstickCrc(benchmark::State &state)
{
    const QByteArray &bytes = bytesOf();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            fitCrc(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())));
    setBytes(state, bytes);
}

// The whole way from the file's bytes to what the window and the exports
// show: the reader picked by content, the activity made the text of a device
// recording at one line a second, and the workout built from it (curves,
// Selection averages, zones, bands, laps, the chart).
template <const QByteArray &(*bytesOf)()>
void FileToWorkout(benchmark::State &state)
{
    const QByteArray &bytes = bytesOf();
    if (bytes.isEmpty()) {
        state.SkipWithError("the shared workouts are not beside the project");
        return;
    }
    for (auto _ : state) {
        WorkoutRead read = readWorkout(bytes, u"ride.fit");
        const WorkoutBuild build =
            buildWorkout(read.lines, WorkoutOptions{}, QStringLiteral("ride.fit"), QStringLiteral("2.1.2027"),
                         read.beatsText);
        benchmark::DoNotOptimize(build.hasSamples);
    }
    setBytes(state, bytes);
}

} // namespace
} // namespace zorvan

using namespace zorvan;
BENCHMARK(FileToWorkout<sharedRide>)->Name("FileToWorkout/SharedRide")->Unit(benchmark::kMillisecond);
BENCHMARK(FileToWorkout<longRide>)->Name("FileToWorkout/LongRide")->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeAndSummarizeSharedRide)->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickMemchr<sharedRide>)->Name("YardstickMemchr/SharedRide")->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickCrc<sharedRide>)->Name("YardstickCrc/SharedRide")->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeLongRide)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeAndSummarizeLongRide)->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickMemchr<longRide>)->Name("YardstickMemchr/LongRide")->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickCrc<longRide>)->Name("YardstickCrc/LongRide")->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    // The build lays out the chart's texts, which needs the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return zorvan::runBenchmarks(argc, argv);
}
