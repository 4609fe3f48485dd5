// What reading workout files costs: the 4-hour ride of the shared workouts
// (8,235 records with smart recording) decoded and summed up, and a FIT file
// of 14 hours at one record a second (about 3 MB, made by the test support's
// writer) decoded, beside two plain passes over the same bytes as the
// yardstick: memchr counting the rarest byte value of the file, and the
// file CRC.
#include "formats/activityread.h"
#include "formats/activitysummary.h"
#include "formats/fit/fitcrc.h"

#include "support/fitwriter.h"

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <QFile>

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

// 14 hours of a ride at 1 s: every record with time, position, distance,
// speed and altitude (plain and enhanced), power, heart rate, cadence,
// temperature and seven fields the reader does not take, plus 14 bytes of
// developer fields; a lap each hour.
const QByteArray &longRide()
{
    static const QByteArray bytes = [] {
        constexpr std::uint32_t kRecords = 14 * 3600;
        constexpr std::uint32_t kStart = 1'000'000'000;
        FitWriter w;
        w.define(0, 20,
                 {{253, 4, fit::kUint32}, {0, 4, fit::kSint32}, {1, 4, fit::kSint32}, {5, 4, fit::kUint32},
                  {73, 4, fit::kUint32}, {78, 4, fit::kUint32}, {2, 2, fit::kUint16}, {6, 2, fit::kUint16},
                  {7, 2, fit::kUint16}, {3, 1, fit::kUint8}, {4, 1, fit::kUint8}, {13, 1, fit::kSint8},
                  {53, 1, fit::kUint8}, {29, 4, fit::kUint32}, {30, 1, fit::kUint8}, {31, 1, fit::kUint8},
                  {32, 2, fit::kSint16}, {33, 2, fit::kUint16}},
                 FitWriter::ByteOrder::Little, {{0, 8, 0}, {1, 6, 0}});
        w.define(1, 19, {{253, 4, fit::kUint32}, {2, 4, fit::kUint32}, {7, 4, fit::kUint32}, {9, 4, fit::kUint32}});
        std::uint32_t distance = 0;
        for (std::uint32_t k = 0; k < kRecords; ++k) {
            const std::uint32_t seed = k * 2654435761u;
            const std::uint32_t speed = 7000 + (seed >> 20) % 2000; // mm/s
            distance += speed / 10;
            const std::uint32_t altitude = 2500 + 5 * (100 + (k / 60) % 200);
            w.data(0, {kStart + k, 0x22000000u + k * 40, 0x05000000u + k * 30, distance, speed, altitude, altitude,
                       speed, 150 + (seed >> 16) % 150, 110 + (seed >> 8) % 70, 75 + (seed >> 24) % 25, 20,
                       0, k * 200, 50, 3, 0, k / 10});
            if (k % 3600 == 3599)
                w.data(1, {kStart + k, kStart + k - 3599, 3600000, distance});
        }
        return w.file();
    }();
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

} // namespace
} // namespace zorvan

using namespace zorvan;
BENCHMARK(DecodeAndSummarizeSharedRide)->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickMemchr<sharedRide>)->Name("YardstickMemchr/SharedRide")->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickCrc<sharedRide>)->Name("YardstickCrc/SharedRide")->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeLongRide)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeAndSummarizeLongRide)->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickMemchr<longRide>)->Name("YardstickMemchr/LongRide")->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickCrc<longRide>)->Name("YardstickCrc/LongRide")->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return zorvan::runBenchmarks(argc, argv);
}
