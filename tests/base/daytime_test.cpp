/*
 * Runs tables of cases through formatDayFraction, which writes a fraction of a day by a pattern,
 * and parseTimeOfDay, which turns text into seconds. Each row supplies an input, the expected
 * result and a name that becomes part of the test's name. Two values that are not finite are
 * checked apart from the tables.
 */
#include "base/daytime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvan {
namespace {

struct DayCase
{
    const char *name;
    double seconds;
    const char16_t *pattern;
    const char16_t *expected;
};

class FormatDayFractionTest : public testing::TestWithParam<DayCase>
{
};

TEST_P(FormatDayFractionTest, CutsWrapsAndTakesTheAbsoluteValue)
{
    // Rows hold seconds for easy reading, while the function takes days: 48600 seconds become
    // 0.5625, which shows as 13:30:00.
    const DayCase &c = GetParam();
    EXPECT_EQ(formatDayFraction(c.seconds / kSecondsPerDay, c.pattern), QStringView(c.expected));
}

// Rounding to milliseconds comes before cutting: 59.9994 becomes 59.999 and shows 59 seconds,
// while 59.9996 becomes 60.000 and shows a full minute. The same rounding lifts 86399.9996 to a
// whole day, which wraps to zero.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatDayFractionTest,
    testing::Values(DayCase{"Zero", 0, u"hh:mm:ss", u"00:00:00"},
                    DayCase{"TenMinutes", 600, u"hh:mm:ss", u"00:10:00"},
                    DayCase{"Afternoon", 48600, u"hh:mm:ss", u"13:30:00"},
                    DayCase{"WholeDaysDropped", 25 * 3600, u"hh:mm:ss", u"01:00:00"},
                    DayCase{"Negative", -75, u"hh:mm:ss", u"00:01:15"},
                    DayCase{"SecondsCut", 59.9994, u"hh:mm:ss", u"00:00:59"},
                    DayCase{"MillisecondsRoundedFirst", 59.9996, u"hh:mm:ss", u"00:01:00"},
                    DayCase{"EndOfDayWraps", 86399.9996, u"hh:mm:ss", u"00:00:00"},
                    DayCase{"ShortZero", 0, u"h:mm", u"0:00"},
                    DayCase{"ShortCutsSeconds", 55, u"h:mm", u"0:00"},
                    DayCase{"ShortMinute", 60, u"h:mm", u"0:01"},
                    DayCase{"ShortHour", 3600, u"h:mm", u"1:00"},
                    DayCase{"ShortLate", 23 * 3600 + 59 * 60 + 59, u"h:mm", u"23:59"},
                    DayCase{"ShortWraps", 90000, u"h:mm", u"1:00"},
                    DayCase{"LapTime", 312, u"h:mm:ss", u"0:05:12"},
                    DayCase{"Huge", 1e300, u"hh:mm:ss", u"00:00:00"}),
    [](const testing::TestParamInfo<DayCase> &info) { return std::string(info.param.name); });

// Neither value has a time of day, and converting one to an integer is undefined in C++, so zero
// in the pattern's own shape is expected.
TEST(FormatDayFraction, NotANumberShowsZero)
{
    EXPECT_EQ(formatDayFraction(std::nan(""), pattern::HhMmSs), u"00:00:00");
    EXPECT_EQ(formatDayFraction(-INFINITY, pattern::HMm), u"0:00");
}

struct TimeCase
{
    const char *name;
    const char16_t *text;
    // Empty when the text must be refused.
    std::optional<int> seconds;
};

class ParseTimeOfDayTest : public testing::TestWithParam<TimeCase>
{
};

TEST_P(ParseTimeOfDayTest, ReadsHoursMinutesSeconds)
{
    EXPECT_EQ(parseTimeOfDay(GetParam().text), GetParam().seconds);
}

// Leading zeros do not count against the hour, but its value must stay below 24. The long row of
// nines would overflow 64 bits and must be refused, not wrapped into range.
INSTANTIATE_TEST_SUITE_P(
    Times, ParseTimeOfDayTest,
    testing::Values(TimeCase{"OneHourDigit", u"0:05:12", 312}, TimeCase{"TwoHourDigits", u"00:05:37", 337},
                    TimeCase{"ThreeHourDigits", u"000:05:12", 312}, TimeCase{"LastSecond", u"23:59:59", 86399},
                    TimeCase{"SingleDigits", u"1:5:1", 3901}, TimeCase{"Hour24", u"24:00:00", std::nullopt},
                    TimeCase{"Minute60", u"0:60:00", std::nullopt}, TimeCase{"Second60", u"0:00:60", std::nullopt},
                    TimeCase{"NoSeconds", u"0:05", std::nullopt}, TimeCase{"Fraction", u"0:05:12.3", std::nullopt},
                    TimeCase{"ThreeMinuteDigits", u"0:005:12", std::nullopt},
                    TimeCase{"Blank", u" 0:05:12", std::nullopt}, TimeCase{"Empty", u"", std::nullopt},
                    TimeCase{"Letters", u"a:bb:cc", std::nullopt}, TimeCase{"Colons", u"::", std::nullopt},
                    TimeCase{"ManyZeros", u"0000000000000000000000000001:00:00", 3600},
                    TimeCase{"ManyDigits", u"9999999999999999999999:00:00", std::nullopt}),
    [](const testing::TestParamInfo<TimeCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace zorvan
