#include "analysis/zonetext.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(ZoneTimeText, TimeOfTheCountedPoints)
{
    struct Case
    {
        std::int64_t count;
        std::int32_t dataPerPoint, interval;
        const char16_t *text;
    };
    const Case cases[] = {
        {11, 1, 5, u"0:00"},  {12, 1, 5, u"0:01"},    {720, 1, 5, u"1:00"},
        {0, 1, 5, u"0:00"},   {6, 2, 5, u"0:01"},     {18000, 1, 5, u"1:00"}, // 25 hours wrap
        {12, 1, -5, u"0:01"}, {std::int64_t(1) << 40, 1000, 2147483647, nullptr},
    };
    for (const Case &c : cases) {
        const auto text = ZoneTimeText(c.count, c.dataPerPoint, c.interval);
        ASSERT_TRUE(text.has_value()) << c.count;
        if (c.text) {
            EXPECT_EQ(*text, QStringView(c.text)) << c.count;
        }
    }
    EXPECT_EQ(ZoneTimeText(12, 1, 0), std::nullopt);
}

TEST(ZoneShareText, RoundsHalfUpAndNeverDividesByZero)
{
    EXPECT_EQ(ZoneShareText(3, 8), u"(38%)");
    EXPECT_EQ(ZoneShareText(1, 8), u"(13%)");
    EXPECT_EQ(ZoneShareText(8, 8), u"(100%)");
    EXPECT_EQ(ZoneShareText(0, 8), u"(0%)");
    EXPECT_EQ(ZoneShareText(0, 0), u"(0%)");
    EXPECT_EQ(ZoneShareText(5, 0), u"(0%)");
    EXPECT_EQ(ZoneShareText(120, 120), u"(100%)");
}

TEST(ZoneTimeText, DurationsOfUnevenPoints)
{
    // Sums of beat intervals: seconds are dropped, hours wrap as for counts.
    EXPECT_EQ(ZoneTimeText(Seconds{59.9}), u"0:00");
    EXPECT_EQ(ZoneTimeText(Seconds{60.0}), u"0:01");
    EXPECT_EQ(ZoneTimeText(Seconds{3600.0 * 25 + 61}), u"1:01");
    EXPECT_EQ(ZoneShareText(Seconds{1.1}, Seconds{1.85}), u"(59%)");
    EXPECT_EQ(ZoneShareText(Seconds{1.0}, Seconds{8.0}), u"(13%)");
    EXPECT_EQ(ZoneShareText(Seconds{5.0}, Seconds{0.0}), u"(0%)");
    // The count form is the seconds form of DataPerPoint × count × Interval.
    EXPECT_EQ(ZoneTimeText(720, 1, 5), ZoneTimeText(Seconds{3600.0}));
}

} // namespace
} // namespace zorvan
