#include "chart/ticks.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvan;

namespace {
constexpr double Second = 1.0 / 86400.0;
}

TEST(Ticks, TimeStepsAreWholeSecondsAndNeverBelowOne)
{
    struct Case
    {
        double spanSeconds;
        double pixels;
        double expectedStepSeconds;
    };
    for (const Case &c : {Case{3, 1000, 1}, Case{0.5, 1000, 1}, Case{120, 400, 30}, Case{7200, 800, 600},
                          Case{7200, 1600, 300}, Case{86400 * 3, 500, 43200}}) {
        TickRequest r;
        r.minimum = 0;
        r.maximum = c.spanSeconds * Second;
        r.pixelLength = c.pixels;
        r.minimumSpacing = 60;
        r.dateTime = true;
        r.increment = Second;
        const TickSet t = computeTicks(r);
        EXPECT_NEAR(t.step / Second, c.expectedStepSeconds, 1e-6) << c.spanSeconds << " s on " << c.pixels;
        for (double v : t.major)
            EXPECT_NEAR(std::round(v / Second), v / Second, 1e-6);
    }
}

TEST(Ticks, NumberStepsAreNiceAndHonourTheIncrement)
{
    TickRequest r;
    r.minimum = -70;
    r.maximum = 250;
    r.pixelLength = 500;
    r.minimumSpacing = 30;
    const TickSet t = computeTicks(r);
    EXPECT_DOUBLE_EQ(t.step, 20);
    EXPECT_DOUBLE_EQ(t.major.front(), -60);
    EXPECT_DOUBLE_EQ(t.major.back(), 240);

    r.minimum = 0;
    r.maximum = 4;
    r.increment = 2; // finer steps would fit, the axis forbids them
    EXPECT_DOUBLE_EQ(computeTicks(r).step, 2);

    r.minorCount = 4;
    const TickSet withMinor = computeTicks(r);
    EXPECT_EQ(withMinor.minor.size(), 8u); // four between each of the two label gaps
}

TEST(Ticks, DegenerateRangesGiveNoTicks)
{
    for (auto [lo, hi] : {std::pair{5.0, 5.0}, {5.0, 1.0}, {0.0, NAN}, {0.0, INFINITY}}) {
        TickRequest r;
        r.minimum = lo;
        r.maximum = hi;
        EXPECT_TRUE(computeTicks(r).major.empty());
    }
}

TEST(Ticks, HugeRangeWithTinyIncrementStaysBounded)
{
    TickRequest r;
    r.minimum = 0;
    r.maximum = 1e9;
    r.pixelLength = 1e6;
    r.minimumSpacing = 1;
    r.increment = 1e-9;
    EXPECT_LE(computeTicks(r).major.size(), 1001u);
}

TEST(NumberFormat, Patterns)
{
    const QLocale c(QLocale::C);
    struct Case
    {
        double value;
        const char *pattern;
        const char *text;
    };
    for (const Case &k : {Case{0, "###", ""}, Case{0.4, "###.0", ".4"}, Case{12.345, "#0.0", "12.3"},
                          Case{0.25, "#0.0", "0.3"}, Case{-0.25, "#0.0", "-0.3"}, Case{7, "000", "007"},
                          Case{150, "#0.0", "150.0"}, Case{0.375, "##0%", "38%"}, Case{1, "##0%", "100%"},
                          Case{-0.04, "#0.0", "0.0"}, Case{2.5, "##0", "3"}, Case{-70, "", "-70"},
                          Case{0.1, "", "0.1"}}) {
        EXPECT_EQ(formatNumber(k.value, QString::fromLatin1(k.pattern), c), QString::fromLatin1(k.text))
            << k.value << " " << k.pattern;
    }
    EXPECT_EQ(formatNumber(12.3, QStringLiteral("#0.0"), QLocale(QLocale::Danish)), QStringLiteral("12,3"));
}

TEST(DayTimeFormat, Patterns)
{
    struct Case
    {
        double seconds;
        const char *pattern;
        const char *text;
    };
    for (const Case &k : {Case{0, "h:mm:ss", "0:00:00"}, Case{3725, "h:mm:ss", "1:02:05"},
                          Case{3725, "hh:mm:ss", "01:02:05"}, Case{25 * 3600, "hh:mm:ss", "01:00:00"},
                          Case{59.9996, "h:mm:ss", "0:01:00"}, Case{59.9994, "h:mm:ss", "0:00:59"},
                          Case{-90, "hh:mm:ss", "00:01:30"}, Case{13.5 * 3600, "h:mm", "13:30"}}) {
        EXPECT_EQ(formatDayTime(k.seconds * Second, QString::fromLatin1(k.pattern)), QString::fromLatin1(k.text))
            << k.seconds << " " << k.pattern;
    }
}

TEST(Ticks, ValuesTooLargeForTheStepStillEnd)
{
    TickRequest r;
    r.minimum = 1e20;
    r.maximum = 1e20 + 1e6;
    r.pixelLength = 1000;
    r.minimumSpacing = 1;
    r.minorCount = 4;
    const TickSet t = computeTicks(r);
    EXPECT_LE(t.major.size(), 1001u);
    EXPECT_FALSE(formatDayTime(1e300, QStringLiteral("h:mm:ss")).isEmpty());
    EXPECT_TRUE(formatNumber(1e308, QStringLiteral("#0.00")).isEmpty());
}
