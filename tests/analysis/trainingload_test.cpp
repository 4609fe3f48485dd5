// The training load of one workout against figures worked by hand:
// Banister's per minute is HRr × a × e^(b × HRr), Edwards' the band's weight.

#include "analysis/trainingload.h"
#include "formats/hrm/header.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvan;

namespace {

// A monitor's recording of heart rates only, one sample every `interval` seconds,
// with RestHR and MaxHR when given.
TextLines deviceText(const QStringList &samples, int interval, const QString &extraKeys = {})
{
    QStringList lines{u"[Params]"_qs, u"Version=106"_qs, u"SMode=000000000"_qs,
                      u"Interval="_qs + QString::number(interval)};
    if (!extraKeys.isEmpty())
        lines += extraKeys.split(u'|');
    lines += {u""_qs, u"[HRData]"_qs};
    lines += samples;
    return TextLines(lines.join(u"\r\n"));
}

QStringList repeated(const QString &value, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << value;
    return out;
}

HeartRateReference reference(double resting, double maximum, AthleteSex sex = AthleteSex::Male)
{
    HeartRateReference r;
    r.resting = resting;
    r.maximum = maximum;
    r.sex = sex;
    return r;
}

TrainingLoad loadOf(const TextLines &lines, const HeartRateReference &r)
{
    const std::optional<TrainingLoad> load = trainingLoadOf(lines, readHeader(lines), r);
    EXPECT_TRUE(load.has_value());
    return load.value_or(TrainingLoad());
}

} // namespace

// Ten minutes at 125 with rest 60 and max 190: HRr = 65 / 130 = 0.5, and 125 is
// 65.8 % of the maximum, band 2. Per minute a man's load is 0.5 × 0.64 × e^0.96,
// a woman's 0.5 × 0.86 × e^0.835. The sampling interval changes nothing.
TEST(TrainingLoad, ConstantHeartRateForMenAndWomen)
{
    const struct
    {
        const char *name;
        AthleteSex sex;
        double perMinute;
    } rows[] = {
        {"male", AthleteSex::Male, 0.5 * 0.64 * std::exp(0.96)},
        {"female", AthleteSex::Female, 0.5 * 0.86 * std::exp(0.835)},
    };
    for (const auto &row : rows) {
        for (const int interval : {1, 5, 60}) {
            SCOPED_TRACE(std::string(row.name) + " every " + std::to_string(interval) + " s");
            const TrainingLoad load = loadOf(deviceText(repeated(u"125"_qs, 600 / interval), interval),
                                             reference(60, 190, row.sex));
            EXPECT_NEAR(load.banister, 10 * row.perMinute, 1e-9);
            EXPECT_NEAR(load.banister, row.sex == AthleteSex::Male ? 8.357 : 9.910, 1e-3);
            EXPECT_NEAR(load.edwards, 20.0, 1e-9);
            EXPECT_NEAR(load.bandMinutes[1], 10.0, 1e-9);
            EXPECT_NEAR(load.minutes, 10.0, 1e-9);
        }
    }
}

// One minute each: at rest (nothing), at the maximum and above it (HRr 1, band 5),
// at 80 (HRr 20 / 130, below half the maximum: no Edwards minutes), on the band
// limits 95 (50 %, band 1) and 114 (60 %, band 2), and a sample without a heart rate.
TEST(TrainingLoad, StepsClampAndBandLimitsBelongToTheUpperBand)
{
    const TrainingLoad load =
        loadOf(deviceText({u"60"_qs, u"190"_qs, u"220"_qs, u"80"_qs, u"95"_qs, u"114"_qs, u"0"_qs}, 60),
               reference(60, 190));
    const auto minute = [](double hrr) { return hrr * 0.64 * std::exp(1.92 * hrr); };
    EXPECT_NEAR(minute(1.0), 4.3654, 1e-4); // 0.64 × e^1.92
    const double expected = 2 * minute(1.0) + minute(20.0 / 130) + minute(35.0 / 130) + minute(54.0 / 130);
    EXPECT_NEAR(load.banister, expected, 1e-9);
    EXPECT_NEAR(load.edwards, 5 + 5 + 1 + 2, 1e-9);
    EXPECT_EQ(load.bandMinutes, (std::array<double, 5>{1, 1, 0, 0, 2}));
    EXPECT_NEAR(load.minutes, 6.0, 1e-9) << "the sample without a heart rate is no minute with one";
}

// An R-R recording: 240 beats of 500 ms are two minutes at 120 beats a minute.
// With the file's RestHR 60 and MaxHR 180, HRr = 0.5 and 120 is 66.7 % (band 2).
TEST(TrainingLoad, BeatsCountTheirIntervalsAtTheirOwnRate)
{
    const TextLines lines = deviceText(repeated(u"500"_qs, 240), 238, u"RestHR=60|MaxHR=180|StartDelay=1000"_qs);
    const RecordingHeader header = readHeader(lines);
    const HeartRateReference r = heartRateReference(header, AthleteProfile{AthleteSex::Male, 40, 200});
    EXPECT_TRUE(r.restingFromFile && r.maximumFromFile);
    const std::optional<TrainingLoad> load = trainingLoadOf(lines, header, r);
    ASSERT_TRUE(load);
    EXPECT_NEAR(load->banister, 2 * 0.5 * 0.64 * std::exp(0.96), 1e-9);
    EXPECT_NEAR(load->edwards, 4.0, 1e-9);
}

// The file's RestHR and MaxHR count each on its own; missing, 0 or not a number,
// the preference's value is taken. A maximum not above the rest gives no load.
TEST(TrainingLoad, HeartRatesFromTheFileElseFromThePreference)
{
    const AthleteProfile profile{AthleteSex::Female, 52, 185};
    const struct
    {
        const char *keys;
        double resting, maximum;
        bool restingFromFile, maximumFromFile;
    } rows[] = {
        {"RestHR=45|MaxHR=186", 45, 186, true, true},
        {"MaxHR=200", 52, 200, false, true},
        {"RestHR=0|MaxHR=abc", 52, 185, false, false},
        {"", 52, 185, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.keys);
        const HeartRateReference r =
            heartRateReference(readHeader(deviceText({u"120"_qs}, 5, QString::fromLatin1(row.keys))), profile);
        EXPECT_EQ(r.resting, row.resting);
        EXPECT_EQ(r.maximum, row.maximum);
        EXPECT_EQ(r.restingFromFile, row.restingFromFile);
        EXPECT_EQ(r.maximumFromFile, row.maximumFromFile);
        EXPECT_EQ(r.sex, AthleteSex::Female);
    }
    const TextLines upsideDown = deviceText({u"120"_qs}, 5, u"RestHR=190|MaxHR=150"_qs);
    const RecordingHeader header = readHeader(upsideDown);
    EXPECT_FALSE(trainingLoadOf(upsideDown, header, heartRateReference(header, profile)));
}

namespace zorvan {
namespace {

// Zones of a watch's file from the athlete's maximum heart rate, by hand:
// 190: 0.6 → 114, 0.7 → 133, 0.8 → 152; 185: 111, 129.5 → 130, 148.
TEST(AthleteZones, AWatchsFileWithoutZonesTakesThemFromTheMaximumHeartRate)
{
    const struct
    {
        const char *keys;
        int maximum;
        bool taken;
        std::array<int, 6> zones; // Lower1, Upper1, Lower2, Upper2, Lower3, Upper3
    } rows[] = {
        {"ConvertedFrom=FIT", 190, true, {114, 133, 134, 152, 153, 190}},
        {"ConvertedFrom=GPX", 185, true, {111, 130, 131, 148, 149, 185}},
        // An HRM file's zones, 0-0 or not, and a converted text given zones stay.
        {"", 190, false, {0, 0, 0, 0, 0, 0}},
        {"ConvertedFrom=FIT|Lower1=100|Upper1=120", 190, false, {100, 120, 0, 0, 0, 0}},
        {"ConvertedFrom=", 190, false, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.keys);
        const TextLines text = deviceText({u"120"_qs}, 1, QString::fromLatin1(row.keys));
        RecordingHeader header = readHeader(text);
        EXPECT_EQ(takeAthleteZonesWhereNone(header, text, AthleteProfile{AthleteSex::Male, 60, row.maximum}),
                  row.taken);
        EXPECT_EQ((std::array<int, 6>{header.Lower1, header.Upper1, header.Lower2, header.Upper2, header.Lower3,
                                      header.Upper3}),
                  row.zones);
    }
}

} // namespace
} // namespace zorvan
