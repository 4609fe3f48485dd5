#include "chart/axislabels.h"
#include "chart/piepainter.h"
#include "chart/ticks.h"

#include <QLocale>

#include <QDate>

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

// Axis labels and pie marks are written by the program's one number
// formatter: a share of exactly one half rounds up on the pie as in the zone
// panel, also where the binary product 0.285 × 100 falls just below 28.5.
TEST(ChartTexts, PieMarksAndPlainAxesUseTheNumberFormatter)
{
    QLocale::setDefault(QLocale::c());
    Series pie;
    pie.setPercentFormat(QStringLiteral("##0%"));
    EXPECT_EQ(pieMarkText(pie, 57, 200), u"29%");
    EXPECT_EQ(pieMarkText(pie, 3, 8), u"38%");
    EXPECT_EQ(pieMarkText(pie, 1, 8), u"13%");

    Axis axis;
    for (auto [value, text] : {std::pair{-70.0, "-70"}, {0.1, "0.1"}, {2.5, "2.5"}, {-0.0000001, "0"}})
        EXPECT_EQ(axisLabelText(axis, value), QLatin1String(text)) << value;
    axis.setValueFormat(QStringLiteral("#0.0"));
    EXPECT_EQ(axisLabelText(axis, 0.25), u"0.3");
    QLocale::setDefault(QLocale(QLocale::Danish));
    EXPECT_EQ(axisLabelText(axis, 12.34), u"12,3");
    QLocale::setDefault(QLocale::c());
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
}

// A calendar axis labels Julian day numbers as dates in the default locale.
TEST(ChartTexts, CalendarAxisLabelsDays)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Axis axis;
    axis.setCalendar(true);
    axis.setDateTimeFormat(QStringLiteral("d MMM"));
    EXPECT_EQ(axisLabelText(axis, double(QDate(2025, 3, 3).toJulianDay())), u"3 Mar");
    EXPECT_EQ(axisLabelText(axis, double(QDate(2025, 3, 3).toJulianDay()) + 0.4), u"3 Mar");
    QLocale::setDefault(QLocale(QLocale::Danish));
    EXPECT_EQ(axisLabelText(axis, double(QDate(2025, 5, 17).toJulianDay())), u"17 maj");
    QLocale::setDefault(QLocale::c());
}
