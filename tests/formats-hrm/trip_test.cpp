#include "formats/hrm/trip.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zorvan {
namespace {

struct TripCase
{
    const char *name;
    QStringList lines;
    std::optional<std::int32_t> ascent;
};

class TripAscentTest : public testing::TestWithParam<TripCase>
{
};

TEST_P(TripAscentTest, SecondRowOfTheSectionBeforeTheSamples)
{
    const TripCase &c = GetParam();
    EXPECT_EQ(readTripAscent(TextLines(c.lines.join(u"\r\n"))), c.ascent);
}

const QStringList kParams{u"[Params]"_qs, u"Version=106"_qs};

INSTANTIATE_TEST_SUITE_P(
    Trip, TripAscentTest,
    testing::Values(
        TripCase{"EightRows",
                 kParams + QStringList{u"[Trip]"_qs, u"195"_qs, u"67"_qs, u"4054"_qs, u"282"_qs, u"305"_qs,
                                       u"179"_qs, u"390"_qs, u"4873"_qs, u""_qs, u"[HRData]"_qs, u"92\t51"_qs},
                 67},
        TripCase{"BlanksAround", kParams + QStringList{u"[Trip]"_qs, u"11"_qs, u" 0 "_qs, u"[HRData]"_qs}, 0},
        TripCase{"NoSection", kParams + QStringList{u"[HRData]"_qs, u"92"_qs}, std::nullopt},
        TripCase{"LetterCase", kParams + QStringList{u"[trip]"_qs, u"195"_qs, u"67"_qs, u"[HRData]"_qs},
                 std::nullopt},
        TripCase{"SectionEndsEarly", kParams + QStringList{u"[Trip]"_qs, u"195"_qs, u"[HRData]"_qs, u"67"_qs},
                 std::nullopt},
        TripCase{"LastLine", kParams + QStringList{u"[Trip]"_qs, u"195"_qs}, std::nullopt},
        TripCase{"Negative", kParams + QStringList{u"[Trip]"_qs, u"195"_qs, u"-4"_qs, u"[HRData]"_qs},
                 std::nullopt},
        TripCase{"Decimal", kParams + QStringList{u"[Trip]"_qs, u"195"_qs, u"6.7"_qs, u"[HRData]"_qs},
                 std::nullopt},
        TripCase{"AmongTheSamples", kParams + QStringList{u"[HRData]"_qs, u"[Trip]"_qs, u"195"_qs, u"67"_qs},
                 std::nullopt}),
    [](const testing::TestParamInfo<TripCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace zorvan
