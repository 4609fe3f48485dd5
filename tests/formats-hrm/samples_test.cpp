#include "formats/hrm/samples.h"

#include "base/textcodec.h"

#include <gtest/gtest.h>

#include <random>

namespace zorvan {
namespace {

constexpr std::optional<std::int32_t> none = std::nullopt;

struct SampleCase
{
    const char *name;
    const char16_t *line;
    FirstFieldCut cut;
    std::optional<std::int32_t> heartRate, speed, cadence;
};

class ReadSampleTest : public testing::TestWithParam<SampleCase>
{
};

std::optional<std::int32_t> valueIf(bool present, std::int32_t value)
{
    return present ? std::optional<std::int32_t>(value) : std::nullopt;
}

TEST_P(ReadSampleTest, CutsAndConvertsTheFields)
{
    const SampleCase &c = GetParam();
    const SampleValues v = readSample(c.line, SampleLayout(), c.cut);
    EXPECT_EQ(valueIf(v.hasHeartRate(), v.heartRate), c.heartRate);
    EXPECT_EQ(valueIf(v.hasSpeed(), v.speed), c.speed);
    EXPECT_EQ(valueIf(v.hasCadence(), v.cadence), c.cadence);
}

constexpr auto kCurves = FirstFieldCut::FirstThreeWithoutTab;
constexpr auto kWhole = FirstFieldCut::WholeLine;

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadSampleTest,
    testing::Values(SampleCase{"ThreeFields", u"120\t250\t87", kCurves, 120, 250, 87},
                    SampleCase{"FourthFieldZero", u"120\t250\t87\t0", kCurves, 120, 250, 87},
                    SampleCase{"FourthFieldNeverJoinsCadence", u"120\t250\t87\t16", kCurves, 120, 250, 87},
                    SampleCase{"FifthField", u"120\t250\t87\t5\t3", kCurves, 120, 250, 87},
                    SampleCase{"HeartRateOnly", u"120", kCurves, 120, none, none},
                    SampleCase{"NoCadence", u"120\t250", kCurves, 120, 250, none},
                    SampleCase{"EmptySpeed", u"120\t\t87", kCurves, 120, none, 87},
                    SampleCase{"FourDigitsCutToThree", u"1234", kCurves, 123, none, none},
                    SampleCase{"FourDigitsWholeLine", u"1234", kWhole, 1234, none, none},
                    SampleCase{"FourDigitsBeforeTab", u"1234\t250", kCurves, 1234, 250, none},
                    SampleCase{"ShortWithoutTab", u"95", kCurves, 95, none, none},
                    SampleCase{"LeadingBlank", u" 120\t250", kCurves, 120, 250, none},
                    SampleCase{"TrailingBlank", u"120 \t250", kCurves, none, 250, none},
                    SampleCase{"CutKeepsTrailingBlankOut", u"120 ", kCurves, 120, none, none},
                    SampleCase{"WholeLineTrailingBlank", u"120 ", kWhole, none, none, none},
                    SampleCase{"Empty", u"", kCurves, none, none, none},
                    SampleCase{"OnlyTabs", u"\t\t", kCurves, none, none, none},
                    SampleCase{"Negative", u"-5\t-10\t-1", kWhole, -5, -10, -1},
                    SampleCase{"TooLarge", u"99999999999\t1\t2", kWhole, none, 1, 2},
                    SampleCase{"Letters", u"abc\tdef\tghi", kWhole, none, none, none},
                    SampleCase{"SpeedAndCadenceSwappedPositionally", u"120\t87", kCurves, 120, 87, none}),
    [](const testing::TestParamInfo<SampleCase> &info) { return std::string(info.param.name); });

// A layout with the given columns of heart rate, speed, cadence, altitude, power.
SampleLayout columns(std::array<int, kChannelCount> fields)
{
    SampleLayout layout;
    layout.fields = fields;
    return layout;
}

constexpr int kNo = SampleLayout::kAbsent;

// A device recording's layout with those columns: blanks separate its values too.
SampleLayout deviceColumns(std::array<int, kChannelCount> fields)
{
    SampleLayout layout = columns(fields);
    layout.kind = RecordingKind::Device;
    return layout;
}

struct DeviceSampleCase
{
    const char *name;
    const char16_t *line;
    std::array<std::optional<std::int32_t>, kChannelCount> values; // heart rate .. power
    bool blankSeparated;
};

class DeviceSampleTest : public testing::TestWithParam<DeviceSampleCase>
{
};

TEST_P(DeviceSampleTest, RunsOfBlanksSeparateTheValues)
{
    const DeviceSampleCase &c = GetParam();
    const SampleRead v = readSample(c.line, deviceColumns({0, 1, 2, 3, 4}), kWhole);
    for (int ch = 0; ch < kChannelCount; ++ch)
        EXPECT_EQ(valueIf(v.has(Channel(ch)), v.value(ch)), c.values[std::size_t(ch)]) << "channel " << ch;
    EXPECT_EQ(v.blankSeparated, c.blankSeparated);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DeviceSampleTest,
    testing::Values(
        DeviceSampleCase{"OneBlank", u"120 250 85 100 200", {120, 250, 85, 100, 200}, true},
        DeviceSampleCase{"RunsAndEnds", u"  120   250  85 100  200   ", {120, 250, 85, 100, 200}, true},
        DeviceSampleCase{"Tabs", u"120\t250\t85\t100\t200", {120, 250, 85, 100, 200}, false},
        DeviceSampleCase{"BlanksAroundTabs", u"120 \t250\t 85 \t 100\t200 ", {120, 250, 85, 100, 200}, false},
        DeviceSampleCase{"TabsAndBlanksMixed", u"120\t250 85  100\t200", {120, 250, 85, 100, 200}, true},
        DeviceSampleCase{"EmptyFieldBetweenTabs", u"120\t\t85", {120, none, 85, none, none}, false},
        DeviceSampleCase{"BlanksInAnEmptyField", u"120\t  \t85", {120, none, 85, none, none}, false},
        DeviceSampleCase{"BlankThenTwoTabs", u"120 \t\t85", {120, none, 85, none, none}, false},
        DeviceSampleCase{"UnreadableValueKeepsItsColumn", u"120 2x0 85", {120, none, 85, none, none}, true},
        DeviceSampleCase{"Signs", u"120 -5 +7", {120, -5, 7, none, none}, true},
        DeviceSampleCase{"MoreValuesThanColumns", u"120 250 85 100 200 50 9", {120, 250, 85, 100, 200}, true},
        DeviceSampleCase{"OnlyBlanks", u"   ", {none, none, none, none, none}, false}),
    [](const testing::TestParamInfo<DeviceSampleCase> &info) { return std::string(info.param.name); });

// Own files keep the tab-only cut (the graphs take the first three characters
// of a line without a tab), but the line still says that blanks separate values.
TEST(ReadSample, OwnFilesSayWhenBlanksSeparateValuesButKeepTheTabCut)
{
    const SampleRead curves = readSample(u"120 250 87", SampleLayout(), kCurves);
    EXPECT_EQ(valueIf(curves.hasHeartRate(), curves.heartRate), 120);
    EXPECT_FALSE(curves.hasSpeed());
    EXPECT_TRUE(curves.blankSeparated);
    const SampleRead whole = readSample(u"120 250 87", SampleLayout(), kWhole);
    EXPECT_FALSE(whole.hasHeartRate());
    EXPECT_TRUE(whole.blankSeparated);
    const SampleRead tabbed = readSample(u"120\t25 0\t87", SampleLayout(), kWhole);
    EXPECT_EQ(tabbed.flags, SampleValues::HasHeartRate | SampleValues::HasCadence);
    EXPECT_TRUE(tabbed.blankSeparated);
    for (const char16_t *line : {u"120 ", u" 120\t250", u"120 \t250", u"120\t 250 "})
        EXPECT_FALSE(readSample(line, SampleLayout(), kWhole).blankSeparated) << QString::fromUtf16(line).toStdString();
}

TEST(ReadSample, FastPathMatchesTheFullReader)
{
    std::mt19937 rng(99);
    const char16_t pieces[] = {u'0', u'1', u'5', u'9', u'\t', u'\t', u' ', u'-', u'+', u'x', u'H', u'\u0130'};
    const SampleLayout layouts[] = {SampleLayout(),
                                    columns({2, 0, 3, kNo, kNo}),
                                    columns({0, kNo, 1, kNo, kNo}),
                                    columns({0, 1, 2, 3, 4}),
                                    columns({0, kNo, kNo, 1, 3}),
                                    deviceColumns({0, 1, 2, 3, 4}),
                                    deviceColumns({0, kNo, 2, kNo, 1})};
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = int(rng() % 20);
        for (int i = 0; i < length; ++i)
            text += QChar(rng() % 4 ? pieces[rng() % 5] : pieces[rng() % std::size(pieces)]);
        const QStringView line = text;
        for (const SampleLayout &layout : layouts) {
            for (const FirstFieldCut cut : {kWhole, kCurves}) {
                const SampleRead a = detail::readSampleFully(line, layout, cut);
                const SampleRead b = readSample(line, layout, cut);
                ASSERT_EQ(a.flags, b.flags) << text.toStdString();
                ASSERT_EQ(a.heartRate, b.heartRate) << text.toStdString();
                ASSERT_EQ(a.speed, b.speed) << text.toStdString();
                ASSERT_EQ(a.cadence, b.cadence) << text.toStdString();
                ASSERT_EQ(a.altitude, b.altitude) << text.toStdString();
                ASSERT_EQ(a.power, b.power) << text.toStdString();
                ASSERT_EQ(a.onlyNumbers, b.onlyNumbers) << text.toStdString();
                ASSERT_EQ(a.blankSeparated, b.blankSeparated) << text.toStdString();
            }
        }
    }
}

// A line of the file's bytes reads as its decoded text does, bytes of 0x80
// and above included (0xA0 decodes to a no-break space, 0x80 to the euro
// sign: neither is a blank, a sign or a digit).
TEST(ReadSample, BytesReadAsTheirDecodedText)
{
    std::mt19937 rng(98);
    const char pieces[] = {'0', '1', '5', '9', '\t', '\t', ' ', '-', '+', 'x', '\xA0', '\x80', '\xB9', '\xFF'};
    const SampleLayout layouts[] = {SampleLayout(), columns({2, 0, 3, kNo, kNo}), deviceColumns({0, 1, 2, 3, 4}),
                                    deviceColumns({0, kNo, 2, kNo, 1})};
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        const int length = int(rng() % 20);
        for (int i = 0; i < length; ++i)
            bytes += rng() % 4 ? pieces[rng() % 5] : pieces[rng() % std::size(pieces)];
        const QString text = decode8Bit(bytes);
        for (const SampleLayout &layout : layouts) {
            for (const FirstFieldCut cut : {kWhole, kCurves}) {
                const SampleReader reader(layout, cut);
                for (const bool fully : {false, true}) {
                    const SampleRead a = fully ? reader.readFully(QByteArrayView(bytes)) : reader.read(QByteArrayView(bytes));
                    const SampleRead b = fully ? reader.readFully(QStringView(text)) : reader.read(QStringView(text));
                    const std::string shown = text.toStdString();
                    ASSERT_EQ(a.flags, b.flags) << shown;
                    for (int ch = 0; ch < kChannelCount; ++ch)
                        ASSERT_EQ(a.value(ch), b.value(ch)) << shown;
                    ASSERT_EQ(a.onlyNumbers, b.onlyNumbers) << shown;
                    ASSERT_EQ(a.blankSeparated, b.blankSeparated) << shown;
                }
            }
        }
        ASSERT_EQ(isBlankLine(QByteArrayView(bytes)), isBlankLine(QStringView(text))) << text.toStdString();
    }
}

TEST(ReadSample, FollowsAnExplicitLayout)
{
    const SampleValues v = readSample(u"130\t0\t0\t285\t50", columns({0, kNo, 3, kNo, 4}), kWhole);
    EXPECT_EQ(v.heartRate, 130);
    EXPECT_FALSE(v.hasSpeed());
    ASSERT_TRUE(v.hasCadence());
    EXPECT_EQ(v.cadence, 285);
    ASSERT_TRUE(v.has(Channel::Power));
    EXPECT_EQ(v.power, 50);
    EXPECT_FALSE(v.has(Channel::Altitude));
}

TEST(ReadSample, LongAndBinaryLinesAreHarmless)
{
    QString huge(1 << 20, u'9');
    EXPECT_FALSE(readSample(huge, SampleLayout(), kWhole).hasHeartRate());
    EXPECT_EQ(readSample(huge, SampleLayout(), kCurves).heartRate, 999);
    const QChar binary[] = {QChar(0), QChar(u'\t'), QChar(0xFFFF), QChar(u'\t'), QChar(u'7')};
    const SampleValues v = readSample(QStringView(binary, 5), SampleLayout(), kWhole);
    EXPECT_EQ(v.flags, SampleValues::HasCadence);
    EXPECT_EQ(v.cadence, 7);
}

} // namespace
} // namespace zorvan
