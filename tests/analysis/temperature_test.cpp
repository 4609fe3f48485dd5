// The temperature of a text converted from a watch's file: its [Temperature]
// section, one line a sample, as a curve and as the Selection box's average.
#include "analysis/curves.h"
#include "analysis/selection.h"
#include "base/textcodec.h"
#include "base/textlines.h"
#include "formats/hrm/header.h"
#include "formats/hrm/recording.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvan {
namespace {

// A converted text of heart rates alone, with `temperatures` as its section.
QString convertedText(const QStringList &temperatures, const QString &converted = QStringLiteral("ConvertedFrom=FIT\n"))
{
    QString text = QStringLiteral("[Params]\nVersion=106\nSMode=000000000\nInterval=1\n") + converted +
                   QStringLiteral("\n[Note]\nFIT: t.fit\n\n[Temperature]\n");
    for (const QString &t : temperatures)
        text += t + u'\n';
    text += QStringLiteral("[HRData]\n");
    for (qsizetype i = 0; i < temperatures.size(); ++i)
        text += QString::number(120 + i) + u'\n';
    return text;
}

struct Built
{
    Recording recording;
    CurveResult result;
};

Built build(const QString &text, int dataPerPoint = 1)
{
    Built b;
    const TextLines lines(text);
    b.recording.setHeader(readHeader(lines));
    CurveSettings s;
    s.DataPerPoint = dataPerPoint;
    s.Interval = b.recording.Interval;
    s.layout = b.recording.layout;
    b.result = BuildCurves(lines, s);
    return b;
}

std::vector<double> values(const Curve &c)
{
    std::vector<double> out;
    for (qsizetype i = 0; i < c.size(); ++i)
        out.push_back(c.y(i));
    return out;
}

std::vector<int> numbers(const Curve &c)
{
    std::vector<int> out;
    for (qsizetype i = 0; i < c.size(); ++i)
        out.push_back(c.pointNumber(i));
    return out;
}

// Each line is its sample's value; an empty line, a value beyond a signed
// byte or text are none, and the point is not drawn.
TEST(TemperatureCurve, EachLineIsItsSamplesValueAndNoValueIsAGap)
{
    const Built b = build(convertedText({"20", "21", "", "-5", "128", "x", "23"}));
    EXPECT_TRUE(b.result.hasChannel(Channel::Temperature));
    EXPECT_EQ(values(b.result.temperature), (std::vector<double>{20, 21, -5, 23}));
    EXPECT_EQ(numbers(b.result.temperature), (std::vector<int>{1, 2, 4, 7}));
    EXPECT_DOUBLE_EQ(b.result.temperature.x(3), 7 / 86400.0) << "at the end of its sample, as the others";
    EXPECT_EQ(b.result.heartRate.size(), 7);
}

// Several samples a point: the mean of those that have a value.
TEST(TemperatureCurve, APointIsTheMeanOfItsSamplesThatHaveOne)
{
    const Built b = build(convertedText({"20", "", "21", "24", "", ""}), 2);
    EXPECT_EQ(values(b.result.temperature), (std::vector<double>{20, 22.5}));
    EXPECT_EQ(numbers(b.result.temperature), (std::vector<int>{1, 2}));
}

// A heart-rate monitor's file, or any text not converted from a watch's
// file, has no temperature, whatever sections it holds.
TEST(TemperatureCurve, OnlyAConvertedTextHasOne)
{
    const Built monitor = build(convertedText({"20", "21"}, QString()));
    EXPECT_FALSE(monitor.result.hasChannel(Channel::Temperature));
    EXPECT_TRUE(monitor.result.temperature.isEmpty());
    EXPECT_EQ(monitor.result.temperatureSamples, nullptr);
    const Built empty = build(convertedText({"", ""}));
    EXPECT_FALSE(empty.result.hasChannel(Channel::Temperature)) << "a section without a value is none";
}

SelectionInput inputOf(const Built &b, double fromSeconds, double toSeconds)
{
    SelectionInput in;
    in.SampleStartLine = *b.result.SampleStartLine;
    in.ScanEndLine = b.result.ScanEndLine - 1;
    in.Interval = 1;
    in.bottomMin = fromSeconds / 86400.0;
    in.bottomMax = toSeconds / 86400.0;
    in.layout = b.recording.layout;
    in.temperature = b.result.temperatureSamples;
    return in;
}

// The Selection box: the mean of the values of the samples in the stretch,
// both ends included; 20, 21 and 23 °C give 64 / 3.
TEST(TemperatureSelection, AveragesTheValuesOfTheStretch)
{
    const QString text = convertedText({"20", "21", "", "23"});
    const Built b = build(text);
    const TextLines lines(text);
    ASSERT_TRUE(averageSelection(lines, inputOf(b, 0, 4)).temperature);
    EXPECT_DOUBLE_EQ(*averageSelection(lines, inputOf(b, 0, 4)).temperature, 64.0 / 3.0);
    EXPECT_DOUBLE_EQ(*averageSelection(lines, inputOf(b, 2, 4)).temperature, 22.0) << "samples 2 to 4";
    EXPECT_FALSE(averageSelection(lines, inputOf(b, 3, 3)).temperature) << "only the sample without a value";
    SelectionInput without = inputOf(b, 0, 4);
    without.temperature = nullptr;
    EXPECT_FALSE(averageSelection(lines, without).temperature) << "a text without temperature";
}

// The exports read a file from its bytes: the same section, the same curve and average.
TEST(TemperatureSelection, TheBytesOfTheTextGiveTheSame)
{
    const QString text = convertedText({"20", "21", "", "23"});
    const Built b = build(text);
    const ByteLines bytes(encode8Bit(text));
    CurveSettings s;
    s.Interval = 1;
    s.layout = b.recording.layout;
    const CurveResult fromBytes = BuildCurves(bytes, s);
    EXPECT_TRUE(fromBytes.hasChannel(Channel::Temperature));
    EXPECT_EQ(values(fromBytes.temperature), (std::vector<double>{20, 21, 23}));
    EXPECT_EQ(numbers(fromBytes.temperature), (std::vector<int>{1, 2, 4}));
    SelectionInput in = inputOf(b, 0, 4);
    in.temperature = fromBytes.temperatureSamples;
    ASSERT_TRUE(averageSelection(bytes, in).temperature);
    EXPECT_DOUBLE_EQ(*averageSelection(bytes, in).temperature, 64.0 / 3.0);
}

} // namespace
} // namespace zorvan
