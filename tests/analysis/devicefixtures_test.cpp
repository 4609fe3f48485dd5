// Small recordings shaped like the files heart-rate monitors write, with the
// figures worked out by hand.
#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/selectioncache.h"
#include "analysis/splits.h"
#include "analysis/zonetext.h"
#include "base/textcodec.h"
#include "formats/hrm/header.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <random>

namespace zorvan {
namespace {

constexpr double kNone = NAN; // no curve point, no average

// A device recording: [Params] with the keys, optional lap rows, then the samples.
TextLines deviceText(const QStringList &keys, const QStringList &samples, const QStringList &laps = {})
{
    QStringList lines{u"[Params]"_qs};
    lines += keys;
    lines << u"[Note]"_qs << u"ride"_qs;
    if (!laps.isEmpty())
        lines << u"[IntTimes]"_qs << laps << u"[IntNotes]"_qs;
    lines << u"[HRData]"_qs;
    lines += samples;
    return TextLines(lines.join(u"\r\n"));
}

struct Built
{
    RecordingHeader header;
    CurveResult curves;
    SelectionValues all;
};

Built build(const TextLines &text, std::int32_t perPoint = 1, std::int32_t lower1 = 0, std::int32_t upper1 = 0)
{
    Built b;
    b.header = readHeader(text);
    CurveSettings s;
    s.layout = b.header.layout;
    s.Interval = b.header.Interval;
    s.DataPerPoint = perPoint;
    s.Lower1 = lower1;
    s.Upper1 = upper1;
    b.curves = BuildCurves(text, s);
    SelectionInput in;
    in.SampleStartLine = b.curves.SampleStartLine.value_or(0);
    in.ScanEndLine = b.curves.ScanEndLine;
    in.Interval = b.header.Interval;
    in.layout = b.header.layout;
    in.bottomMin = -1;
    in.bottomMax = 1;
    b.all = averageSelection(text, in);
    // The cache the window keeps gives the same.
    SelectionCache cache;
    cache.reset(text, in.SampleStartLine, in.ScanEndLine, 0, in.layout);
    const SelectionValues t = cache.average(in.Interval, 0, in.bottomMin, in.bottomMax, in.limits);
    for (int ch = 0; ch < kChannelCount; ++ch)
        EXPECT_EQ(t.value(Channel(ch)), b.all.value(Channel(ch))) << "channel " << ch;
    // The file's bytes give the very same curves and averages.
    const ByteLines bytes(encode8Bit(text.text()));
    EXPECT_NO_FATAL_FAILURE(testing_support::expectSameCurves(BuildCurves(bytes, s), b.curves, "from the bytes"));
    const SelectionValues fromBytes = averageSelection(bytes, in);
    for (int ch = 0; ch < kChannelCount; ++ch)
        EXPECT_EQ(fromBytes.value(Channel(ch)), b.all.value(Channel(ch))) << "from the bytes, channel " << ch;
    return b;
}

struct FixtureCase
{
    const char *name;
    QStringList keys;
    QStringList samples;
    std::int32_t points;
    double seconds;                    // of all points
    double firstX;                     // seconds of the first point
    std::array<double, kChannelCount> first; // first point of each curve (kNone: no curve)
    std::array<double, kChannelCount> average; // selection average (kNone: no value)
};

class DeviceFixtureTest : public testing::TestWithParam<FixtureCase>
{
};

void expectValue(double got, bool present, double want, const char *what, int ch)
{
    EXPECT_EQ(present, !std::isnan(want)) << what << " " << ch;
    if (present && !std::isnan(want)) {
        EXPECT_NEAR(got, want, 1e-4) << what << " " << ch;
    }
}

TEST_P(DeviceFixtureTest, ReadsEachChannelInItsUnit)
{
    const FixtureCase &c = GetParam();
    const Built b = build(deviceText(c.keys, c.samples));
    const CurveResult &r = b.curves;
    EXPECT_EQ(r.PointCount, c.points);
    EXPECT_EQ(r.hasSamples(), c.points > 0);
    EXPECT_DOUBLE_EQ(r.totalSeconds, c.seconds);
    if (!r.heartRate.isEmpty()) {
        EXPECT_NEAR(r.heartRate.x(0) * 86400.0, c.firstX, 1e-6);
    }
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const Curve &curve = r.curve(Channel(ch));
        expectValue(curve.isEmpty() ? 0.0 : curve.y(0), !curve.isEmpty(), c.first[std::size_t(ch)], "curve", ch);
        const auto &avg = b.all.value(Channel(ch));
        expectValue(avg.value_or(0.0), avg.has_value(), c.average[std::size_t(ch)], "average", ch);
        // A channel the file lacks has no curve and no average.
        if (!r.hasChannel(Channel(ch))) {
            EXPECT_TRUE(curve.isEmpty()) << ch;
            EXPECT_FALSE(avg.has_value()) << ch;
        }
    }
}

const QString v106 = u"Version=106"_qs;

INSTANTIATE_TEST_SUITE_P(
    Recordings, DeviceFixtureTest,
    testing::Values(
        // Heart rate, speed, cadence, altitude, power and balance; one second apart.
        FixtureCase{"EveryChannel",
                    {v106, u"SMode=111111000"_qs, u"Interval=1"_qs},
                    {u"100\t250\t80\t120\t200\t50"_qs, u"110\t270\t90\t124\t220\t51"_qs,
                     u"120\t290\t100\t122\t240\t49"_qs},
                    3, 3, 1, {100, 25, 80, 120, 200}, {110, 27, 90, 122, 220}},
        // Tenths of a mph and feet: 10 mph = 16.09344 km/h, 1000 ft = 304.8 m.
        FixtureCase{"UsUnits",
                    {v106, u"SMode=101000010"_qs, u"Interval=5"_qs},
                    {u"100\t100\t1000"_qs, u"100\t200\t1010"_qs},
                    2, 10, 5, {100, 16.09344, kNone, 304.8, kNone}, {100, 24.14016, kNone, 306.324, kNone}},
        // Mode of Version 105: speed, then altitude (first character 1).
        FixtureCase{"Version105Mode",
                    {u"Version=105"_qs, u"Mode=110"_qs, u"Interval=15"_qs},
                    {u"120\t300\t450"_qs},
                    1, 15, 15, {120, 30, kNone, 450, kNone}, {120, 30, kNone, 450, kNone}},
        // Interval 1 is one second, not sixty.
        FixtureCase{"IntervalOne", {v106, u"SMode=000000000"_qs, u"Interval=1"_qs}, {u"100"_qs, u"110"_qs}, 2, 2, 1,
                    {100, kNone, kNone, kNone, kNone}, {105, kNone, kNone, kNone, kNone}},
        // Blank lines between and after the samples are no samples.
        FixtureCase{"BlankLines",
                    {v106, u"SMode=100000000"_qs, u"Interval=1"_qs},
                    {u"100\t200"_qs, u""_qs, u"   "_qs, u"120\t220"_qs, u""_qs, u""_qs},
                    2, 2, 1, {100, 20, kNone, kNone, kNone}, {110, 21, kNone, kNone, kNone}},
        // Values the monitor could not measure are left out of the averages;
        // the curve keeps the last altitude (the cadence 0 is not drawn).
        FixtureCase{"UnreadableFields",
                    {v106, u"SMode=011000000"_qs, u"Interval=2"_qs},
                    {u"100\tx\t500"_qs, u"100\t90\t"_qs},
                    2, 4, 2, {100, kNone, 90, 500, kNone}, {100, kNone, 90, 500, kNone}},
        FixtureCase{"NoSamples", {v106, u"SMode=111000000"_qs}, {}, 0, 0, 0, {kNone, kNone, kNone, kNone, kNone},
                    {kNone, kNone, kNone, kNone, kNone}},
        // The samples of EveryChannel with their values separated by runs of
        // blanks, or by blanks and tabs together: the same figures.
        FixtureCase{"SeparatedByBlanks",
                    {v106, u"SMode=111111000"_qs, u"Interval=1"_qs},
                    {u"100 250 80 120 200 50"_qs, u"  110   270  90 124 220 51  "_qs, u"120 290 100 122 240 49"_qs},
                    3, 3, 1, {100, 25, 80, 120, 200}, {110, 27, 90, 122, 220}},
        FixtureCase{"TabsAndBlanksMixed",
                    {v106, u"SMode=111111000"_qs, u"Interval=1"_qs},
                    {u"100\t250 80\t120  200\t50"_qs, u"110 \t270\t 90 \t 124\t220\t51"_qs,
                     u"120\t290\t100\t122\t240\t49"_qs},
                    3, 3, 1, {100, 25, 80, 120, 200}, {110, 27, 90, 122, 220}}),
    [](const testing::TestParamInfo<FixtureCase> &info) { return std::string(info.param.name); });

// Lines separated by blanks among long runs of tab-separated ones, where the
// fast readers take the runs and hand the other lines on: every point has
// the values of its line, and the build says that blanks separate values.
TEST(DeviceFixtures, BlankSeparatedLinesAmongTabbedOnesKeepTheirValues)
{
    const auto sampleLine = [](int k, bool blanks) {
        const int values[] = {100 + k, 200 + k, 80 + k % 7, 100 + k / 10, 150 + k};
        QString line = QString::number(values[0]);
        for (int f = 1; f < 5; ++f) {
            const QString separator = !blanks ? u"\t"_qs : k % 3 == 0 ? u"  "_qs : f % 2 ? u" "_qs : u"\t "_qs;
            line += separator + QString::number(values[f]);
        }
        return line;
    };
    for (const bool withBlanks : {false, true}) {
        SCOPED_TRACE(withBlanks ? "with blank-separated lines" : "tabs alone");
        QStringList samples;
        constexpr int kCount = 90;
        for (int k = 0; k < kCount; ++k)
            samples << sampleLine(k, withBlanks && (k % 11 == 5 || (k >= 40 && k < 44)));
        const Built b = build(deviceText({v106, u"SMode=111110000"_qs, u"Interval=1"_qs}, samples));
        EXPECT_EQ(b.curves.blankSeparatedSamples, withBlanks);
        ASSERT_EQ(b.curves.PointCount, kCount);
        for (int k = 0; k < kCount; ++k) {
            const double expected[] = {100.0 + k, (200.0 + k) / 10, 80.0 + k % 7, 100.0 + k / 10, 150.0 + k};
            for (int ch = 0; ch < kChannelCount; ++ch) {
                const Curve &curve = b.curves.curve(Channel(ch));
                ASSERT_EQ(curve.size(), kCount) << "channel " << ch;
                EXPECT_NEAR(curve.y(k), expected[ch], 1e-4) << "channel " << ch << ", sample " << k;
            }
        }
        // Heart rates 100 to 189: their mean is 144.5.
        EXPECT_NEAR(b.all.heartRate.value_or(0), 144.5, 1e-9);
    }
}

TEST(DeviceFixtures, OwnFilesReadAsBefore)
{
    // No Version: Interval 1 is sixty seconds, the three fixed columns.
    const Built b = build(TextLines(u"[Params]\r\nInterval=1\r\n[HRData]\r\n100\t250\t80\t120\r\n110\t270\t90"_qs));
    EXPECT_EQ(b.curves.channels, SampleValues::HasHeartRate | SampleValues::HasSpeed | SampleValues::HasCadence);
    EXPECT_DOUBLE_EQ(b.curves.totalSeconds, 120);
    EXPECT_FALSE(b.curves.altitudeSummary.has_value());
    EXPECT_FALSE(b.all.altitude.has_value());
    EXPECT_DOUBLE_EQ(b.all.cadence.value_or(0), 85);
}

// A device recording with a [Trip] section of the given rows before the samples.
TextLines withTrip(const QStringList &keys, const QStringList &samples, const QStringList &tripRows)
{
    QStringList lines{u"[Params]"_qs};
    lines += keys;
    lines << u"[Trip]"_qs;
    lines += tripRows;
    lines << u""_qs << u"[HRData]"_qs;
    lines += samples;
    return TextLines(lines.join(u"\r\n"));
}

TEST(DeviceFixtures, AltitudeRiseAndDescent)
{
    // Twenty samples climbing a metre each (100 to 119), a one-metre jitter
    // (120, 119, ...), then down from 118 to 109. With the hysteresis of 4 m
    // the climb counts at 104, 108, 112, 116 and 120 (20 m); the way down at
    // 116 and 112, and the last sample, 109, closes with 3 m (11 m).
    QStringList samples;
    for (int i = 0; i < 20; ++i)
        samples << u"120\t"_qs + QString::number(100 + i);
    for (int i = 0; i < 10; ++i)
        samples << u"120\t"_qs + QString::number(i % 2 ? 120 : 119);
    for (int i = 0; i < 10; ++i)
        samples << u"120\t"_qs + QString::number(118 - i);
    const QStringList metric{v106, u"SMode=001000000"_qs};
    const Built b = build(deviceText(metric, samples));
    ASSERT_TRUE(b.curves.altitudeSummary.has_value());
    const AltitudeSummary &a = *b.curves.altitudeSummary;
    EXPECT_EQ(a.lowest, 100);
    EXPECT_EQ(a.highest, 120);
    EXPECT_DOUBLE_EQ(a.rise, 20);
    EXPECT_DOUBLE_EQ(a.descent, 11);

    // The monitor's ascent in [Trip] (row 2) is shown instead: 25 m up, and
    // from 100 m to 109 m that leaves 16 m down.
    const QStringList trip{u"195"_qs, u"25"_qs, u"4054"_qs, u"110"_qs, u"120"_qs, u"179"_qs, u"390"_qs, u"4873"_qs};
    const Built monitor = build(withTrip(metric, samples, trip));
    EXPECT_DOUBLE_EQ(monitor.curves.altitudeSummary->rise, 25);
    EXPECT_DOUBLE_EQ(monitor.curves.altitudeSummary->descent, 16);

    // A [Trip] section whose ascent row is missing or does not read: the samples' figures.
    for (const QStringList &rows : {QStringList{u"195"_qs}, QStringList{u"195"_qs, u"x"_qs},
                                    QStringList{u"195"_qs, u"-3"_qs}, QStringList{u"195"_qs, u""_qs}}) {
        const Built unread = build(withTrip(metric, samples, rows));
        EXPECT_DOUBLE_EQ(unread.curves.altitudeSummary->rise, 20) << rows.join(u',').toStdString();
        EXPECT_DOUBLE_EQ(unread.curves.altitudeSummary->descent, 11);
    }

    // In US units the samples and the ascent are feet: the hysteresis is 14 ft,
    // so only 114 counts (14 ft up); no later sample lies 14 ft from it, and
    // the last, 109, closes with 5 ft down.
    const QStringList us{v106, u"SMode=001000010"_qs};
    const Built feet = build(deviceText(us, samples));
    EXPECT_NEAR(feet.curves.altitudeSummary->rise, 14 * 0.3048, 1e-9);
    EXPECT_NEAR(feet.curves.altitudeSummary->descent, 5 * 0.3048, 1e-9);
    EXPECT_NEAR(feet.curves.altitudeSummary->highest, 120 * 0.3048, 1e-9);
    const Built feetTrip = build(withTrip(us, samples, trip));
    EXPECT_NEAR(feetTrip.curves.altitudeSummary->rise, 25 * 0.3048, 1e-9);
    EXPECT_NEAR(feetTrip.curves.altitudeSummary->descent, 16 * 0.3048, 1e-9);
}

TEST(DeviceFixtures, TripAfterTheSamplesOrInAnOwnFileIsNotRead)
{
    // A [Trip] line among the samples is no section; an own file has no altitudes.
    const QStringList keys{v106, u"SMode=001000000"_qs};
    const Built late = build(deviceText(keys, {u"120\t100"_qs, u"[Trip]"_qs, u"0"_qs, u"50"_qs, u"120\t110"_qs}));
    EXPECT_DOUBLE_EQ(late.curves.altitudeSummary->rise, 10);
    const Built own = build(TextLines(u"[Params]\r\nInterval=5\r\n[Trip]\r\n0\r\n50\r\n[HRData]\r\n100\t250\t80"_qs));
    EXPECT_FALSE(own.curves.altitudeSummary.has_value());
}

TEST(DeviceFixtures, BeatToBeatSamples)
{
    // Intervals 600, 750 and 500 ms after a start delay of 500 ms; 0 and -5 are no beats.
    const TextLines text = deviceText({v106, u"SMode=000000000"_qs, u"Interval=238"_qs, u"StartDelay=500"_qs},
                                      {u"600"_qs, u"0"_qs, u"750"_qs, u"-5"_qs, u""_qs, u"500"_qs});
    const Built b = build(text, 1, 90, 130);
    const CurveResult &r = b.curves;
    EXPECT_EQ(r.beats.rrIntervalsMs, (std::vector<double>{600, 750, 500}));
    EXPECT_EQ(r.beats.beatTimes, (std::vector<double>{1.1, 1.85, 2.35}));
    EXPECT_EQ(r.PointCount, 3);
    EXPECT_EQ(r.SampleCount, 3);
    // Heart rates 100, 80 and 120; 80 is not above the dismiss limit 80.
    ASSERT_EQ(r.heartRate.size(), 2);
    EXPECT_FLOAT_EQ(float(r.heartRate.y(0)), 100.0f);
    EXPECT_FLOAT_EQ(float(r.heartRate.y(1)), 120.0f);
    EXPECT_NEAR(r.heartRate.x(0) * 86400.0, 1.1, 1e-9);
    EXPECT_NEAR(r.heartRate.x(1) * 86400.0, 2.35, 1e-9);
    EXPECT_EQ(r.heartRate.pointNumber(1), 3);
    // Zone 1 (90-130) holds the beats of 600 and 500 ms: 1.1 s of 1.85 s.
    EXPECT_EQ(r.HrZoneCounts[0], 2);
    EXPECT_DOUBLE_EQ(r.HrZoneSeconds[0], 1.1);
    EXPECT_DOUBLE_EQ(r.totalSeconds, 1.85);
    EXPECT_TRUE(r.timedPoints);
    EXPECT_EQ(ZoneShareText(Seconds{r.HrZoneSeconds[0]}, Seconds{r.totalSeconds}), u"(59%)");
    // The selection takes every beat from 80 up: (100 + 80 + 120) / 3.
    EXPECT_DOUBLE_EQ(b.all.heartRate.value_or(0), 100);

    // The beats of the visible stretch, a beat on either end included.
    SelectionInput in;
    in.SampleStartLine = *r.SampleStartLine;
    in.ScanEndLine = r.ScanEndLine;
    in.layout = b.header.layout;
    const struct
    {
        double from, to; // seconds
        std::optional<double> heartRate;
    } stretches[] = {{1.1, 1.85, 90.0}, {1.101, 2.35, 100.0}, {1.851, 2.349, std::nullopt}};
    for (const auto &s : stretches) {
        in.bottomMin = s.from / 86400.0;
        in.bottomMax = s.to / 86400.0;
        EXPECT_EQ(averageSelection(text, in).heartRate, s.heartRate) << s.from << " to " << s.to;
    }

    // Two beats a point: the mean of their heart rates at the time of the second.
    const Built pairs = build(text, 2, 0, 200);
    ASSERT_EQ(pairs.curves.PointCount, 1);
    EXPECT_FLOAT_EQ(float(pairs.curves.heartRate.y(0)), 90.0f);
    EXPECT_NEAR(pairs.curves.heartRate.x(0) * 86400.0, 1.85, 1e-9);
    EXPECT_DOUBLE_EQ(pairs.curves.HrZoneSeconds[0], 1.35);
}

TEST(DeviceFixtures, BeatsOnAndBetweenZoneLimits)
{
    // The zones 50-150, 151-170 and 171-220 hold whole beats; a beat's rate
    // counts as the whole beat it rounds to. 400 ms is 150 bpm, 399 ms 150.38
    // (150), 398 ms 150.75 (151), 353 ms 169.97, 352 ms 170.45 (both 170),
    // 351 ms 170.94 (171), 300 ms 200, 273 ms 219.78 (220), 272 ms 220.59 (221).
    const QStringList keys{v106, u"SMode=000000000"_qs, u"Interval=238"_qs};
    const TextLines text = deviceText(keys, {u"400"_qs, u"399"_qs, u"398"_qs, u"353"_qs, u"352"_qs, u"351"_qs,
                                             u"300"_qs, u"273"_qs, u"272"_qs});
    CurveSettings s;
    s.layout = readHeader(text).layout;
    s.Interval = 238;
    s.Lower1 = 50, s.Upper1 = 150, s.Lower2 = 151, s.Upper2 = 170, s.Lower3 = 171, s.Upper3 = 220;
    const CurveResult r = BuildCurves(text, s);
    EXPECT_EQ(r.HrZoneCounts, (std::array<std::int32_t, 3>{2, 3, 3}));
    EXPECT_NEAR(r.HrZoneSeconds[0], 0.799, 1e-9);
    EXPECT_NEAR(r.HrZoneSeconds[1], 1.103, 1e-9);
    EXPECT_NEAR(r.HrZoneSeconds[2], 0.924, 1e-9);
    EXPECT_NEAR(r.totalSeconds, 3.098, 1e-9);
    // Shares of 3.098 s: 25.8 %, 35.6 % and 29.8 %; the beat of 272 ms is in none.
    EXPECT_EQ(ZoneShareText(Seconds{r.HrZoneSeconds[0]}, Seconds{r.totalSeconds}), u"(26%)");
    EXPECT_EQ(ZoneShareText(Seconds{r.HrZoneSeconds[1]}, Seconds{r.totalSeconds}), u"(36%)");
    EXPECT_EQ(ZoneShareText(Seconds{r.HrZoneSeconds[2]}, Seconds{r.totalSeconds}), u"(30%)");
}

TEST(DeviceFixtures, LapDistancesComeFromTheSpeed)
{
    // 36 km/h for ten seconds a sample: 0.1 km a sample, 0.3 km a lap of 30 s.
    const QStringList samples{u"100\t360"_qs, u"100\t360"_qs, u"100\t360"_qs,
                              u"100\t720"_qs, u"100\t720"_qs, u"100\t720"_qs};
    const QStringList fiveRows{u"0:00:30.0\t100\t90\t100\t110"_qs, u"0\t0\t0\t0\t0\t0"_qs,
                               u"0:00:45\t0\t0\t0\t5"_qs, // not a lap of its own
                               u"0\t0\t0\t0\t0\t0"_qs, u"0\t0\t0\t0\t0\t0"_qs,
                               u"0:01:00.0\t100\t90\t100\t110"_qs, u"0\t0\t0\t0\t0\t0"_qs,
                               u"0\t0\t0\t0\t99"_qs, u"0\t0\t0\t0\t0\t0"_qs, u"0\t0\t0\t0\t0\t0"_qs};
    const QStringList keys{v106, u"SMode=100000000"_qs, u"Interval=10"_qs};
    const QLocale c = QLocale::c();
    const SplitResult s = ReadSplits(deviceText(keys, samples, fiveRows), readHeader(deviceText(keys, {})).layout, c);
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].lapKmText, u"00.3");
    EXPECT_EQ(s.rows[1].lapKmText, u"00.6");
    EXPECT_DOUBLE_EQ(s.totalKm, 0.9);
    EXPECT_DOUBLE_EQ(s.rows[1].splitSpeed, 72.0);

    // Version 105: three rows a lap.
    const QStringList threeRows{u"0:00:30.0\t100\t90\t100\t110"_qs, u"0\t0\t0"_qs, u"0:00:40\t0"_qs,
                                u"0:01:00.0\t100\t90\t100\t110"_qs, u"0\t0\t0"_qs, u"0\t0"_qs};
    const QStringList oldKeys{u"Version=105"_qs, u"Mode=310"_qs, u"Interval=10"_qs};
    const SplitResult old = ReadSplits(deviceText(oldKeys, samples, threeRows),
                                       readHeader(deviceText(oldKeys, {})).layout, c);
    ASSERT_EQ(old.rows.size(), 2u);
    EXPECT_EQ(old.rows[0].lapKmText, u"00.3");

    // Without a speed column the distance stays empty.
    const QStringList noSpeed{v106, u"SMode=000000000"_qs, u"Interval=10"_qs};
    const SplitResult empty = ReadSplits(deviceText(noSpeed, {u"100"_qs}, fiveRows),
                                         readHeader(deviceText(noSpeed, {})).layout, c);
    ASSERT_EQ(empty.rows.size(), 2u);
    EXPECT_FALSE(empty.rows[0].distanceComplete);
    EXPECT_FALSE(empty.averageSpeed.has_value());
}

TEST(DeviceFixtures, LapSpeedsAndTotalsTakeTheDistanceAsIntegrated)
{
    // Five-second samples: 30 km/h for 30 s is 0.25 km (shown 00.3, at 30.0 km/h,
    // not the 36.0 of 0.3 km); then 0.11 km in 25 s (792 tenths of km/h × 5 s),
    // shown 00.1, at 15.84 km/h, not 14.4.
    QStringList samples;
    for (int i = 0; i < 6; ++i)
        samples << u"120\t300"_qs;
    for (const char16_t *speed : {u"158", u"158", u"159", u"159", u"158"})
        samples << u"120\t"_qs + QString::fromUtf16(speed);
    const QStringList rows{u"0\t0\t0\t0\t0\t0"_qs, u"0\t0\t0\t0\t0"_qs, u"0\t0\t0\t0\t0\t0"_qs,
                           u"0\t0\t0\t0\t0\t0"_qs};
    const QStringList laps = QStringList{u"0:00:30.0\t120\t120\t120\t120"_qs} + rows +
                             QStringList{u"0:00:55.0\t120\t120\t120\t120"_qs} + rows;
    const QStringList keys{v106, u"SMode=100000000"_qs, u"Interval=5"_qs};
    const SplitResult s =
        ReadSplits(deviceText(keys, samples, laps), readHeader(deviceText(keys, {})).layout, QLocale::c());
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].lapKmText, u"00.3");
    EXPECT_NEAR(s.rows[0].splitSpeed, 30.0, 1e-9);
    EXPECT_EQ(s.rows[1].lapKmText, u"00.1");
    EXPECT_NEAR(s.rows[1].lapKm, 0.11, 1e-12);
    EXPECT_NEAR(s.rows[1].splitSpeed, 15.84, 1e-9);
    EXPECT_NEAR(s.totalKm, 0.36, 1e-12);
    EXPECT_NEAR(s.rows[1].averageSpeed, 0.36 / 55 * 3600, 1e-9);
}

TEST(DeviceFixtures, CurvesAgreeWithALineByLineReading)
{
    // Random six-column lines with gaps, odd lines, blank lines, values past
    // 16 bits and values the limits leave out; one sample a point. The
    // reference reads each line with SampleReader and applies the rules.
    std::mt19937 rng(77);
    for (int round = 0; round < 150; ++round) {
        QStringList samples;
        const int count = int(rng() % 150);
        for (int i = 0; i < count; ++i) {
            if (rng() % 40 == 0) {
                samples << (rng() % 2 ? u""_qs : u"12 x"_qs);
                continue;
            }
            QString line = QString::number(60 + rng() % 150);
            for (int f = 1; f < 6; ++f)
                line += u'\t' + (rng() % 25 ? QString::number(rng() % (rng() % 30 ? 600 : 90000)) : QString());
            samples << line;
        }
        const QStringList keys{v106, rng() % 2 ? u"SMode=111111000"_qs : u"SMode=101100010"_qs, u"Interval=1"_qs};
        const TextLines text = deviceText(keys, samples);
        const RecordingHeader h = readHeader(text);
        CurveSettings s;
        s.layout = h.layout;
        s.Interval = 1;
        s.Lower1 = 100, s.Upper1 = 150, s.Lower2 = 140, s.Upper2 = 200;
        s.SpeedLower = 10, s.SpeedUpper = 40;
        if (round % 3 == 0)
            s.limits.altitudeLow = 100;
        const CurveResult r = BuildCurves(text, s);

        const SampleReader reader(h.layout);
        std::vector<double> want[kChannelCount];
        std::array<std::int32_t, 3> zones{}, speedBands{};
        std::optional<std::int32_t> lastAltitude;
        std::int32_t points = 0;
        for (const QString &line : samples) {
            if (line.trimmed().isEmpty())
                continue;
            ++points;
            const SampleValues v = reader.read(line);
            for (int ch = 0; ch < kChannelCount; ++ch) {
                const Channel c = Channel(ch);
                if (!h.layout.has(c))
                    continue;
                double x = v.has(c) ? v.value(c) : 0;
                if (c == Channel::Altitude) {
                    if (v.has(c))
                        lastAltitude = v.altitude;
                    else if (lastAltitude)
                        x = *lastAltitude;
                }
                x *= h.layout.scale(c);
                if (s.limits.low(c) < x && x < s.limits.high(c))
                    want[ch].push_back(float(x));
                if (c == Channel::HeartRate) {
                    zones[0] += s.Lower1 <= x && x <= s.Upper1; // whole beats, both limits in
                    zones[1] += s.Lower2 <= x && x <= s.Upper2;
                }
                if (c == Channel::Speed) {
                    speedBands[0] += x < s.SpeedLower;
                    speedBands[1] += s.SpeedLower <= x && x <= s.SpeedUpper;
                    speedBands[2] += x > s.SpeedUpper;
                }
            }
        }
        SCOPED_TRACE(samples.join(u'|').toStdString());
        ASSERT_EQ(r.PointCount, points);
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const Curve &curve = r.curve(Channel(ch));
            ASSERT_EQ(curve.size(), qsizetype(want[ch].size())) << ch;
            for (qsizetype i = 0; i < curve.size(); ++i)
                ASSERT_NEAR(curve.y(i), want[ch][std::size_t(i)], 1e-3 * std::max(1.0, want[ch][std::size_t(i)])) << ch;
        }
        ASSERT_EQ(r.HrZoneCounts[0], zones[0]);
        ASSERT_EQ(r.HrZoneCounts[1], zones[1]);
        ASSERT_EQ(r.SpeedBandCounts, speedBands);
    }
}

} // namespace
} // namespace zorvan
