#include "analysis/selection.h"
#include "fixtures.h"
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zorvan {
namespace {

using namespace testing_support;

// The averaging as its rules read: every line of the range is visited, a
// line of nothing but blanks is no sample and takes no time, the k-th other
// line (from 1) lies at k × Interval and counts when that time is within the
// range, ends included (in whole milliseconds); the fields are cut with
// QString::split.
SelectionValues reference(const TextLines &lines, const SelectionInput &in)
{
    const double low = in.bottomMin - in.ClockOffset;
    const double high = in.bottomMax - in.ClockOffset;
    std::int64_t sum[3] = {0, 0, 0}, count[3] = {0, 0, 0};
    if (in.Interval >= 1 && in.SampleStartLine <= in.ScanEndLine) {
        std::int64_t sample = 0;
        for (std::int64_t i = in.SampleStartLine; i <= in.ScanEndLine; ++i) {
            const QString line = lines.line(i).toString();
            if (line.count(u' ') == line.size())
                continue;
            const std::int64_t t = ++sample * in.Interval * 1000;
            if (!(std::llround(low * 86400000) <= t && t <= std::llround(high * 86400000)))
                continue;
            const QStringList fields = line.split(u'\t');
            const FilterLimits &f = in.limits;
            const std::int64_t lows[3] = {f.heartRateLow, 10 * std::int64_t(f.speedLow), f.cadenceLow};
            const std::int64_t highs[3] = {f.heartRateHigh, 10 * std::int64_t(f.speedHigh), f.cadenceHigh};
            for (int ch = 0; ch < 3 && ch < fields.size(); ++ch) {
                const auto v = textToInt(fields[ch]);
                if (v && lows[ch] <= *v && *v < highs[ch]) {
                    sum[ch] += *v;
                    ++count[ch];
                }
            }
        }
    }
    SelectionValues v;
    v.duration = high - low;
    if (count[0])
        v.heartRate = double(sum[0]) / count[0];
    if (count[1])
        v.speed = double(sum[1]) / (10.0 * count[1]);
    if (count[2])
        v.cadence = double(sum[2]) / count[2];
    return v;
}

void expectSame(const SelectionValues &a, const SelectionValues &b, const char *what)
{
    EXPECT_EQ(a.duration, b.duration) << what;
    EXPECT_EQ(a.heartRate, b.heartRate) << what;
    EXPECT_EQ(a.speed, b.speed) << what;
    EXPECT_EQ(a.cadence, b.cadence) << what;
}

constexpr double kMinute = 1.0 / 1440.0;

SelectionInput inputFor(const TextLines &lines, std::int32_t start, std::int32_t interval, double from, double to)
{
    SelectionInput in;
    in.SampleStartLine = start;
    in.ScanEndLine = std::int32_t(lines.size()) - 1;
    in.Interval = interval;
    in.bottomMin = from;
    in.bottomMax = to;
    return in;
}

TEST(AverageSelection, SamplesOnBothTimeBoundsCount)
{
    // Sample k (from 1) has the heart rate 100 + k % 50 and lies k × 5 s after
    // the start, where the curves draw it.
    QStringList samples;
    for (int k = 1; k <= 400; ++k)
        samples << QString::number(100 + k % 50);
    const TextLines text = hrmText(samples, 5);
    const SelectionInput in = inputFor(text, 5, 5, 10 * kMinute, 20 * kMinute);
    const SelectionValues v = averageSelection(text, in);
    EXPECT_NEAR(v.duration, 10 * kMinute, 1e-15);
    // Samples 120 .. 240 (10:00 to 20:00), both ends included.
    double sum = 0;
    for (int k = 120; k <= 240; ++k)
        sum += 100 + k % 50;
    EXPECT_DOUBLE_EQ(v.heartRate.value_or(-1), sum / 121);
    expectSame(v, reference(text, in), "range");

    SelectionInput shifted = in;
    shifted.ClockOffset = 0.5;
    shifted.bottomMin += 0.5;
    shifted.bottomMax += 0.5;
    EXPECT_EQ(averageSelection(text, shifted).heartRate, v.heartRate);
}

TEST(AverageSelection, FieldsAndFilterLimits)
{
    struct Case
    {
        const char *name;
        QStringList samples;
        std::optional<double> heartRate, speed, cadence; // nothing: no sample accepted
    };
    constexpr std::optional<double> none;
    const Case cases[] = {
        {"ThreeFields", {u"95\t283\t89"_qs}, 95, 28.3, 89},
        {"HeartRateOnly", {u"120"_qs, u"130"_qs}, 125, none, none},
        {"LowerLimitsInUpperOut", {u"80\t50\t20"_qs, u"220\t800\t150"_qs}, 80, 5.0, 20},
        {"SpeedJustUnder", {u"100\t799"_qs}, 100, 79.9, none},
        {"EachFieldByItself", {u"x\t300\t90"_qs, u"100\tx\t"_qs, u"110\t\t70"_qs}, 105, 30, 80},
        {"FourthFieldIgnored", {u"100\t300\t90\t16"_qs}, 100, 30, 90},
        {"FourDigitsReadWhole", {u"1234"_qs, u"100"_qs}, 100, none, none},
        {"TrailingBlankUnreadable", {u"100 "_qs, u"120"_qs}, 120, none, none},
        {"NothingPassesTheLimits", {u"50\t900\t10"_qs}, none, none, none},
    };
    for (const Case &c : cases) {
        const TextLines text = hrmText(c.samples, 1);
        const SelectionInput in = inputFor(text, 5, 1, 0, 1);
        const SelectionValues v = averageSelection(text, in);
        EXPECT_EQ(v.heartRate.has_value(), c.heartRate.has_value()) << c.name;
        EXPECT_DOUBLE_EQ(v.heartRate.value_or(0), c.heartRate.value_or(0)) << c.name;
        EXPECT_EQ(v.speed.has_value(), c.speed.has_value()) << c.name;
        EXPECT_NEAR(v.speed.value_or(0), c.speed.value_or(0), 1e-12) << c.name;
        EXPECT_EQ(v.cadence.has_value(), c.cadence.has_value()) << c.name;
        EXPECT_DOUBLE_EQ(v.cadence.value_or(0), c.cadence.value_or(0)) << c.name;
    }
}

TEST(AverageSelection, BlankLinesTakeNoTimeSlot)
{
    // As in the curves, the samples 110, 150, 190 lie at 5, 10 and 15 s: the
    // empty and all-blank lines between them are no samples.
    const TextLines text =
        hrmText({u"110"_qs, QString(), u"  "_qs, u"150"_qs, QString(), u"190"_qs, QString()}, 5);
    constexpr double kSecond = 1.0 / 86400.0;
    struct Case
    {
        double from, to;
        std::optional<double> heartRate;
    };
    const Case cases[] = {{7, 13, 150},  {12, 17, 190}, {5, 10, 130},
                          {-1, 16, 150}, {0, 4.999, std::nullopt}, {15.001, 60, std::nullopt}};
    for (const Case &c : cases) {
        for (const RecordingKind kind : {RecordingKind::OwnFile, RecordingKind::Device}) {
            SelectionInput in = inputFor(text, 5, 5, c.from * kSecond, c.to * kSecond);
            in.layout.kind = kind;
            EXPECT_EQ(averageSelection(text, in).heartRate, c.heartRate) << c.from << " to " << c.to;
        }
    }
}

TEST(AverageSelection, NothingVisitedGivesNoAverages)
{
    const TextLines text = hrmText(heartRates({100, 110, 120}), 5);
    SelectionInput in = inputFor(text, 5, 0, 0, 1);
    EXPECT_FALSE(averageSelection(text, in).heartRate);
    EXPECT_EQ(averageSelection(text, in).duration, 1.0);
    in.Interval = -5;
    EXPECT_FALSE(averageSelection(text, in).heartRate);
    in = inputFor(text, 5, 5, 0, 1);
    in.SampleStartLine = in.ScanEndLine + 1;
    EXPECT_FALSE(averageSelection(text, in).heartRate);
    // Lines past the end of the text read as empty lines.
    in = inputFor(text, 5, 5, 0, 1);
    in.ScanEndLine += 1000;
    EXPECT_DOUBLE_EQ(averageSelection(text, in).heartRate.value_or(-1), 110.0);
    // A visible range longer than a day still covers every sample.
    in.bottomMin = -3;
    in.bottomMax = 3;
    EXPECT_DOUBLE_EQ(averageSelection(text, in).heartRate.value_or(-1), 110.0);
}

TEST(AverageSelection, MatchesTheRulesOnRandomData)
{
    std::mt19937 rng(2024);
    const char16_t *pieces[] = {u"\t", u"\t", u"1", u"9", u"0", u"-", u" ", u"x", u""};
    for (int round = 0; round < 60; ++round) {
        QStringList lines{u"[HRData]"_qs};
        const int count = int(rng() % 300);
        for (int k = 0; k < count; ++k) {
            QString line;
            if (rng() % 8 == 0) {
                const int parts = int(rng() % 8);
                for (int p = 0; p < parts; ++p)
                    line += QStringView(pieces[rng() % std::size(pieces)]);
            } else {
                line = QString::number(int(rng() % 260)) + u'\t' + QString::number(int(rng() % 900)) + u'\t'
                       + QString::number(int(rng() % 200));
            }
            lines << line;
        }
        const TextLines text = linesOf(lines);
        const std::int32_t interval = std::int32_t(rng() % 4 == 0 ? 1 + rng() % 300 : 1 + rng() % 15);
        // A range may run past the text, as after an edit.
        const std::int32_t end = std::int32_t(text.size()) - 1 + std::int32_t(rng() % 3);
        FilterLimits limits;
        limits.heartRateLow = int(rng() % 120);
        limits.heartRateHigh = limits.heartRateLow + int(rng() % 200);
        const double span = double(count) * interval / 86400.0;
        for (int q = 0; q < 40; ++q) {
            SelectionInput in = inputFor(text, 1, interval, 0, 0);
            in.ScanEndLine = end;
            in.limits = limits;
            in.ClockOffset = rng() % 2 ? 0.0 : 0.4375;
            // Bounds on exact sample times as well as in between, outside and reversed.
            auto bound = [&] {
                if (rng() % 3 == 0)
                    return double(std::int64_t(rng() % (count + 3)) - 1) * interval / 86400.0;
                return (double(rng() % 10000) / 8000.0 - 0.1) * span;
            };
            in.bottomMin = bound() + in.ClockOffset;
            in.bottomMax = bound() + in.ClockOffset;
            const SelectionValues plain = averageSelection(text, in);
            expectSame(plain, reference(text, in), "plain against the rules");
        }
    }
}

} // namespace
} // namespace zorvan
