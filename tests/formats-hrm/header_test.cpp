#include "formats/hrm/header.h"

#include "base/textcodec.h"

#include "support/devicedata.h"

#include <gtest/gtest.h>

#include <QFile>

namespace zorvan {
namespace {

RecordingHeader headerOf(const char *text) { return readHeader(TextLines(QString::fromLatin1(text))); }

struct IntervalCase
{
    const char *name;
    const char *text;
    std::int32_t interval;
};

class HeaderIntervalTest : public testing::TestWithParam<IntervalCase>
{
};

TEST_P(HeaderIntervalTest, ReadsTheInterval)
{
    EXPECT_EQ(headerOf(GetParam().text).Interval, GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeaderIntervalTest,
    testing::Values(IntervalCase{"Five", "[Params]\nInterval=5\n", 5},
                    IntervalCase{"OneMeansSixty", "[Params]\nInterval=1\n", 60},
                    IntervalCase{"MissingMeansSixty", "[Params]\nDate=1\n", 60},
                    IntervalCase{"ZeroStays", "[Params]\nInterval=0\n", 0},
                    IntervalCase{"LettersMeanSixty", "[Params]\nInterval=abc\n", 60},
                    IntervalCase{"Negative", "[Params]\nInterval=-5\n", -5},
                    IntervalCase{"Blanks", "[Params]\n  Interval = 15  \n", 15},
                    IntervalCase{"Quoted", "[Params]\nInterval=\"15\"\n", 15},
                    IntervalCase{"HexLower", "[Params]\nInterval=0x10\n", 16},
                    IntervalCase{"HexUpper", "[Params]\nInterval=0X1f\n", 31},
                    IntervalCase{"HexDollar", "[Params]\nInterval=$F\n", 15},
                    IntervalCase{"HexOne", "[Params]\nInterval=$1\n", 60},
                    IntervalCase{"HexEmpty", "[Params]\nInterval=0x\n", 60},
                    IntervalCase{"ThirtyDigits", "[Params]\nInterval=123456789012345678901234567890\n", 60},
                    IntervalCase{"KeyCaseBlind", "[Params]\nINTERVAL=5\n", 5},
                    IntervalCase{"SectionCaseBlind", "[PARAMS]\nInterval=5\n", 5},
                    IntervalCase{"FirstKeyCounts", "[Params]\nInterval=5\nInterval=15\n", 5},
                    IntervalCase{"FirstSectionCounts", "[Params]\nDate=x\n[Params]\nInterval=5\n", 60},
                    IntervalCase{"OtherSectionIgnored", "[Params]\n[Note]\nInterval=5\n", 60},
                    IntervalCase{"LineZeroNamesTheSection", "[Trip]\nInterval=15\n[Params]\nInterval=5\n", 15},
                    IntervalCase{"LineZeroNotASection", "Interval=5\n[Params]\nInterval=15\n", 60},
                    IntervalCase{"LineZeroTooShort", "[]\nInterval=5\n", 60},
                    IntervalCase{"EmptyText", "", 60}),
    [](const testing::TestParamInfo<IntervalCase> &info) { return std::string(info.param.name); });

TEST(Header, ReadsEveryFieldOfTheExampleHeader)
{
    const RecordingHeader h = headerOf("[Params]\r\nDate=21-12-99\r\nStartTime=13:30:00\r\nLength=00:02:30\r\n"
                                       "Interval=5\r\nUpper3=220\r\nLower3=171\r\nUpper2=170\r\nLower2=151\r\n"
                                       "Upper1=150\r\nLower1=50\r\n[Note]\r\nHill intervals\r\n");
    EXPECT_EQ(h.Date, u"21-12-99");
    EXPECT_EQ(h.StartTime, u"13:30:00");
    EXPECT_EQ(h.Length, u"00:02:30");
    EXPECT_EQ(h.Interval, 5);
    EXPECT_EQ(h.Upper1, 150);
    EXPECT_EQ(h.Lower1, 50);
    EXPECT_EQ(h.Upper2, 170);
    EXPECT_EQ(h.Lower2, 151);
    EXPECT_EQ(h.Upper3, 220);
    EXPECT_EQ(h.Lower3, 171);
}

TEST(Header, TextValuesAndDefaults)
{
    const RecordingHeader h = headerOf("[Params]\nstarttime= 9:05:00 \nDate=a=b\nLength=\"1:00:00\"\n"
                                       "Upper1=300\nLower1=x\nUpper2=\n");
    EXPECT_EQ(h.StartTime, u"9:05:00");
    EXPECT_EQ(h.Date, u"a=b");
    EXPECT_EQ(h.Length, u"1:00:00");
    EXPECT_EQ(h.Upper1, 300); // limiting to the spin range is the window's business
    EXPECT_EQ(h.Lower1, 0);
    EXPECT_EQ(h.Upper2, 0);
    EXPECT_EQ(headerOf("Params\n[Params]\nDate=x\n"), RecordingHeader());
}

TEST(Header, ReadsFileBytesWithAnyLineBreaks)
{
    EXPECT_EQ(readHeader(QByteArray("[Params]\rDate=\xE6\rInterval=5")).Date, u"æ");
    EXPECT_EQ(readHeader(QByteArray("[Params]\rDate=\xE6\rInterval=5")).Interval, 5);
    EXPECT_EQ(readHeader(QByteArray("\0\0\0", 3)), RecordingHeader());
}

// A byte-order mark before "[Params]" is no part of the section line: the
// device keys are found, so one-second samples stay one second apart.
// From the lines as bytes only the first section is decoded: the header, the
// values of that section and the lines given for them are those of the text.
TEST(Header, FromTheBytesAsFromTheText)
{
    const char *const texts[] = {
        "[Params]\r\nVersion=106\r\nSMode=111000000\r\nInterval=1\r\nDate=\xE6\r\n[Note]\r\nx\r\n[HRData]\r\n1\t2",
        "[Params]\nInterval=5\n  [ Other ]  \nInterval=7\n[HRData]\n120",
        "[Params]\nInterval=5\n[Params]\nInterval=9\n",
        "[Note]\nhi\n[Params]\nInterval=5\n[note]\nInterval=3\nUpper1=150\n[HRData]",
        "junk\n[unk]\nInterval=4\n",
        "[Params] \nInterval=4\n[Params]]\nInterval=6\n",
        "\n[Params]\nInterval=4\n",
        "[Params]\r\nInterval=5\r\n[Nope\r\nUpper1=140\r\n\t[HRData]\r\n",
        "[Params]",
        "",
    };
    for (const char *text : texts) {
        const ByteLines bytes{QByteArray(text)};
        const TextLines lines(decode8Bit(text));
        EXPECT_EQ(readHeader(bytes), readHeader(lines)) << text;
        const TextLines head = headerLines(bytes);
        EXPECT_EQ(readHeader(head), readHeader(lines)) << text;
        // The section the first line names: [Params] in a workout file.
        if (lines.line(0) == u"[Params]") {
            for (const char16_t *key : {u"Interval", u"Upper1", u"Date"})
                EXPECT_EQ(profileValue(head, u"Params", key), profileValue(lines, u"Params", key)) << text;
        }
        EXPECT_LE(head.size(), lines.size()) << text;
    }
}

TEST(Header, ReadsTheKeysAfterAByteOrderMark)
{
    const QByteArray device = "[Params]\r\nVersion=106\r\nSMode=111000000\r\nInterval=1\r\nUpper1=150\r\n";
    const RecordingHeader h = readHeader("\xEF\xBB\xBF" + device);
    EXPECT_TRUE(h.isDeviceRecording());
    EXPECT_EQ(h.Interval, 1);
    EXPECT_EQ(h.Upper1, 150);
    EXPECT_EQ(h, readHeader(device));
}

struct StartCase
{
    const char *name;
    const char16_t *text;
    std::optional<ClockTime> parts;
};

class StartTimeTest : public testing::TestWithParam<StartCase>
{
};

TEST_P(StartTimeTest, SplitsIntoThreeNumbers)
{
    const auto got = splitStartTime(GetParam().text);
    const auto &want = GetParam().parts;
    ASSERT_EQ(got.has_value(), want.has_value());
    if (want) {
        EXPECT_EQ(got->hours, want->hours);
        EXPECT_EQ(got->minutes, want->minutes);
        EXPECT_EQ(got->seconds, want->seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, StartTimeTest,
    testing::Values(StartCase{"Full", u"13:30:00", ClockTime{13, 30, 0}},
                    StartCase{"Fraction", u"10:22:34.5", ClockTime{10, 22, 34}},
                    StartCase{"BlankHourDigit", u" 9:05:07", ClockTime{9, 5, 7}},
                    StartCase{"OneColonRepeatsMinutes", u"13:30", ClockTime{13, 30, 30}},
                    StartCase{"NoColon", u"13", ClockTime{13, 13, 13}},
                    StartCase{"Empty", u"", std::nullopt},
                    StartCase{"BadHour", u"1a:00:00", std::nullopt},
                    StartCase{"TrailingBlank", u"13:30:00 ", std::nullopt},
                    StartCase{"ExtraColon", u"1:2:3:4", std::nullopt}),
    [](const testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

TEST(StartTime, ClockOffsetIsTheDayFraction)
{
    EXPECT_DOUBLE_EQ(clockOffsetOf(u"13:30:00"), 0.5625);
    EXPECT_DOUBLE_EQ(clockOffsetOf(u"10:22:34.5"), 10 / 24.0 + 22 / 1440.0 + 34 / 86400.0);
    EXPECT_EQ(clockOffsetOf(u""), 0.0);
    EXPECT_EQ(clockOffsetOf(u"x"), 0.0);
}

TEST(Header, RealRecordingsGiveTheirHeaders)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    struct Expected
    {
        const char *file;
        std::int32_t interval;
        const char16_t *date;
        const char16_t *start;
        std::int32_t upper3;
    };
    const Expected files[] = {
        {"6columns-crlf.hrm", 1, u"20171105", u"14:32:17.0", 0},
        {"cycling-4columns-lf.hrm", 5, u"20100919", u"13:51:36.0", 0},
        {"interval1-8laps.hrm", 1, u"20120104", u"05:35:03.0", 0},
        {"laps5-4columns.hrm", 5, u"20041109", u"17:56:42.0", 160},
        {"rr-intervals.hrm", 238, u"20120808", u"18:09:55.0", 180},
    };
    for (const Expected &e : files) {
        QFile f(QStringLiteral(ZORVAN_DEVICE_DATA "/") + QLatin1String(e.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << e.file;
        const RecordingHeader h = readHeader(f.readAll());
        EXPECT_EQ(h.Interval, e.interval) << e.file;
        EXPECT_EQ(h.Date, QStringView(e.date)) << e.file;
        EXPECT_EQ(h.StartTime, QStringView(e.start)) << e.file;
        EXPECT_EQ(h.Upper3, e.upper3) << e.file;
        EXPECT_GT(clockOffsetOf(h.StartTime), 0.0) << e.file;
    }
}

} // namespace
} // namespace zorvan
