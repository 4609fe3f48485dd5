// The FIT decoder on files built byte by byte with the test support's writer.
#include "formats/activityread.h"
#include "formats/activitysummary.h"
#include "formats/fit/fitcrc.h"
#include "formats/fit/fitreader.h"

#include "support/fitwriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvan {
namespace {

using testing_support::FitWriter;
namespace fit = testing_support::fit;

using Order = FitWriter::ByteOrder;
using Header = FitWriter::HeaderKind;

constexpr std::uint16_t kRecord = 20, kLap = 19, kSession = 18, kEvent = 21, kHrv = 78, kHeartRate = 132;
constexpr std::uint32_t kStart = 1'000'000'000; // FIT seconds: 2021-09-09T01:46:40Z
constexpr double kStartUnix = 1'000'000'000.0 + 631065600.0;

FitRead decode(const QByteArray &bytes)
{
    return readFit(reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size()));
}

// timestamp, heart rate: the smallest record.
void defineTimeAndHeartRate(FitWriter &w, int local = 0, Order order = Order::Little)
{
    w.define(local, kRecord, {{253, 4, fit::kUint32}, {3, 1, fit::kUint8}}, order);
}

QByteArray threeRecords(Header header)
{
    FitWriter w(header);
    defineTimeAndHeartRate(w);
    for (std::uint32_t i = 0; i < 3; ++i)
        w.data(0, {kStart + i, 100 + i});
    return w.file();
}

struct HeaderCase
{
    const char *name;
    Header header;
};

class FitHeaderTest : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(FitHeaderTest, EveryHeaderFormReadsTheSameRecords)
{
    const FitRead fit = decode(threeRecords(GetParam().header));
    ASSERT_TRUE(fit.read.isRead());
    const Activity &a = fit.read.activity;
    EXPECT_EQ(a.damage.kind, ActivityDamage::None);
    EXPECT_EQ(a.clock, Activity::Clock::Utc);
    ASSERT_EQ(a.records.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.records[i].time, kStartUnix + i);
        EXPECT_EQ(a.records[i].heartRate, 100 + i);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FitHeaderTest,
                         testing::Values(HeaderCase{"TwelveBytes", Header::Twelve},
                                         HeaderCase{"FourteenWithCrc", Header::FourteenWithCrc},
                                         HeaderCase{"FourteenCrcZero", Header::FourteenWithoutCrc}),
                         [](const testing::TestParamInfo<HeaderCase> &info) { return std::string(info.param.name); });

// The decoder's CRC, eight bytes at a time, against the writer's bit by bit,
// at every length around the eight-byte steps and from a running value.
TEST(FitCrc, MatchesTheBitwiseCrc)
{
    QByteArray bytes;
    for (int i = 0; i < 70; ++i)
        bytes.push_back(char((i * 73 + 11) & 0xFF));
    for (qsizetype length = 0; length <= bytes.size(); ++length) {
        const QByteArray part = bytes.left(length);
        EXPECT_EQ(fitCrc(reinterpret_cast<const std::uint8_t *>(part.constData()), std::size_t(length)),
                  FitWriter::crcOf(part))
            << length;
    }
    const std::uint16_t head = fitCrc(reinterpret_cast<const std::uint8_t *>(bytes.constData()), 13);
    EXPECT_EQ(fitCrc(reinterpret_cast<const std::uint8_t *>(bytes.constData()) + 13, 57, head), FitWriter::crcOf(bytes));
}

TEST(FitDamage, ABadFileOrHeaderCrcKeepsEverythingAndSaysSo)
{
    QByteArray badFile = threeRecords(Header::FourteenWithCrc);
    badFile[badFile.size() - 1] = char(badFile[badFile.size() - 1] ^ 0x01);
    QByteArray badHeader = threeRecords(Header::FourteenWithCrc);
    badHeader[12] = char(badHeader[12] ^ 0x40);
    for (const QByteArray &bytes : {badFile, badHeader}) {
        const FitRead fit = decode(bytes);
        ASSERT_TRUE(fit.read.isRead());
        EXPECT_EQ(fit.read.activity.damage.kind, ActivityDamage::BadChecksum);
        EXPECT_EQ(fit.read.activity.damage.recordsRead, 3);
        EXPECT_EQ(fit.read.activity.records.size(), 3u);
    }
}

// Cut at every length: the records kept are those whose message ends before
// the cut, the cut is reported, and below a header there is no file at all.
TEST(FitDamage, ACutOffFileKeepsItsWholeRecordsAtEveryLength)
{
    FitWriter w;
    defineTimeAndHeartRate(w);
    for (std::uint32_t i = 0; i < 4; ++i)
        w.data(0, {kStart + i, 90 + i});
    const QByteArray whole = w.file();
    for (qsizetype length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const FitRead fit = decode(whole.left(length));
        int whole = 0;
        for (const qsizetype end : w.messageEnds())
            whole += end <= length ? 1 : 0;
        if (length < w.headerSize()) {
            EXPECT_EQ(fit.read.error, ActivityReadError::BadHeader);
            continue;
        }
        EXPECT_EQ(int(fit.read.activity.records.size()), whole);
        EXPECT_EQ(fit.read.activity.damage.kind, ActivityDamage::EndsEarly);
        EXPECT_EQ(fit.read.activity.damage.recordsRead, whole);
        EXPECT_EQ(fit.read.error, whole > 0 ? ActivityReadError::None : ActivityReadError::NoRecords);
    }
}

TEST(FitDamage, AMessageWithoutDefinitionEndsTheReadAfterWhatCameBefore)
{
    FitWriter w;
    defineTimeAndHeartRate(w);
    w.data(0, {kStart, 120});
    w.rawBytes(QByteArray(1, char(0x05))); // data of local type 5, never defined
    w.data(0, {kStart + 1, 121});
    const FitRead fit = decode(w.file());
    EXPECT_EQ(fit.read.activity.damage.kind, ActivityDamage::Undecodable);
    ASSERT_EQ(fit.read.activity.records.size(), 1u);
    EXPECT_EQ(fit.read.activity.records[0].heartRate, 120);
}

TEST(FitDamage, BytesThatAreNoFitFileAreRefused)
{
    for (const QByteArray &bytes : {QByteArray(), QByteArray("[Params]\nVersion=106\n"),
                                    QByteArray("\x0E\x10\x00\x00\x00\x00\x00\x00.FTT\x00\x00", 14),
                                    QByteArray("\x0B\x10\x00\x00\x00\x00\x00\x00.FIT\x00\x00", 14)})
        EXPECT_EQ(decode(bytes).read.error, ActivityReadError::BadHeader) << bytes.toHex().constData();
}

// The same record in both byte orders, every field of the record message
// read with its scale and offset; worked by hand from the raw values.
TEST(FitRecord, BothByteOrdersGiveTheScaledValues)
{
    for (const Order order : {Order::Little, Order::Big}) {
        FitWriter w;
        w.define(3, kRecord,
                 {{253, 4, fit::kUint32}, {0, 4, fit::kSint32}, {1, 4, fit::kSint32}, {2, 2, fit::kUint16},
                  {3, 1, fit::kUint8}, {4, 1, fit::kUint8}, {5, 4, fit::kUint32}, {6, 2, fit::kUint16},
                  {7, 2, fit::kUint16}, {13, 1, fit::kSint8}},
                 order);
        // lat 2^30 = 90 degrees, lon -2^29 = -45 degrees, altitude 3000 / 5 - 500 = 100 m,
        // distance 12345 / 100 m, speed 5250 / 1000 m/s, temperature -5 as a signed byte.
        w.data(3, {kStart, 1u << 30, std::uint32_t(-(1 << 29)), 3000, 150, 88, 12345, 5250, 321, 0xFB});
        const FitRead fit = decode(w.file());
        ASSERT_EQ(fit.read.activity.records.size(), 1u);
        const ActivityRecord &r = fit.read.activity.records[0];
        EXPECT_EQ(r.time, kStartUnix);
        EXPECT_DOUBLE_EQ(r.latitudeDegrees(), 90.0);
        EXPECT_DOUBLE_EQ(r.longitudeDegrees(), -45.0);
        EXPECT_FLOAT_EQ(r.altitude, 100.0f);
        EXPECT_EQ(r.heartRate, 150);
        EXPECT_EQ(r.cadence, 88);
        EXPECT_DOUBLE_EQ(r.distance, 123.45);
        EXPECT_FLOAT_EQ(r.speed, 5.25f);
        EXPECT_EQ(r.power, 321);
        EXPECT_EQ(r.temperature, -5);
        EXPECT_EQ(fit.counts.bigEndianDefinitions, order == Order::Big ? 1 : 0);
    }
}

TEST(FitRecord, EnhancedSpeedAndAltitudeWinOverThePlainOnes)
{
    FitWriter w;
    w.define(0, kRecord,
             {{253, 4, fit::kUint32}, {2, 2, fit::kUint16}, {6, 2, fit::kUint16}, {73, 4, fit::kUint32},
              {78, 4, fit::kUint32}});
    w.data(0, {kStart, 3000, 1000, 70000, 20000}); // 70 m/s, 20000 / 5 - 500 = 3500 m
    w.data(0, {kStart + 1, 3000, 1000, 0xFFFFFFFF, 0xFFFFFFFF}); // enhanced invalid: the plain ones
    const auto &records = decode(w.file()).read.activity.records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FLOAT_EQ(records[0].speed, 70.0f);
    EXPECT_FLOAT_EQ(records[0].altitude, 3500.0f);
    EXPECT_FLOAT_EQ(records[1].speed, 1.0f);
    EXPECT_FLOAT_EQ(records[1].altitude, 100.0f);
}

// Each base type's invalid value leaves its field absent; the z types are
// invalid at 0 instead.
TEST(FitRecord, InvalidValuesAreAbsent)
{
    FitWriter w;
    w.define(0, kRecord,
             {{253, 4, fit::kUint32}, {0, 4, fit::kSint32}, {1, 4, fit::kSint32}, {2, 2, fit::kUint16},
              {3, 1, fit::kUint8}, {4, 1, fit::kUint8z}, {5, 4, fit::kUint32}, {6, 2, fit::kUint16},
              {7, 2, fit::kUint16}, {13, 1, fit::kSint8}});
    w.data(0, {0xFFFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF, 0xFF, 0x00, 0xFFFFFFFF, 0xFFFF, 0xFFFF, 0x7F});
    w.data(0, {kStart, 0x7FFFFFFF, 0, 0xFFFF, 0, 1, 0, 0, 0, 0x80});
    const auto &records = decode(w.file()).read.activity.records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].present, 0);
    const ActivityRecord &r = records[1];
    EXPECT_FALSE(r.has(ActivityRecord::Position)); // one half invalid
    EXPECT_FALSE(r.has(ActivityRecord::Altitude));
    EXPECT_TRUE(r.has(ActivityRecord::HeartRate)); // 0 is a value of uint8
    EXPECT_EQ(r.cadence, 1);
    EXPECT_TRUE(r.has(ActivityRecord::Speed));
    EXPECT_EQ(r.temperature, -128);
}

// Fields declared wider than the profile has them may hold numbers no record
// keeps: a latitude past 90 degrees, a speed of 10^300 m/s.
TEST(FitRecord, NumbersARecordCannotHoldAreAbsent)
{
    FitWriter w;
    w.define(0, kRecord, {{0, 4, fit::kUint32}, {1, 4, fit::kUint32}, {73, 8, 0x89}, {2, 8, 0x89}});
    w.data(0, {0xC0000000u, 0, 0x7E37E43C8800759Cu, 0x7E37E43C8800759Cu}); // 3 * 2^30; 1e300 twice
    const auto &records = decode(w.file()).read.activity.records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].present, 0);
}

// The last full timestamp 1000 s has 8 in its low 5 bits; offsets at or
// above the last one's low bits count from the same 32 s, smaller ones
// from the next: 992 + 10, 992 + 30, 992 + 32 + 5.
TEST(FitRecord, CompressedTimestampsRollOverEveryThirtyTwoSeconds)
{
    FitWriter w;
    defineTimeAndHeartRate(w, 0);
    w.define(1, kRecord, {{3, 1, fit::kUint8}});
    w.data(0, {1000, 60});
    w.compressed(1, 10, {61});
    w.compressed(1, 30, {62});
    w.compressed(1, 5, {63});
    const FitRead fit = decode(w.file());
    const Activity &a = fit.read.activity;
    EXPECT_EQ(a.clock, Activity::Clock::DeviceRelative); // below 0x10000000: no calendar date
    ASSERT_EQ(a.records.size(), 4u);
    EXPECT_EQ(a.records[1].time, 1002.0);
    EXPECT_EQ(a.records[2].time, 1022.0);
    EXPECT_EQ(a.records[3].time, 1029.0);
    EXPECT_EQ(a.records[3].heartRate, 63);
    EXPECT_EQ(fit.counts.compressedTimestamps, 3);
}

// 12 bits of speed in 1/100 m/s, then 12 bits of distance in 1/16 m that
// wrap at 256 m: 4000/16 = 250 m, then raw 96 = 6 m past the wrap, 262 m.
TEST(FitRecord, CompressedSpeedAndDistanceAddUpOverTheWrap)
{
    FitWriter w;
    w.define(0, kRecord, {{253, 4, fit::kUint32}, {8, 3, fit::kByte}});
    const auto packed = [](unsigned speed, unsigned distance) -> FitWriter::Value {
        return {speed & 0xFF, ((speed >> 8) & 0x0F) | ((distance & 0x0F) << 4), (distance >> 4) & 0xFF};
    };
    w.data(0, {kStart, packed(345, 4000)});
    w.data(0, {kStart + 5, packed(4095, 96)});
    const auto &records = decode(w.file()).read.activity.records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FLOAT_EQ(records[0].speed, 3.45f);
    EXPECT_DOUBLE_EQ(records[0].distance, 250.0);
    EXPECT_FLOAT_EQ(records[1].speed, 40.95f);
    EXPECT_DOUBLE_EQ(records[1].distance, 262.0);
}

TEST(FitRecord, DeveloperFieldsAreSkippedByTheirSize)
{
    FitWriter w;
    w.define(0, kRecord, {{253, 4, fit::kUint32}, {3, 1, fit::kUint8}}, Order::Big, {{0, 3, 0}, {1, 7, 0}});
    defineTimeAndHeartRate(w, 1);
    w.data(0, {kStart, 140});
    w.data(1, {kStart + 1, 141});
    w.data(0, {kStart + 2, 142});
    const FitRead fit = decode(w.file());
    EXPECT_EQ(fit.read.activity.damage.kind, ActivityDamage::None);
    ASSERT_EQ(fit.read.activity.records.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fit.read.activity.records[i].heartRate, 140 + i);
    EXPECT_EQ(fit.counts.developerFields, 2);
}

// A second file after the first one's CRC: its records follow, and its
// local types start afresh (local 0 means another layout there).
TEST(FitChained, FilesBackToBackAreReadInTurn)
{
    FitWriter first;
    defineTimeAndHeartRate(first);
    first.data(0, {kStart, 100});
    FitWriter second(Header::Twelve);
    second.define(0, kRecord, {{3, 1, fit::kUint8}, {253, 4, fit::kUint32}}, Order::Big);
    second.data(0, {101, kStart + 1});
    const FitRead fit = decode(first.file() + second.file());
    const Activity &a = fit.read.activity;
    EXPECT_EQ(a.chainedFiles, 2);
    EXPECT_EQ(a.damage.kind, ActivityDamage::None);
    ASSERT_EQ(a.records.size(), 2u);
    EXPECT_EQ(a.records[1].heartRate, 101);
    EXPECT_EQ(a.records[1].time, kStartUnix + 1);
}

TEST(FitMessages, LapsSessionsEventsAndRrValues)
{
    FitWriter w;
    defineTimeAndHeartRate(w);
    w.define(1, kEvent, {{253, 4, fit::kUint32}, {0, 1, fit::kEnum}, {1, 1, fit::kEnum}});
    w.define(2, kLap,
             {{253, 4, fit::kUint32}, {2, 4, fit::kUint32}, {7, 4, fit::kUint32}, {8, 4, fit::kUint32},
              {9, 4, fit::kUint32}, {25, 1, fit::kEnum}});
    w.define(3, kSession,
             {{2, 4, fit::kUint32}, {5, 1, fit::kEnum}, {7, 4, fit::kUint32}, {8, 4, fit::kUint32},
              {9, 4, fit::kUint32}, {22, 2, fit::kUint16}});
    w.define(4, kHrv, {{0, 10, fit::kUint16}}, Order::Big);
    w.data(1, {kStart, 0, 0});      // timer start
    w.data(0, {kStart, 100});
    w.data(1, {kStart + 10, 0, 4}); // stop all
    w.data(1, {kStart + 20, 3, 0}); // not the timer: ignored
    w.data(1, {kStart + 30, 0, 0});
    w.data(4, {{800, 810, 0xFFFF, 790, 0xFFFF}});
    w.data(0, {kStart + 40, 110});
    w.data(2, {kStart + 40, kStart, 40500, 20250, 123456, 2});
    w.data(3, {kStart, 2, 40500, 20250, 123456, 87});
    const Activity a = decode(w.file()).read.activity;
    ASSERT_EQ(a.timerEvents.size(), 3u);
    EXPECT_EQ(a.timerEvents[1].kind, TimerEvent::Stop);
    EXPECT_EQ(a.timerEvents[1].time, kStartUnix + 10);
    ASSERT_EQ(a.laps.size(), 1u);
    EXPECT_EQ(a.laps[0].start, kStartUnix);
    EXPECT_DOUBLE_EQ(a.laps[0].elapsedTime, 40.5);
    EXPECT_DOUBLE_EQ(a.laps[0].timerTime, 20.25);
    EXPECT_DOUBLE_EQ(a.laps[0].distance, 1234.56);
    EXPECT_EQ(a.laps[0].sport, Sport::Cycling);
    ASSERT_EQ(a.sessions.size(), 1u);
    EXPECT_EQ(a.sport, Sport::Cycling);
    EXPECT_DOUBLE_EQ(a.sessions[0].ascent, 87.0);
    EXPECT_EQ(a.rrIntervals, (std::vector<std::uint16_t>{800, 810, 790}));
    const ActivitySummary s = summarize(a);
    EXPECT_EQ(s.pauses, 1);
    EXPECT_DOUBLE_EQ(s.pausedTime, 20.0);
    EXPECT_DOUBLE_EQ(s.eventTimerTime, 20.0); // 0-10 and 30-40
    EXPECT_DOUBLE_EQ(s.timerTime, 20.25);     // the session's own
}

TEST(FitMessages, HeartRateOnlyInHrMessagesIsNoted)
{
    FitWriter w;
    w.define(0, kRecord, {{253, 4, fit::kUint32}});
    w.define(1, kHeartRate, {{253, 4, fit::kUint32}, {6, 2, fit::kUint8}});
    w.data(0, {kStart});
    w.data(1, {kStart, {120, 121}});
    EXPECT_TRUE(decode(w.file()).read.activity.hasUnreadHeartRate);

    FitWriter withRecords;
    defineTimeAndHeartRate(withRecords);
    withRecords.define(1, kHeartRate, {{253, 4, fit::kUint32}, {6, 2, fit::kUint8}});
    withRecords.data(0, {kStart, 120});
    withRecords.data(1, {kStart, {120, 121}});
    EXPECT_FALSE(decode(withRecords.file()).read.activity.hasUnreadHeartRate);
}

TEST(FitMessages, AFileWithoutRecordsIsAnError)
{
    FitWriter w;
    w.define(0, kLap, {{253, 4, fit::kUint32}});
    w.data(0, {kStart});
    const FitRead fit = decode(w.file());
    EXPECT_EQ(fit.read.error, ActivityReadError::NoRecords);
    EXPECT_EQ(fit.read.activity.laps.size(), 1u);
}

} // namespace
} // namespace zorvan
