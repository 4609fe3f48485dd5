// Real recordings from monitors and our own example workouts go through every
// core: header, curves, splits and the selection averages.
#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/splits.h"
#include "format/textcodec.h"
#include "hrm/header.h"

#include <gtest/gtest.h>

#include <QFile>

namespace zorvan {
namespace {

struct RecordingCase
{
    const char *name;
    const char *path;
    std::size_t laps;
    bool heartRates; // false for files whose samples are beat-to-beat times
};

class RecordingTest : public testing::TestWithParam<RecordingCase>
{
};

TEST_P(RecordingTest, GoesThroughEveryCore)
{
    const RecordingCase &c = GetParam();
    QFile file(QString::fromUtf8(c.path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.path;
    const QByteArray bytes = file.readAll();
    const TextLines lines(decode8Bit(bytes));
    EXPECT_EQ(encode8Bit(lines.text()), bytes);

    const RecordingHeader header = readHeader(bytes);
    EXPECT_GT(header.Interval, 0);
    EXPECT_FALSE(header.Date.isEmpty());
    EXPECT_TRUE(splitStartTime(header.StartTime).has_value());

    CurveSettings s;
    s.layout = header.layout;
    s.Interval = header.Interval;
    s.ClockOffset = clockOffsetOf(header.StartTime);
    s.Lower1 = header.Lower1, s.Upper1 = header.Upper1, s.Lower2 = header.Lower2;
    s.Upper2 = header.Upper2, s.Lower3 = header.Lower3, s.Upper3 = header.Upper3;
    const CurveResult r = BuildCurves(lines, s);
    ASSERT_TRUE(r.SampleStartLine.has_value());
    qsizetype sampleLines = 0;
    for (qsizetype i = *r.SampleStartLine; i < lines.size(); ++i)
        sampleLines += !lines.line(i).trimmed().isEmpty();
    EXPECT_EQ(r.SampleCount, sampleLines);
    EXPECT_GT(r.PointCount, 100);
    if (r.hasChannel(Channel::Cadence))
        EXPECT_EQ(r.CadenceBandCounts[0] + r.CadenceBandCounts[1] + r.CadenceBandCounts[2], r.PointCount);
    for (const Curve *curve : {&r.heartRate, &r.speed, &r.cadence}) {
        for (qsizetype i = 1; i < curve->size(); ++i)
            ASSERT_GT(curve->x(i), curve->x(i - 1));
        if (!curve->isEmpty()) {
            EXPECT_GT(curve->x(0), s.ClockOffset);
        }
    }
    if (c.heartRates) {
        EXPECT_GT(r.heartRate.size(), r.PointCount / 2);
        double sum = 0;
        for (qsizetype i = 0; i < r.heartRate.size(); ++i)
            sum += r.heartRate.y(i);
        const double mean = sum / double(r.heartRate.size());
        EXPECT_GT(mean, 80);
        EXPECT_LT(mean, 200);
    }

    const SplitResult splits = ReadSplits(lines);
    EXPECT_EQ(splits.rows.size(), c.laps);
    for (const SplitRow &row : splits.rows) {
        EXPECT_GE(row.split, 0.0) << row.timeText.toStdString();
        EXPECT_EQ(row.timeText.count(u':'), 2);
    }

    SelectionInput in;
    in.SampleStartLine = *r.SampleStartLine;
    in.ScanEndLine = r.ScanEndLine;
    in.Interval = header.Interval;
    in.ClockOffset = s.ClockOffset;
    in.bottomMin = s.ClockOffset;
    in.bottomMax = s.ClockOffset + double(r.PointCount + 1) * header.Interval / 86400.0;
    const SelectionValues plain = averageSelection(lines, in);
    const SampleTable table(lines, in.SampleStartLine, in.ScanEndLine);
    const SelectionValues cached = table.average(in.Interval, in.ClockOffset, in.bottomMin, in.bottomMax);
    EXPECT_EQ(plain.heartRate, cached.heartRate);
    EXPECT_EQ(plain.speed, cached.speed);
    EXPECT_EQ(plain.cadence, cached.cadence);
    if (c.heartRates) {
        EXPECT_GT(plain.heartRate, 80);
        EXPECT_LT(plain.heartRate, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordingTest,
    testing::Values(RecordingCase{"SixColumnsCrLf", ZORVAN_DEVICE_DATA "/6columns-crlf.hrm", 4, true},
                    RecordingCase{"CyclingFourColumns", ZORVAN_DEVICE_DATA "/cycling-4columns-lf.hrm", 1, true},
                    RecordingCase{"IntervalOneEightLaps", ZORVAN_DEVICE_DATA "/interval1-8laps.hrm", 8, true},
                    RecordingCase{"FiveLapsFourColumns", ZORVAN_DEVICE_DATA "/laps5-4columns.hrm", 5, true},
                    RecordingCase{"BeatToBeat", ZORVAN_DEVICE_DATA "/rr-intervals.hrm", 3, false},
                    RecordingCase{"ExampleHillIntervals", ZORVAN_EXAMPLES "/hill-intervals.hrm", 12, true},
                    RecordingCase{"ExampleLongRide", ZORVAN_EXAMPLES "/long-ride.hrm", 0, true}),
    [](const testing::TestParamInfo<RecordingCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace zorvan
