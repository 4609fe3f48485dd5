#include "formats/hrm/laps.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct LapCase
{
    const char *name;
    const char16_t *row;
    std::optional<int> seconds;
    const char16_t *heartRates;
};

class LapTimeRowTest : public testing::TestWithParam<LapCase>
{
};

TEST_P(LapTimeRowTest, ReadsTheTimeBeforeTheFirstTab)
{
    const LapCase &c = GetParam();
    const auto lap = readLapTimeRow(c.row);
    ASSERT_EQ(lap.has_value(), c.seconds.has_value());
    if (lap) {
        EXPECT_EQ(lap->seconds, *c.seconds);
        EXPECT_EQ(lap->heartRates, QStringView(c.heartRates));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LapTimeRowTest,
    testing::Values(LapCase{"OneHourDigit", u"0:05:12.3\t152\t120\t140\t158", 312, u"152\t120\t140\t158"},
                    LapCase{"ThreeHourDigits", u"000:05:12.3\t152", 312, u"152"},
                    LapCase{"TwoHourDigits", u"00:05:12.3\t152", 312, u"152"},
                    LapCase{"SecondsBeyondSevenCharacters", u"00:05:37.0\t1", 337, u"1"},
                    LapCase{"DeviceRow", u"01:07:34.9\t133\t91\t149\t185", 4054, u"133\t91\t149\t185"},
                    LapCase{"NoFraction", u"0:01:15\t9", 75, u"9"},
                    LapCase{"NoTab", u"0:01:15.0", 75, u"0:01:15.0"},
                    LapCase{"ZeroRow", u"0\t0\t0\t0\t0\t0", std::nullopt, u""},
                    LapCase{"NumberRow", u"28\t0\t0\t3932\t94\t0", std::nullopt, u""},
                    LapCase{"SectionLine", u"[IntNotes]", std::nullopt, u""},
                    LapCase{"Empty", u"", std::nullopt, u""},
                    LapCase{"PastMidnight", u"24:00:00.0\t1", std::nullopt, u""}),
    [](const testing::TestParamInfo<LapCase> &info) { return std::string(info.param.name); });

TEST(LapDistance, TakesTheTextAfterTheFourthTab)
{
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    const QLocale comma(QLocale::Danish, QLocale::Denmark);
    EXPECT_EQ(readLapDistance(u"0\t0\t0\t0\t6", point), 6.0);
    EXPECT_EQ(readLapDistance(u"0\t0\t12", point), 12.0);
    EXPECT_EQ(readLapDistance(u"13", point), 13.0);
    EXPECT_EQ(readLapDistance(u"0\t0\t0\t0\t6\t7", point), std::nullopt);
    EXPECT_EQ(readLapDistance(u"0\t0\t0\t0\t6,5", comma), 6.5);
    EXPECT_EQ(readLapDistance(u"0\t0\t0\t0\t6.5", point), 6.5);
    EXPECT_EQ(readLapDistance(u"0\t0\t0\t0\t", point), std::nullopt);
}

} // namespace
} // namespace zorvan
