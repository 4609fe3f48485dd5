#include "analysis/splits.h"
#include "formats/hrm/header.h"
#include "fixtures.h"
#include "base/daytime.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using namespace testing_support;

const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::Danish, QLocale::Denmark);

// One lap record of five rows with the distance (tenths of a km) in row 3.
QStringList lap(const QString &time, const QString &distance)
{
    return {time + u"\t152\t120\t140\t158"_qs, u"0\t0\t0\t0\t0\t0"_qs, u"0\t0\t0\t0\t"_qs + distance,
            u"0\t0\t0\t0\t0\t0"_qs, u"0\t0\t0\t0\t0\t0"_qs};
}

TextLines laps(const QList<QStringList> &records, bool withIntNotes = true)
{
    QStringList lines{u"[Params]"_qs, u"[IntTimes]"_qs};
    for (const QStringList &r : records)
        lines += r;
    if (withIntNotes)
        lines << u"[IntNotes]"_qs;
    lines << u"[HRData]"_qs << u"120\t250\t87"_qs;
    return linesOf(lines);
}

QString hhmmss(double days) { return formatDayFraction(days, pattern::HhMmSs); }

TEST(ReadSplits, ExampleLapInBothLocales)
{
    const TextLines text = linesOf({u"[IntTimes]"_qs, u"0:01:15.0\t152\t120\t140\t158"_qs,
                                    u"0\t0\t0\t0\t0\t0"_qs, u"0\t0\t0\t0\t6"_qs, u"[IntNotes]"_qs});
    for (const QLocale &locale : {kPoint, kComma}) {
        const SplitResult r = ReadSplits(text, locale);
        ASSERT_EQ(r.rows.size(), 1u);
        const SplitRow &row = r.rows[0];
        EXPECT_EQ(row.timeText, u"0:01:15");
        EXPECT_EQ(hhmmss(row.split), u"00:01:15");
        EXPECT_EQ(row.heartRateText, u"152\t120\t140\t158");
        ASSERT_TRUE(row.distanceComplete);
        EXPECT_EQ(row.lapKmText, locale == kPoint ? u"00.6" : u"00,6");
        EXPECT_DOUBLE_EQ(row.totalKm, 0.6);
        EXPECT_DOUBLE_EQ(row.splitSpeed, 28.8);
        EXPECT_DOUBLE_EQ(row.averageSpeed, 28.8);
        EXPECT_DOUBLE_EQ(r.totalKm, 0.6);
        EXPECT_DOUBLE_EQ(r.averageSpeed.value_or(0), 28.8);
    }
}

TEST(ReadSplits, TwoLapsAddUp)
{
    const SplitResult r = ReadSplits(laps({lap(u"0:05:00.0"_qs, u"12"_qs), lap(u"0:10:00.0"_qs, u"13"_qs)}), kPoint);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(hhmmss(r.rows[1].split), u"00:05:00");
    EXPECT_EQ(r.rows[0].lapKmText, u"01.2");
    EXPECT_EQ(r.rows[1].lapKmText, u"01.3");
    EXPECT_DOUBLE_EQ(r.rows[1].totalKm, 2.5);
    EXPECT_DOUBLE_EQ(r.rows[0].splitSpeed, 14.4);
    EXPECT_DOUBLE_EQ(r.rows[1].splitSpeed, 15.6);
    EXPECT_DOUBLE_EQ(r.rows[0].averageSpeed, 14.4);
    EXPECT_DOUBLE_EQ(r.rows[1].averageSpeed, 15.0);
}

TEST(ReadSplits, TotalsAndSpeedsTakeTheDistancesAsRead)
{
    // Laps of 0.25, 0.25 and 0.11 km in 60, 60 and 25 s: each shows rounded
    // (00.3, 00.3, 00.1), while the total and the speeds use 0.25, 0.5, 0.61 km.
    const SplitResult r = ReadSplits(laps({lap(u"0:01:00.0"_qs, u"2.5"_qs), lap(u"0:02:00.0"_qs, u"2.5"_qs),
                                           lap(u"0:02:25.0"_qs, u"1.1"_qs)}),
                                     kPoint);
    ASSERT_EQ(r.rows.size(), 3u);
    struct Expected
    {
        const char16_t *lapKmText;
        double lapKm, totalKm, splitSpeed, averageSpeed;
    };
    const Expected expected[] = {
        {u"00.3", 0.25, 0.25, 0.25 / 60 * 3600, 0.25 / 60 * 3600},
        {u"00.3", 0.25, 0.50, 0.25 / 60 * 3600, 0.50 / 120 * 3600},
        {u"00.1", 0.11, 0.61, 0.11 / 25 * 3600, 0.61 / 145 * 3600}, // 15.84 and 15.14 km/h
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SplitRow &row = r.rows[i];
        ASSERT_TRUE(row.distanceComplete);
        EXPECT_EQ(row.lapKmText, QStringView(expected[i].lapKmText));
        EXPECT_NEAR(row.lapKm, expected[i].lapKm, 1e-12);
        EXPECT_NEAR(row.totalKm, expected[i].totalKm, 1e-12);
        EXPECT_NEAR(row.splitSpeed, expected[i].splitSpeed, 1e-9);
        EXPECT_NEAR(row.averageSpeed, expected[i].averageSpeed, 1e-9);
    }
    EXPECT_NEAR(r.totalKm, 0.61, 1e-12);
    EXPECT_NEAR(r.averageSpeed.value_or(0), 0.61 / 145 * 3600, 1e-9);
}

TEST(ReadSplits, EqualLapTimesLeaveTheDistancePartOut)
{
    const SplitResult r = ReadSplits(laps({lap(u"0:05:00.0"_qs, u"12"_qs), lap(u"0:05:00.0"_qs, u"13"_qs),
                                           lap(u"0:06:00.0"_qs, u"2"_qs)}),
                                     kPoint);
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(hhmmss(r.rows[1].split), u"00:00:00");
    EXPECT_FALSE(r.rows[1].distanceComplete);
    EXPECT_EQ(hhmmss(r.rows[2].split), u"00:01:00");
    EXPECT_NEAR(r.rows[2].totalKm, 2.7, 1e-9); // the second lap's distance still counts
    EXPECT_DOUBLE_EQ(*r.averageSpeed, r.rows[2].averageSpeed);
}

TEST(ReadSplits, LapAtTimeZeroHasNoSpeed)
{
    const SplitResult r = ReadSplits(laps({lap(u"0:00:00.0"_qs, u"5"_qs)}), kPoint);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_FALSE(r.rows[0].distanceComplete);
    EXPECT_DOUBLE_EQ(r.totalKm, 0.5);
    EXPECT_EQ(r.averageSpeed, std::nullopt);
}

TEST(ReadSplits, TimeTextsReadWithAnyHourDigits)
{
    const SplitResult r = ReadSplits(laps({lap(u"000:05:00.0"_qs, u"1"_qs), lap(u"00:05:37.0"_qs, u"1"_qs),
                                           lap(u"01:07:34.9"_qs, u"1"_qs)}),
                                     kPoint);
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[0].timeText, u"0:05:00");
    EXPECT_EQ(r.rows[1].timeText, u"0:05:37");
    EXPECT_EQ(hhmmss(r.rows[1].split), u"00:00:37");
    EXPECT_EQ(r.rows[2].timeText, u"1:07:34");
}

TEST(ReadSplits, MissingOrShortDistanceRows)
{
    // Fewer than four tabs: the text after the last tab is the distance.
    const SplitResult shortRow =
        ReadSplits(linesOf({u"[IntTimes]"_qs, u"0:01:00\t1"_qs, u"x"_qs, u"0\t0\t10"_qs, u"[IntNotes]"_qs}), kPoint);
    ASSERT_EQ(shortRow.rows.size(), 1u);
    EXPECT_EQ(shortRow.rows[0].lapKmText, u"01.0");

    // A lap in the last two lines has no distance row.
    const SplitResult atEnd = ReadSplits(linesOf({u"[IntTimes]"_qs, u"0:01:00\t1"_qs, u"0\t0"_qs}), kPoint);
    ASSERT_EQ(atEnd.rows.size(), 1u);
    EXPECT_FALSE(atEnd.rows[0].distanceComplete);

    const SplitResult unreadable =
        ReadSplits(linesOf({u"[IntTimes]"_qs, u"0:01:00\t1"_qs, u"x"_qs, u"0\t0\t0\t0\tkm"_qs}), kPoint);
    EXPECT_FALSE(unreadable.rows[0].distanceComplete);
    EXPECT_EQ(unreadable.totalKm, 0.0);
}

TEST(ReadSplits, SectionsBoundTheSearch)
{
    EXPECT_TRUE(ReadSplits(linesOf({u"0:01:00\t1"_qs, u""_qs, u"0\t0\t0\t0\t6"_qs}), kPoint).rows.empty());
    // Without [IntNotes] every later line is tried; sample lines are no laps.
    const SplitResult open = ReadSplits(laps({lap(u"0:01:00.0"_qs, u"6"_qs)}, false), kPoint);
    EXPECT_EQ(open.rows.size(), 1u);
    // After [IntNotes] a time row is no lap.
    const SplitResult closed =
        ReadSplits(linesOf({u"[IntTimes]"_qs, u"[IntNotes]"_qs, u"0:01:00\t1"_qs, u""_qs, u"0\t0\t0\t0\t6"_qs}), kPoint);
    EXPECT_TRUE(closed.rows.empty());
    // "[IntTimes]" on the last line.
    EXPECT_TRUE(ReadSplits(linesOf({u"[Params]"_qs, u"[IntTimes]"_qs}), kPoint).rows.empty());
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

// The lap notes "N<tab>sport" of a converted text give the laps their sports;
// an HRM file's notes, a lap number out of range and an unknown name do not.
TEST(ReadSplits, LapNotesOfAConvertedTextGiveTheLapsTheirSports)
{
    const auto text = [](bool converted) {
        QStringList lines = {u"[Params]"_qs, u"Version=106"_qs, u"Interval=1"_qs};
        if (converted)
            lines << u"ConvertedFrom=FIT"_qs;
        lines << u""_qs << u"[IntTimes]"_qs;
        for (const char *end : {"0:00:05.0", "0:00:10.0", "0:00:20.0"})
            lines << QLatin1String(end) + u"\t140\t140\t140\t140"_qs << u"0\t0\t0\t0\t0\t0"_qs << u"0\t0\t0\t0\t0"_qs
                  << u"0\t0\t0\t0\t0\t0"_qs << u"0\t0\t0\t0\t0\t0"_qs;
        lines << u""_qs << u"[IntNotes]"_qs << u"1\trunning"_qs << u"3\tcycling"_qs << u"4\tcycling"_qs
              << u"2\tjuggling"_qs << u""_qs << u"[HRData]"_qs << u"140"_qs;
        return TextLines(lines.join(u'\n'));
    };
    const TextLines converted = text(true);
    const SplitResult laps = ReadSplits(converted, readHeader(converted).layout);
    ASSERT_EQ(laps.rows.size(), 3u);
    EXPECT_EQ(laps.rows[0].sport, u"running"_qs);
    EXPECT_EQ(laps.rows[1].sport, QString());
    EXPECT_EQ(laps.rows[2].sport, u"cycling"_qs);
    const TextLines hrm = text(false);
    for (const SplitRow &row : ReadSplits(hrm, readHeader(hrm).layout).rows)
        EXPECT_TRUE(row.sport.isEmpty());
}

} // namespace
} // namespace zorvan
