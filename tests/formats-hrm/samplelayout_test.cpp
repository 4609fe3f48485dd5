#include "formats/hrm/header.h"
#include "formats/hrm/samples.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zorvan {
namespace {

constexpr int kNo = SampleLayout::kAbsent;

struct LayoutCase
{
    const char *name;
    QStringList keys; // [Params] lines
    std::array<int, kChannelCount> fields; // heart rate, speed, cadence, altitude, power
    bool usUnits;
    std::int32_t interval;
    bool device;
    int lapRows;
};

class SampleLayoutTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(SampleLayoutTest, ComesFromTheHeader)
{
    const LayoutCase &c = GetParam();
    const RecordingHeader h = readHeader(TextLines((QStringList{u"[Params]"_qs} + c.keys).join(u"\r\n")));
    const SampleLayout &l = h.layout;
    EXPECT_EQ(l.fields, c.fields);
    EXPECT_EQ(l.usUnits, c.usUnits);
    EXPECT_EQ(l.intervalSeconds, c.interval);
    EXPECT_EQ(h.Interval, c.interval);
    EXPECT_EQ(l.isDevice(), c.device);
    EXPECT_EQ(h.isDeviceRecording(), c.device);
    EXPECT_EQ(l.lapRows, c.lapRows);
    EXPECT_FALSE(l.beatToBeat);
    EXPECT_DOUBLE_EQ(l.scale(Channel::Speed), c.usUnits ? 0.1609344 : 0.1);
    EXPECT_DOUBLE_EQ(l.scale(Channel::Altitude), c.usUnits ? 0.3048 : 1.0);
}

const QString v106 = u"Version=106"_qs;
const QString v105 = u"Version=105"_qs;
const QString once = u"Interval=1"_qs;

INSTANTIATE_TEST_SUITE_P(
    Headers, SampleLayoutTest,
    testing::Values(
        LayoutCase{"OwnFile", {once}, {0, 1, 2, kNo, kNo}, false, 60, false, 0},
        LayoutCase{"OwnFileIgnoresSMode", {u"SMode=001000000"_qs, once}, {0, 1, 2, kNo, kNo}, false, 60, false, 0},
        LayoutCase{"VersionNotAWholeNumber", {u"Version=1.06"_qs, u"SMode=001"_qs}, {0, 1, 2, kNo, kNo}, false, 60,
                   false, 0},
        LayoutCase{"HeartRateOnly", {v106, u"SMode=000000000"_qs, once}, {0, kNo, kNo, kNo, kNo}, false, 1, true, 5},
        LayoutCase{"Speed", {v106, u"SMode=100000000"_qs, once}, {0, 1, kNo, kNo, kNo}, false, 1, true, 5},
        LayoutCase{"Cadence", {v106, u"SMode=010000000"_qs}, {0, kNo, 1, kNo, kNo}, false, 1, true, 5},
        LayoutCase{"Altitude", {v106, u"SMode=001000000"_qs, u"Interval=5"_qs}, {0, kNo, kNo, 1, kNo}, false, 5,
                   true, 5},
        LayoutCase{"Power", {v106, u"SMode=000100000"_qs}, {0, kNo, kNo, kNo, 1}, false, 1, true, 5},
        LayoutCase{"BalanceAloneIsNoChannel", {v106, u"SMode=000010000"_qs}, {0, kNo, kNo, kNo, kNo}, false, 1,
                   true, 5},
        LayoutCase{"PowerBeforeItsBalance", {v106, u"SMode=000111000"_qs}, {0, kNo, kNo, kNo, 1}, false, 1, true, 5},
        LayoutCase{"EveryDigit", {v106, u"SMode=111111111"_qs}, {0, 1, 2, 3, 4}, true, 1, true, 5},
        LayoutCase{"DigitsSevenAndNineAddNoColumn", {v106, u"SMode=100000101"_qs}, {0, 1, kNo, kNo, kNo}, false, 1,
                   true, 5},
        LayoutCase{"UsSpeedAndAltitude", {v106, u"SMode=101000010"_qs}, {0, 1, kNo, 2, kNo}, true, 1, true, 5},
        LayoutCase{"ShortSMode", {v106, u"SMode=11"_qs}, {0, 1, 2, kNo, kNo}, false, 1, true, 5},
        LayoutCase{"MissingSMode", {v106}, {0, 1, 2, kNo, kNo}, false, 1, true, 5},
        LayoutCase{"UnreadableSMode", {v106, u"SMode=1a1"_qs}, {0, 1, 2, kNo, kNo}, false, 1, true, 5},
        LayoutCase{"ModeSpeedCadence", {v105, u"Mode=010"_qs}, {0, 1, 2, kNo, kNo}, false, 1, true, 3},
        LayoutCase{"ModeSpeedAltitude", {v105, u"Mode=110"_qs}, {0, 1, kNo, 2, kNo}, false, 1, true, 3},
        LayoutCase{"ModeSpeedOnly", {v105, u"Mode=310"_qs}, {0, 1, kNo, kNo, kNo}, false, 1, true, 3},
        LayoutCase{"ModeCadenceUs", {v105, u"Mode=001"_qs}, {0, kNo, 1, kNo, kNo}, true, 1, true, 3},
        LayoutCase{"ModeNeither", {v105, u"Mode=300"_qs}, {0, kNo, kNo, kNo, kNo}, false, 1, true, 3},
        LayoutCase{"ModeWinsOverSModeUpTo105", {u"Version=102"_qs, u"Mode=300"_qs, u"SMode=111"_qs},
                   {0, kNo, kNo, kNo, kNo}, false, 1, true, 3},
        LayoutCase{"MissingModeFallsBackOnSMode", {v105, u"SMode=001"_qs}, {0, kNo, kNo, 1, kNo}, false, 1, true, 3},
        LayoutCase{"UnreadableMode", {v105, u"Mode=1"_qs}, {0, 1, 2, kNo, kNo}, false, 1, true, 3}),
    [](const testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

TEST(SampleLayout, BeatToBeatRecording)
{
    const RecordingHeader h =
        readHeader(TextLines(u"[Params]\nVersion=106\nSMode=000000000\nInterval=238\nStartDelay=1000"_qs));
    EXPECT_TRUE(h.layout.beatToBeat);
    EXPECT_EQ(h.layout.startDelayMs, 1000);
    EXPECT_EQ(h.StartDelay, 1000);
    EXPECT_EQ(h.Interval, 238);
    // An own file with that interval is an own file with samples 238 s apart.
    EXPECT_FALSE(readHeader(TextLines(u"[Params]\nInterval=238"_qs)).layout.beatToBeat);
}

TEST(SampleLayout, DeviceLinesReadByTheirColumns)
{
    // Heart rate, speed, cadence, altitude, power, balance: the balance column is read past.
    const RecordingHeader h = readHeader(TextLines(u"[Params]\nVersion=106\nSMode=111111000"_qs));
    const SampleReader reader(h.layout, FirstFieldCut::FirstThreeWithoutTab);
    const SampleValues v = reader.read(u"67\t12\t80\t134\t250\t50");
    EXPECT_EQ(v.flags, 31);
    EXPECT_EQ((std::array<std::int32_t, 5>{v.heartRate, v.speed, v.cadence, v.altitude, v.power}),
              (std::array<std::int32_t, 5>{67, 12, 80, 134, 250}));
    // A device line without a tab is read whole: an R-R interval of 1250 ms.
    EXPECT_EQ(SampleReader(h.layout, FirstFieldCut::FirstThreeWithoutTab).read(u"1250").heartRate, 1250);
}

} // namespace
} // namespace zorvan
