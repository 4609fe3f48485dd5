#include "analysis/curves.h"
#include "fixtures.h"
#include "base/daytime.h"
#include "base/textcodec.h"
#include "formats/hrm/header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace zorvan {
namespace {

using namespace testing_support;

std::vector<double> ys(const Curve &c)
{
    std::vector<double> out;
    for (qsizetype i = 0; i < c.size(); ++i)
        out.push_back(c.y(i));
    return out;
}

CurveSettings withPerPoint(int dataPerPoint)
{
    CurveSettings s;
    s.DataPerPoint = dataPerPoint;
    s.Interval = 5;
    return s;
}

TEST(BuildCurves, ReadsTheLastLineToo)
{
    const TextLines text = hrmText(heartRates({100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
    const CurveResult one = BuildCurves(text, withPerPoint(1));
    EXPECT_EQ(one.PointCount, 10);
    ASSERT_EQ(one.heartRate.size(), 10);
    EXPECT_EQ(one.heartRate.y(9), 109);
    EXPECT_EQ(one.SampleStartLine, 5);
    EXPECT_EQ(one.ScanEndLine, text.size());

    const CurveResult three = BuildCurves(text, withPerPoint(3));
    EXPECT_EQ(three.PointCount, 3); // the tenth sample makes no point of its own
    EXPECT_EQ(ys(three.heartRate), (std::vector<double>{101, 104, 107}));
}

TEST(BuildCurves, AveragesGroupsAndDropsATrailingPart)
{
    const CurveResult r = BuildCurves(hrmText(heartRates({100, 110, 120, 130, 140})), withPerPoint(2));
    EXPECT_EQ(r.PointCount, 2);
    EXPECT_EQ(ys(r.heartRate), (std::vector<double>{105, 125}));
    // Point r lies at the end of its samples: 2 × r × 5 seconds.
    EXPECT_DOUBLE_EQ(r.heartRate.x(0), 10 / 86400.0);
    EXPECT_DOUBLE_EQ(r.heartRate.x(1), 20 / 86400.0);
    EXPECT_EQ(r.heartRate.pointNumber(1), 2);
}

TEST(BuildCurves, UnreadableHeartRateRepeatsThePreviousSampleOfItsPoint)
{
    CurveSettings s = withPerPoint(2);
    s.Lower1 = 0;
    s.Upper1 = 300;
    const CurveResult r = BuildCurves(
        hrmText({u"100"_qs, u"x"_qs, u"x"_qs, u"120"_qs, u""_qs, u""_qs, u"90"_qs, u"90"_qs}), s);
    // Point 1: 100, 100. Point 2 starts at 0, not at the 100 of point 1: 0, 120.
    // The two empty lines are no samples: point 3 is 90, 90.
    EXPECT_EQ(r.PointCount, 3);
    EXPECT_EQ(r.SampleCount, 6);
    EXPECT_EQ(r.HrPoints, (PointHeartRates{0, 100, 120, 90}));
    EXPECT_EQ(ys(r.heartRate), (std::vector<double>{100, 90})); // 60 is dismissed below 80
    EXPECT_EQ(r.HrZoneCounts[0], 3);
    // Points left out keep their places in time.
    EXPECT_EQ(r.heartRate.pointNumber(0), 1);
    EXPECT_EQ(r.heartRate.pointNumber(1), 3);
    EXPECT_DOUBLE_EQ(r.heartRate.x(1), 2 * 3 * 5 / 86400.0);
}

TEST(BuildCurves, ResultsDoNotDependOnAnEarlierRun)
{
    CurveSettings s = withPerPoint(1);
    s.Lower1 = 0;
    s.Upper1 = 300;
    const TextLines second = hrmText({u"x"_qs, u"150"_qs});
    const CurveResult alone = BuildCurves(second, s);
    BuildCurves(hrmText(heartRates({190, 190, 190})), s);
    const CurveResult after = BuildCurves(second, s);
    EXPECT_EQ(after.HrPoints, alone.HrPoints);
    EXPECT_EQ(after.HrPoints, (PointHeartRates{0, 0, 150}));
    EXPECT_EQ(ys(after.heartRate), ys(alone.heartRate));
}

struct ZoneCase
{
    const char *name;
    std::int32_t perPoint;
    std::array<std::int32_t, 6> limits; // lower and upper of zones 1, 2, 3
    std::vector<std::int32_t> heartRates;
    std::array<std::int32_t, 3> counts;
};

class ZoneBoundaries : public testing::TestWithParam<ZoneCase>
{
};

// Zones are ranges of whole beats, both limits included; a point's average
// counts as the whole beat it rounds to (a half upwards).
TEST_P(ZoneBoundaries, BothLimitsBelongToTheZone)
{
    const ZoneCase &c = GetParam();
    CurveSettings s = withPerPoint(c.perPoint);
    s.Lower1 = c.limits[0], s.Upper1 = c.limits[1];
    s.Lower2 = c.limits[2], s.Upper2 = c.limits[3];
    s.Lower3 = c.limits[4], s.Upper3 = c.limits[5];
    QStringList samples;
    for (const std::int32_t rate : c.heartRates)
        samples << QString::number(rate);
    const CurveResult r = BuildCurves(hrmText(samples), s);
    EXPECT_EQ(r.HrZoneCounts, c.counts);
}

INSTANTIATE_TEST_SUITE_P(
    BuildCurves, ZoneBoundaries,
    testing::Values(
        // The new-file dialog's zones: every whole beat from 50 to 220 is in one.
        ZoneCase{"OnTheLimitsOfAdjoiningZones", 1, {50, 150, 151, 170, 171, 220},
                 {49, 50, 150, 151, 170, 171, 220, 221}, {2, 2, 2}},
        ZoneCase{"EveryBeatOfTheDefaultsInOneZone", 1, {50, 150, 151, 170, 171, 220},
                 {148, 149, 150, 151, 152, 168, 169, 170, 171, 172}, {3, 5, 2}},
        // Pairs averaging 150, 149.5, 150.5, 170, 170.5, 220, 220.5, 49.5, 49.
        ZoneCase{"AveragesToTheWholeBeat", 2, {50, 150, 151, 170, 171, 220},
                 {150, 150, 149, 150, 150, 151, 170, 170, 170, 171, 220, 220, 220, 221, 49, 50, 49, 49},
                 {3, 2, 2}},
        // Overlapping zones both count a point; an inverted zone holds none.
        ZoneCase{"OverlapAndInverted", 1, {50, 150, 140, 160, 200, 100}, {140, 150, 151, 160, 161}, {2, 4, 0}},
        // Three beats a point: 449 / 3 = 149.67 is 150, 451 / 3 = 150.33 is 150 too.
        ZoneCase{"ThreeBeatsAPoint", 3, {50, 150, 151, 170, 171, 220}, {149, 150, 150, 150, 150, 151, 150, 151, 151},
                 {2, 1, 0}},
        // A heart rate of 0 is none (a watch's paused seconds): in no zone, also
        // not in one from 0 (0-0 or 0-100); a point averaging 0.5 is 1 beat.
        ZoneCase{"NoHeartRateInNoZone", 1, {0, 0, 0, 100, 1, 220}, {0, 0, 90, 0}, {0, 1, 1}},
        ZoneCase{"HalfABeatIsOne", 2, {0, 0, 0, 1, 2, 220}, {0, 1, 0, 0}, {0, 1, 0}}),
    [](const testing::TestParamInfo<ZoneCase> &info) { return std::string(info.param.name); });

TEST(BuildCurves, BandBoundariesIncludeBothLimits)
{
    CurveSettings s = withPerPoint(1);
    // Cadences 79, 80, 100, 101 and speeds 29.9, 30.0, 35.0, 35.1 km/h.
    const CurveResult r = BuildCurves(
        hrmText({u"120\t299\t79"_qs, u"120\t300\t80"_qs, u"120\t350\t100"_qs, u"120\t351\t101"_qs}), s);
    EXPECT_EQ(r.CadenceBandCounts, (std::array<std::int32_t, 3>{1, 2, 1}));
    EXPECT_EQ(r.SpeedBandCounts, (std::array<std::int32_t, 3>{1, 2, 1}));
    EXPECT_EQ(ys(r.cadence), (std::vector<double>{79, 80, 100, 101}));
    EXPECT_NEAR(r.speed.y(1), 30.0, 1e-6);
}

TEST(BuildCurves, DismissLimitsHideButStillCount)
{
    CurveSettings s = withPerPoint(1);
    s.Lower1 = 0;
    s.Upper1 = 300;
    s.CadenceLower = 0;
    // Heart rates equal to the limits 80 and 220 are not drawn; 81 and 219 are.
    const CurveResult r = BuildCurves(hrmText(heartRates({80, 81, 219, 220})), s);
    EXPECT_EQ(ys(r.heartRate), (std::vector<double>{81, 219}));
    EXPECT_EQ(r.heartRate.pointNumber(0), 2);
    EXPECT_EQ(r.heartRate.pointNumber(1), 3);
    EXPECT_EQ(r.HrZoneCounts[0], 4);
    // Without speed and cadence fields the averages are 0: below the bands, never drawn.
    EXPECT_TRUE(r.speed.isEmpty());
    EXPECT_TRUE(r.cadence.isEmpty());
    EXPECT_EQ(r.SpeedBandCounts, (std::array<std::int32_t, 3>{4, 0, 0}));
    EXPECT_EQ(r.CadenceBandCounts, (std::array<std::int32_t, 3>{0, 4, 0}));
}

TEST(BuildCurves, LaterFieldsNeverChangeTheCadence)
{
    CurveSettings s = withPerPoint(1);
    const CurveResult r =
        BuildCurves(hrmText({u"120\t250\t87\t16"_qs, u"120\t250\t87\t5\t3"_qs, u"120\t\t87\t1200\t300"_qs}), s);
    EXPECT_EQ(ys(r.cadence), (std::vector<double>{87, 87, 87}));
    ASSERT_EQ(r.speed.size(), 2); // the empty speed field of the third line counts as 0 km/h
    EXPECT_NEAR(r.speed.y(0), 25.0, 1e-6);
}

TEST(BuildCurves, ClockTimePlacesPointsAfterTheStart)
{
    CurveSettings s = withPerPoint(1);
    s.ClockOffset = 0.5625;
    const CurveResult r = BuildCurves(hrmText(heartRates({120, 121})), s);
    ASSERT_EQ(r.heartRate.size(), 2);
    EXPECT_EQ(formatDayFraction(r.heartRate.x(0), pattern::HhMmSs), u"13:30:05");
    EXPECT_EQ(formatDayFraction(r.heartRate.x(1), pattern::HhMmSs), u"13:30:10");

    s.Interval = 0;
    const CurveResult still = BuildCurves(hrmText(heartRates({120, 121})), s);
    EXPECT_EQ(still.heartRate.x(1), 0.5625);
}

struct NoteCase
{
    const char *name;
    QStringList lines;
    std::optional<QString> note;
    std::optional<std::int32_t> sampleStart;
    std::int32_t points;
};

class BuildCurvesNoteTest : public testing::TestWithParam<NoteCase>
{
};

TEST_P(BuildCurvesNoteTest, FindsTheNoteAndTheSamples)
{
    const NoteCase &c = GetParam();
    const CurveResult r = BuildCurves(linesOf(c.lines), withPerPoint(1));
    EXPECT_EQ(r.Note, c.note);
    EXPECT_EQ(r.SampleStartLine, c.sampleStart);
    EXPECT_EQ(r.PointCount, c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BuildCurvesNoteTest,
    testing::Values(
        NoteCase{"Usual", {"[Params]", "[Note]", "Hill intervals", "[HRData]", "120", "121"}, "Hill intervals", 4, 2},
        NoteCase{"NoNote", {"[Params]", "[HRData]", "120"}, std::nullopt, 2, 1},
        NoteCase{"EmptyNote", {"[Note]", "", "[HRData]", "120"}, "", 3, 1},
        NoteCase{"LowerCaseIsNoNote", {"[note]", "x", "[HRData]", "120"}, std::nullopt, 3, 1},
        NoteCase{"TrailingBlankIsNoNote", {"[Note] ", "x", "[HRData]", "120"}, std::nullopt, 3, 1},
        NoteCase{"NoteSwallowsHrData", {"[Note]", "[HRData]", "120"}, "[HRData]", std::nullopt, 0},
        NoteCase{"NoteOnTheLastLine", {"[HRData]", "120", "[Note]"}, "", 1, 2},
        NoteCase{"NoHrData", {"[Params]", "120", "121"}, std::nullopt, std::nullopt, 0},
        NoteCase{"HrDataAnywhereInTheLine", {"x HRData y", "120"}, std::nullopt, 1, 1},
        NoteCase{"EmptyText", {}, std::nullopt, std::nullopt, 0},
        NoteCase{"HrDataOnTheLastLine", {"[Params]", "[HRData]"}, std::nullopt, 2, 0}),
    [](const testing::TestParamInfo<NoteCase> &info) { return std::string(info.param.name); });

TEST(BuildCurves, LargeValuesDoNotOverflow)
{
    CurveSettings s;
    s.DataPerPoint = 1000;
    s.Interval = 2147483647;
    s.limits.heartRateLow = 0;
    s.limits.heartRateHigh = 2147483647;
    QStringList samples;
    for (int i = 0; i < 1000; ++i)
        samples << u"2147483646\t2147483647\t2147483647"_qs;
    const CurveResult r = BuildCurves(hrmText(samples), s);
    ASSERT_EQ(r.PointCount, 1);
    ASSERT_EQ(r.heartRate.size(), 1);
    EXPECT_NEAR(r.heartRate.y(0), 2147483646.0, 256.0);
    EXPECT_DOUBLE_EQ(r.heartRate.x(0), 1000.0 * 2147483647.0 / 86400.0);
    EXPECT_EQ(r.SpeedBandCounts[2], 1);
    EXPECT_EQ(r.CadenceBandCounts[2], 1);
}

TEST(BuildCurves, DataPerPointBelowOneIsOne)
{
    CurveSettings s = withPerPoint(0);
    EXPECT_EQ(BuildCurves(hrmText(heartRates({100, 101})), s).PointCount, 2);
    s.DataPerPoint = -5;
    EXPECT_EQ(BuildCurves(hrmText(heartRates({100, 101})), s).PointCount, 2);
}

TEST(BuildCurves, ExampleFileOfTheFormat)
{
    const TextLines text(QStringLiteral(
        "[Params]\r\nDate=21-12-99\r\nStartTime=13:30:00\r\nLength=00:02:30\r\nInterval=5\r\nUpper3=220\r\n"
        "Lower3=171\r\nUpper2=170\r\nLower2=151\r\nUpper1=150\r\nLower1=50\r\n[Note]\r\nHill intervals\r\n"
        "[IntTimes]\r\n0:01:15.0\t152\t120\t140\t158\r\n0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t6\r\n[IntNotes]\r\n"
        "[HRData]\r\n123\t283\t89\r\n126\t291\t94\r\n"));
    CurveSettings s = withPerPoint(1);
    s.Lower1 = 50, s.Upper1 = 150, s.Lower2 = 151, s.Upper2 = 170, s.Lower3 = 171, s.Upper3 = 220;
    const CurveResult r = BuildCurves(text, s);
    EXPECT_EQ(r.Note, u"Hill intervals"_qs);
    EXPECT_EQ(r.SampleStartLine, 19);
    EXPECT_EQ(r.PointCount, 2);
    EXPECT_EQ(ys(r.heartRate), (std::vector<double>{123, 126}));
    EXPECT_EQ(ys(r.cadence), (std::vector<double>{89, 94}));
    EXPECT_NEAR(r.speed.y(1), 29.1, 1e-5);
    EXPECT_EQ(r.HrZoneCounts, (std::array<std::int32_t, 3>{2, 0, 0}));
    EXPECT_EQ(r.CadenceBandCounts, (std::array<std::int32_t, 3>{0, 2, 0}));
    EXPECT_EQ(r.SpeedBandCounts, (std::array<std::int32_t, 3>{2, 0, 0}));
}

// The points of a text of sample lines, worked out line by line with the
// general sample reader: the reference for the builder's faster reading.
struct ReferencePoints
{
    PointHeartRates hrPoints{0};
    std::vector<double> heartRates, speeds, cadences;
    std::vector<std::int32_t> hrNumbers;
    std::array<std::int32_t, 3> zones{}, cadenceBands{}, speedBands{};
};

ReferencePoints referencePoints(const QStringList &samples, const CurveSettings &s)
{
    ReferencePoints out;
    const std::int64_t p = s.DataPerPoint;
    std::int64_t hr = 0, speed = 0, cadence = 0;
    std::int32_t last = 0, k = 0, r = 1;
    const auto band = [](std::array<std::int32_t, 3> &counts, double v, double lower, double upper) {
        counts[0] += v < lower;
        counts[1] += lower <= v && v <= upper;
        counts[2] += v > upper;
    };
    for (const QString &line : samples) {
        if (QString(line).remove(u' ').isEmpty())
            continue; // a blank line is no sample
        const SampleValues v = readSample(line, SampleLayout(), FirstFieldCut::FirstThreeWithoutTab);
        if (v.hasHeartRate())
            last = v.heartRate;
        hr += last;
        speed += v.speed;
        cadence += v.cadence;
        if (++k < p)
            continue;
        const double a = double(hr) / double(p), sp = double(speed) / (10.0 * double(p)),
                     c = double(cadence) / double(p);
        out.hrPoints.push_back(last);
        const double whole = std::floor(a + 0.5); // the zones hold whole beats
        const bool beats = hr > 0;                // a heart rate of 0 is none
        out.zones[0] += beats && s.Lower1 <= whole && whole <= s.Upper1;
        out.zones[1] += beats && s.Lower2 <= whole && whole <= s.Upper2;
        out.zones[2] += beats && s.Lower3 <= whole && whole <= s.Upper3;
        band(out.cadenceBands, c, s.CadenceLower, s.CadenceUpper);
        band(out.speedBands, sp, s.SpeedLower, s.SpeedUpper);
        if (s.limits.heartRateLow < a && a < s.limits.heartRateHigh) {
            out.heartRates.push_back(float(a));
            out.hrNumbers.push_back(r);
        }
        if (s.limits.speedLow < sp && sp < s.limits.speedHigh)
            out.speeds.push_back(float(sp));
        if (s.limits.cadenceLow < c && c < s.limits.cadenceHigh)
            out.cadences.push_back(float(c));
        hr = speed = cadence = 0;
        last = k = 0;
        ++r;
    }
    return out;
}

// The builder's result holds exactly the reference points.
void expectAgrees(const CurveResult &r, const ReferencePoints &want)
{
    ASSERT_EQ(r.HrPoints, want.hrPoints);
    ASSERT_EQ(ys(r.heartRate), want.heartRates);
    ASSERT_EQ(ys(r.speed), want.speeds);
    ASSERT_EQ(ys(r.cadence), want.cadences);
    for (qsizetype i = 0; i < r.heartRate.size(); ++i)
        ASSERT_EQ(r.heartRate.pointNumber(i), want.hrNumbers[std::size_t(i)]);
    ASSERT_EQ(r.HrZoneCounts, want.zones);
    ASSERT_EQ(r.CadenceBandCounts, want.cadenceBands);
    ASSERT_EQ(r.SpeedBandCounts, want.speedBands);
}

TEST(BuildCurves, AgreesWithALineByLineReading)
{
    // Plain lines of digits and tabs mixed with lines the general reader has
    // to take (blanks, signs, long or fourth fields, letters, characters above
    // 255), fields of one to six digits and with leading zeros, values that
    // leave points out of the curves, and lines at the very end of the text.
    std::mt19937 rng(11);
    const char16_t *odd[] = {u" 150\t300\t90", u"-5\t100\t100", u"120\t250\t87\t16", u"1234",
                             u"x\t200",       u"",             u"99999999999\t1\t1", u"130\t\t95",
                             u"70000\t700000\t-3", u"100\t70000\t90", u"1\u0139\t200\t90", u"\t\t",
                             u"0099\t0300\t0090", u"12\t345\t6789\t"};
    const auto number = [&](unsigned usual) {
        const unsigned widths[] = {10, 100, 1000, 10000, 100000, 1000000};
        QString digits = QString::number(rng() % 5 ? rng() % usual : rng() % widths[rng() % std::size(widths)]);
        if (rng() % 16 == 0)
            digits.prepend(u'0');
        return digits;
    };
    for (int round = 0; round < 300; ++round) {
        QStringList samples;
        const int count = int(rng() % 60);
        for (int i = 0; i < count; ++i) {
            if (rng() % 6 == 0) {
                samples << QString::fromUtf16(odd[rng() % std::size(odd)]);
                continue;
            }
            QString line = number(260);
            if (rng() % 8)
                line += u'\t' + number(900);
            if (rng() % 8)
                line += u'\t' + number(200);
            samples << line;
        }
        if (!samples.isEmpty() && samples.last().isEmpty())
            samples.removeLast(); // a text's final empty line is no line
        CurveSettings s = withPerPoint(int(1 + rng() % 3));
        s.Lower1 = 60, s.Upper1 = 120, s.Lower2 = 110, s.Upper2 = 160, s.Lower3 = 150, s.Upper3 = 260;
        if (round % 2) {
            // Values past 16 bits and below 0 are drawn too.
            s.limits = {-100, 2147483647, -100, 2147483647, -100, 2147483647};
        }
        const CurveResult r = BuildCurves(hrmText(samples), s);
        SCOPED_TRACE(samples.join(u'|').toStdString());
        ASSERT_NO_FATAL_FAILURE(expectAgrees(r, referencePoints(samples, s)));
    }
}

TEST(BuildCurves, EveryLineShapeAgreesWithALineByLineReading)
{
    // Every line of one, two or three fields of zero to five digits, each after
    // a usual line, one sample a point and every value drawn: the lines of
    // fields of up to four digits take the fast way, the others the general
    // one. The digits 1 to 5 keep every value within 16 bits, so that no curve
    // turns to floats and the fast way stays open to the end.
    QStringList samples;
    int digit = 0;
    const auto field = [&](int width) {
        QString text;
        for (int i = 0; i < width; ++i)
            text += QChar(u'1' + (digit++ % 5));
        return text;
    };
    for (int fields = 1; fields <= 3; ++fields) {
        for (int shape = 0; shape < (fields == 1 ? 6 : fields == 2 ? 36 : 216); ++shape) {
            QStringList parts;
            for (int k = 0, rest = shape; k < fields; ++k, rest /= 6)
                parts << field(rest % 6);
            samples << u"150\t300\t90"_qs << parts.join(u'\t');
        }
    }
    samples << u"150\t300\t90"_qs; // the shapes lie well before the end of the text
    CurveSettings s = withPerPoint(1);
    s.limits = {-1, 2147483647, -1, 2147483647, -1, 2147483647};
    const CurveResult r = BuildCurves(hrmText(samples), s);
    expectAgrees(r, referencePoints(samples, s));
}

TEST(BuildCurves, LimitsNearAndFarFromSixteenBitsAgreeWithALineByLineReading)
{
    // One sample a point, values around 0 and 65535 and limits at, near and
    // far past both ends of that range.
    std::mt19937 rng(5);
    const std::int32_t limits[] = {INT32_MIN, -1, 0, 1, 100, 6553, 6554, 65534, 65535, 65536, INT32_MAX};
    const std::int32_t values[] = {0, 1, 99, 100, 101, 65534, 65535, 65536};
    const auto limit = [&] { return limits[rng() % std::size(limits)]; };
    // In half of the rounds every value fits in 16 bits.
    int top = 0;
    const auto value = [&] {
        return QString::number(rng() % 3 ? values[rng() % top] : std::int32_t(rng() % (top == 8 ? 70000 : 65536)));
    };
    for (int round = 0; round < 400; ++round) {
        top = round % 4 < 2 ? 7 : 8;
        QStringList samples;
        const int count = int(1 + rng() % 40);
        for (int i = 0; i < count; ++i)
            samples << value() + u'\t' + value() + u'\t' + value();
        CurveSettings s = withPerPoint(1);
        s.Lower1 = limit(), s.Upper1 = limit(), s.Lower2 = limit(), s.Upper2 = limit();
        s.Lower3 = limit(), s.Upper3 = limit();
        s.CadenceLower = limit(), s.CadenceUpper = limit(), s.SpeedLower = limit(), s.SpeedUpper = limit();
        s.limits = {limit(), limit(), limit(), limit(), limit(), limit()};
        if (round % 2)
            s.limits = {-1, 65536, -1, 6554, -1, 65536}; // every value drawn
        const CurveResult r = BuildCurves(hrmText(samples), s);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + samples.join(u'|').toStdString());
        ASSERT_NO_FATAL_FAILURE(expectAgrees(r, referencePoints(samples, s)));
    }
}

TEST(BuildCurves, InvertedBandHoldsNoPoint)
{
    CurveSettings s = withPerPoint(1);
    s.CadenceLower = 100;
    s.CadenceUpper = 80;
    // 90 is below the lower and above the upper limit at once.
    const CurveResult r = BuildCurves(hrmText({u"120\t300\t70"_qs, u"120\t300\t90"_qs, u"120\t300\t110"_qs}), s);
    EXPECT_EQ(r.CadenceBandCounts, (std::array<std::int32_t, 3>{2, 0, 2}));
}

struct AltitudeCase
{
    const char *name;
    std::vector<std::int32_t> samples;
    double scale; // metres per file unit
    std::optional<std::int32_t> monitorAscent;
    double rise, descent, lowest, highest; // metres, worked by hand
};

class AltitudeSummaries : public testing::TestWithParam<AltitudeCase>
{
};

TEST_P(AltitudeSummaries, RiseAndDescent)
{
    const AltitudeCase &c = GetParam();
    const std::optional<AltitudeSummary> a = altitudeSummaryOf(c.samples, c.scale, c.monitorAscent);
    ASSERT_TRUE(a.has_value());
    EXPECT_NEAR(a->rise, c.rise, 1e-9);
    EXPECT_NEAR(a->descent, c.descent, 1e-9);
    EXPECT_NEAR(a->lowest, c.lowest, 1e-9);
    EXPECT_NEAR(a->highest, c.highest, 1e-9);
}

constexpr double kFoot = 0.3048;

INSTANTIATE_TEST_SUITE_P(
    AltitudeSummary, AltitudeSummaries,
    testing::Values(
        // Noise of 3 m stays below the hysteresis of 4 m; every step adds 15 m.
        AltitudeCase{"NoiseBelowTheHysteresis", {100, 103, 100, 103, 100, 97, 100}, 1.0, {}, 0, 0, 97, 103},
        AltitudeCase{"StepsOnTheHysteresis", {100, 104, 100, 104, 100}, 1.0, {}, 8, 8, 100, 104},
        // A slow climb counts at 104, 108 and 112; the last sample closes with 2 m.
        AltitudeCase{"SlowClimb",
                     {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114},
                     1.0, {}, 14, 0, 100, 114},
        // Up 20 m in steps of 2, then down 11 m in steps of 1 with a 1-m wobble:
        // the climb counts in steps of 4 (20); down from 120: 116, 112, then 109
        // closes (11).
        AltitudeCase{"ClimbThenDescent",
                     {100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 119, 120, 119, 118, 117, 116, 115,
                      114, 113, 112, 111, 110, 109},
                     1.0, {}, 20, 11, 100, 120},
        // In feet the hysteresis is 14 ft (13 ft is 3.96 m): 13-ft swings are noise,
        // 14-ft ones count.
        AltitudeCase{"FeetBelowTheHysteresis", {300, 313, 300, 313, 300}, kFoot, {}, 0, 0, 300 * kFoot,
                     313 * kFoot},
        AltitudeCase{"FeetOnTheHysteresis", {300, 314, 300}, kFoot, {}, 14 * kFoot, 14 * kFoot, 300 * kFoot,
                     314 * kFoot},
        AltitudeCase{"OneSample", {250}, 1.0, {}, 0, 0, 250, 250},
        // The widest spread whose steps fit in 32 bits, and one beyond it.
        AltitudeCase{"WidestSpreadIn32Bits", {0, INT32_MAX, 0}, 1.0, {}, 2147483647.0, 2147483647.0, 0,
                     double(INT32_MAX)},
        AltitudeCase{"SpreadBeyond32Bits", {-1, INT32_MAX, -1}, 1.0, {}, 2147483648.0, 2147483648.0, -1,
                     double(INT32_MAX)},
        // Far apart: the steps need 64 bits.
        AltitudeCase{"ExtremeValues", {INT32_MIN, INT32_MAX, INT32_MIN}, 1.0, {}, 4294967295.0, 4294967295.0,
                     double(INT32_MIN), double(INT32_MAX)},
        // The monitor's ascent: rise 67 m; from 285 m to 287 m the descent is 65 m.
        AltitudeCase{"MonitorAscent", {285, 300, 290, 305, 287}, 1.0, 67, 67, 65, 285, 305},
        // An ascent below the net gain leaves no descent; in feet it is scaled too.
        AltitudeCase{"MonitorAscentBelowTheGain", {100, 120, 140}, 1.0, 30, 30, 0, 100, 140},
        AltitudeCase{"MonitorAscentInFeet", {1000, 1100, 1050}, kFoot, 100, 100 * kFoot, 50 * kFoot,
                     1000 * kFoot, 1100 * kFoot}),
    [](const testing::TestParamInfo<AltitudeCase> &info) { return std::string(info.param.name); });

// Long recordings, whose quiet stretches the count passes over sixteen
// samples at a time and which it cuts into parts counted side by side: the
// same rise and descent as the rule counted sample by sample, for smooth
// climbs, noise, wild jumps and long flat stretches, of lengths around where
// the parts begin.
TEST(AltitudeSummary, LongRecordingsAgreeWithTheRuleSampleBySample)
{
    std::mt19937 rng(12);
    for (int round = 0; round < 400; ++round) {
        const std::size_t lengths[] = {1 + rng() % 400, 1000 + rng() % 60, 1 + rng() % 9000};
        std::vector<std::int32_t> x(lengths[round % 3]);
        std::int32_t at = 200;
        const int kind = round % 4;
        for (std::int32_t &v : x) {
            if (kind == 0)
                at += rng() % 25 == 0 ? int(rng() % 21) - 10 : int(rng() % 3) - 1;
            else if (kind == 1)
                at = 300 + int(rng() % 200);
            else if (kind == 2)
                at += rng() % 500 == 0 ? int(rng() % 9) - 4 : 0;
            else
                at = rng() % 2 ? at + int(rng() % 5) - 2 : 250 + int(rng() % 7);
            v = at;
        }
        // The rule as it reads, in 64 bits: a sample 4 m or more from the last one counted counts.
        std::int64_t up = 0, down = 0, level = x[0];
        for (const std::int32_t v : x) {
            if (v - level >= 4 || level - v >= 4) {
                (v > level ? up : down) += std::abs(v - level);
                level = v;
            }
        }
        (x.back() > level ? up : down) += std::abs(x.back() - level);
        const std::optional<AltitudeSummary> a = altitudeSummaryOf(x, 1.0);
        ASSERT_TRUE(a.has_value());
        ASSERT_EQ(a->rise, double(up)) << "round " << round;
        ASSERT_EQ(a->descent, double(down)) << "round " << round;
    }
}

TEST(AltitudeSummary, NothingWithoutSamples)
{
    EXPECT_FALSE(altitudeSummaryOf({}, 1.0).has_value());
    EXPECT_FALSE(altitudeSummaryOf({}, 1.0, 50).has_value());
}

// Building from the file's bytes gives exactly what building from the text
// decoded from them gives, for own files and device recordings, whatever the
// lines hold, however they are broken, and wherever the buffer ends.
struct ByteCase
{
    const char *name;
    QByteArray bytes;
};

class BuildCurvesFromBytes : public testing::TestWithParam<ByteCase>
{
};

void expectSameFromBytes(const QByteArray &bytes, qsizetype skip, const std::string &what)
{
    const TextLines text(decode8Bit(QByteArrayView(bytes).sliced(skip)));
    const ByteLines lines(bytes, skip);
    ASSERT_EQ(lines.size(), text.size()) << what;
    const RecordingHeader header = readHeader(text);
    for (const int perPoint : {1, 2, 3}) {
        CurveSettings s;
        s.layout = header.layout;
        s.Interval = header.Interval;
        s.DataPerPoint = perPoint;
        s.Lower1 = 100, s.Upper1 = 130, s.Lower2 = 131, s.Upper2 = 150, s.Lower3 = 151, s.Upper3 = 200;
        s.limits.speedLow = 1;
        const std::string shown = what + ", " + std::to_string(perPoint) + " a point";
        ASSERT_NO_FATAL_FAILURE(expectSameCurves(BuildCurves(lines, s), BuildCurves(text, s), shown));
        // A rebuild into an earlier result's storage too.
        ASSERT_NO_FATAL_FAILURE(expectSameCurves(BuildCurves(lines, s, BuildCurves(lines, withPerPoint(1))),
                                                 BuildCurves(text, s), shown + ", recycled"));
    }
}

TEST_P(BuildCurvesFromBytes, GivesWhatTheDecodedTextGives)
{
    const ByteCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(expectSameFromBytes(c.bytes, 0, c.name));
    ASSERT_NO_FATAL_FAILURE(expectSameFromBytes("\xEF\xBB\xBF" + c.bytes, 3, std::string(c.name) + ", after a mark"));
}

const QByteArray ownHead = "[Params]\r\nVersion=106\r\nInterval=5\r\n[Note]\r\nEarly ride\r\n[HRData]\r\n";
const QByteArray deviceHead = "[Params]\r\nVersion=106\r\nSMode=111111000\r\nInterval=1\r\n[Note]\r\nHills\r\n"
                              "[Trip]\r\n512\r\n37\r\n3600\r\n[HRData]\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BuildCurvesFromBytes,
    testing::Values(
        ByteCase{"OwnFile", ownHead + "120\t250\t87\r\n130\t260\t88\r\n140\t270\t89\r\n"},
        ByteCase{"NoteWithHighBytes",
                 "[Params]\r\nInterval=5\r\n[Note]\r\nCaf\xE9 \x80 \x9D\xFF\r\n[HRData]\r\n120\t250\t87\r\n"},
        ByteCase{"HighBytesInSampleLines",
                 ownHead + "12\xB9\t250\t87\r\n\x80\r\n130\t2\xFF\r\n140\t270\t89\r\n\x8D\t1\t2"},
        ByteCase{"MixedBreaks", ownHead + "120\t250\t87\r130\t260\t88\n140\t270\t89\r\n\r\n150\n\r160"},
        ByteCase{"LastLineEndsTheBuffer", ownHead + "120\t250\t87\r\n95"},
        ByteCase{"BlanksAndSigns", ownHead + " 120\t250\r\n-5\t3\r\n120 \t 250\r\n   \r\n\r\n+7\t\t9\r\n130"},
        ByteCase{"LongNumbers", ownHead + "123456789\t1\t2\r\n1234567890\t1\r\n99999\t99999\t99999\r\n70000\t1\t1"},
        ByteCase{"WithoutTabs", ownHead + "1234\r\n12345\r\n12\r\n7\r\n\t\r\n\t\t\t"},
        ByteCase{"NoteAfterTheSamples", ownHead + "120\r\n[Note]\r\nLate \xE6\r\n130\r\n[Note]"},
        ByteCase{"NoSamples", "[Params]\r\nInterval=5\r\n120\t250\r\n"},
        ByteCase{"Empty", ""},
        ByteCase{"DeviceFile", deviceHead + "100\t250\t80\t120\t200\t50\r\n110\t270\t90\t\t220\t51\r\n"
                                            "120\t290\t100\t122\t240\t49\r\n130\t300\t9\x80\t130\t250\t49\r\n"
                                            "140\t12345\t100\t140\t260\t1\r\n150\t310\t100\t124\t250\t50"},
        ByteCase{"DeviceBlankSeparated", deviceHead + "130 300 90 600 250 49\n131\t301\t91\t601\t251\t50\n"
                                                      "  132  302 92 602 252 51  \n"},
        ByteCase{"DeviceHighBytes", deviceHead + "\xB9" "100\t250\r\n100\t250\t80\t\xFF\t200\t50\r\n"},
        ByteCase{"BeatToBeat",
                 "[Params]\r\nVersion=106\r\nSMode=000000000\r\nInterval=238\r\n[HRData]\r\n800\r\n810\t\r\n"
                 "x\r\n0\r\n\xB9\r\n790\r\n805"}),
    [](const testing::TestParamInfo<ByteCase> &info) { return std::string(info.param.name); });

// Runs of usual lines whose last lines start at every distance from the end
// of the buffer around the vector readers' look-ahead, own and device files.
TEST(BuildCurvesFromBytes, LinesNearTheEndOfTheBuffer)
{
    std::mt19937 rng(9);
    for (const QByteArray &head : {ownHead, deviceHead}) {
        const bool device = head == deviceHead;
        for (int pad = 0; pad <= 50; ++pad) {
            QByteArray bytes = head;
            for (int i = 0; i < 40; ++i) {
                bytes += QByteArray::number(100 + rng() % 100) + '\t' + QByteArray::number(rng() % 400);
                if (device)
                    bytes += "\t90\t" + QByteArray::number(rng() % 300) + "\t200\t50";
                bytes += "\r\n";
            }
            // A last line of `pad` characters, so that the lines before it
            // start 0 to 50 characters from the end; with or without a break.
            bytes += QByteArray("130\t2\t95\t7\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17").left(pad);
            bytes += QByteArray(pad % 3, '\n');
            ASSERT_NO_FATAL_FAILURE(expectSameFromBytes(bytes, 0, std::string(device ? "device" : "own") + ", pad "
                                                                      + std::to_string(pad)));
        }
    }
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

// The text made of a watch's file: 24 recorded seconds, a pause of 4 with
// empty fields, then 2 seconds stopped (speed 10.0 km/h, cadence 70, 0 W).
TextLines watchText(bool converted)
{
    QStringList lines = {u"[Params]"_qs, u"Version=106"_qs, u"SMode=111100000"_qs, u"Interval=1"_qs};
    if (converted)
        lines << u"ConvertedFrom=FIT"_qs;
    lines << u""_qs << u"[HRData]"_qs;
    for (int k = 0; k < 24; ++k)
        lines << u"120\t300\t90\t100\t200"_qs;
    for (int k = 0; k < 4; ++k)
        lines << u"0\t\t\t\t"_qs;
    lines << u"130\t100\t70\t102\t0"_qs << u"130\t100\t70\t102\t0"_qs;
    return linesOf(lines);
}

CurveSettings watchSettings(const TextLines &text, int perPoint)
{
    CurveSettings s;
    s.DataPerPoint = perPoint;
    s.Interval = 1;
    s.layout = readHeader(text).layout;
    // Limits that would draw a value of 0, so that only the empty fields leave the pause out.
    s.limits.heartRateLow = s.limits.speedLow = s.limits.cadenceLow = -1;
    return s;
}

std::vector<std::int32_t> pointNumbers(const Curve &c)
{
    std::vector<std::int32_t> out;
    for (qsizetype i = 0; i < c.size(); ++i)
        out.push_back(c.pointNumber(i));
    return out;
}

TEST(BuildCurves, TheEmptyFieldsOfAWatchsPauseAreGapsInEveryCurveAndInNoBand)
{
    const TextLines text = watchText(true);
    const CurveResult r = BuildCurves(text, watchSettings(text, 1));
    ASSERT_EQ(r.PointCount, 30);
    std::vector<std::int32_t> recorded;
    for (int k = 1; k <= 30; ++k) {
        if (k <= 24 || k >= 29)
            recorded.push_back(k);
    }
    for (const Curve *c : {&r.speed, &r.cadence, &r.altitude, &r.power})
        EXPECT_EQ(pointNumbers(*c), recorded);
    EXPECT_EQ(r.power.y(r.power.size() - 1), 0.0) << "a recorded 0 W is drawn";
    // Bands of the 26 recorded seconds only: cadence 80-100 and speed 30-35.
    EXPECT_EQ(r.CadenceBandCounts, (std::array<std::int32_t, 3>{2, 24, 0}));
    EXPECT_EQ(r.SpeedBandCounts, (std::array<std::int32_t, 3>{2, 24, 0}));
    EXPECT_EQ(r.CadenceBandSeconds, (std::array<double, 3>{2, 24, 0}));
    EXPECT_EQ(r.recordedPoints, 26);

    // Two samples a point: the two paused points lie in no band; a point with
    // one recorded sample would count with its average.
    const CurveResult two = BuildCurves(text, watchSettings(text, 2));
    ASSERT_EQ(two.PointCount, 15);
    EXPECT_EQ(two.CadenceBandCounts, (std::array<std::int32_t, 3>{1, 12, 0}));
    EXPECT_EQ(two.power.size(), 13);
}

TEST(BuildCurves, AnHrmFilesEmptyFieldsStillCountAsZero)
{
    const TextLines text = watchText(false);
    const CurveResult r = BuildCurves(text, watchSettings(text, 1));
    EXPECT_EQ(r.power.size(), 30);
    EXPECT_EQ(r.recordedPoints, 30);
    EXPECT_EQ(r.CadenceBandCounts, (std::array<std::int32_t, 3>{6, 24, 0}));
    EXPECT_EQ(r.SpeedBandCounts, (std::array<std::int32_t, 3>{6, 24, 0}));
}

} // namespace
} // namespace zorvan
