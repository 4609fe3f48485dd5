// Real recordings from monitors and our own example workouts go through every
// core: header, curves, splits and the selection averages.
#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/selectioncache.h"
#include "analysis/splits.h"
#include "base/daytime.h"
#include "base/numbers.h"
#include "base/textcodec.h"
#include "formats/hrm/header.h"

#include "support/devicedata.h"
#include "fixtures.h"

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
    bool device = true; // read from the device recordings beside the project
};

class RecordingTest : public testing::TestWithParam<RecordingCase>
{
};

TEST_P(RecordingTest, GoesThroughEveryCore)
{
    const RecordingCase &c = GetParam();
    if (c.device)
        ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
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
    if (r.hasChannel(Channel::Cadence)) {
        EXPECT_EQ(r.CadenceBandCounts[0] + r.CadenceBandCounts[1] + r.CadenceBandCounts[2], r.PointCount);
    }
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
    SelectionCache cache;
    cache.reset(lines, in.SampleStartLine, in.ScanEndLine);
    const SelectionValues cached = cache.average(in.Interval, in.ClockOffset, in.bottomMin, in.bottomMax, in.limits);
    EXPECT_EQ(plain.heartRate, cached.heartRate);
    EXPECT_EQ(plain.speed, cached.speed);
    EXPECT_EQ(plain.cadence, cached.cadence);
    if (c.heartRates) {
        EXPECT_GT(plain.heartRate, 80);
        EXPECT_LT(plain.heartRate, 200);
    }
}

// The file's bytes give the very same curves (one and several samples a
// point), laps and averages as its decoded text.
TEST_P(RecordingTest, BytesGiveWhatTheDecodedTextGives)
{
    const RecordingCase &c = GetParam();
    if (c.device)
        ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    QFile file(QString::fromUtf8(c.path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.path;
    const QByteArray bytes = file.readAll();
    const TextLines text(decode8Bit(bytes));
    const ByteLines lines(bytes);
    const RecordingHeader header = readHeader(text);
    for (const int perPoint : {1, 4}) {
        CurveSettings s;
        s.layout = header.layout;
        s.Interval = header.Interval;
        s.DataPerPoint = perPoint;
        s.Lower1 = header.Lower1, s.Upper1 = header.Upper1, s.Lower2 = header.Lower2;
        s.Upper2 = header.Upper2, s.Lower3 = header.Lower3, s.Upper3 = header.Upper3;
        ASSERT_NO_FATAL_FAILURE(testing_support::expectSameCurves(BuildCurves(lines, s), BuildCurves(text, s),
                                                                  std::string(c.name) + ", " + std::to_string(perPoint)));
    }
    const QLocale locale = QLocale::c();
    const SplitResult fromText = ReadSplits(text, header.layout, locale);
    const SplitResult fromBytes = ReadSplits(lines, header.layout, locale);
    ASSERT_EQ(fromBytes.rows.size(), fromText.rows.size());
    for (std::size_t i = 0; i < fromText.rows.size(); ++i) {
        EXPECT_EQ(fromBytes.rows[i].timeText, fromText.rows[i].timeText);
        EXPECT_EQ(fromBytes.rows[i].heartRateText, fromText.rows[i].heartRateText);
        EXPECT_EQ(fromBytes.rows[i].lapKmText, fromText.rows[i].lapKmText);
        EXPECT_EQ(fromBytes.rows[i].averageSpeed, fromText.rows[i].averageSpeed);
    }
    EXPECT_EQ(fromBytes.totalKm, fromText.totalKm);
    const CurveResult r = BuildCurves(text, CurveSettings{});
    SelectionInput in;
    in.SampleStartLine = r.SampleStartLine.value_or(0);
    in.ScanEndLine = r.ScanEndLine;
    in.Interval = header.Interval;
    in.layout = header.layout;
    for (const double high : {0.01, 1.0}) {
        in.bottomMin = 0.001;
        in.bottomMax = high;
        const SelectionValues a = averageSelection(lines, in), b = averageSelection(text, in);
        for (int ch = 0; ch < kChannelCount; ++ch)
            EXPECT_EQ(a.value(Channel(ch)), b.value(Channel(ch))) << c.name << ", channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordingTest,
    testing::Values(RecordingCase{"SixColumnsCrLf", ZORVAN_DEVICE_DATA "/6columns-crlf.hrm", 4, true},
                    RecordingCase{"CyclingFourColumns", ZORVAN_DEVICE_DATA "/cycling-4columns-lf.hrm", 1, true},
                    RecordingCase{"IntervalOneEightLaps", ZORVAN_DEVICE_DATA "/interval1-8laps.hrm", 8, true},
                    RecordingCase{"FiveLapsFourColumns", ZORVAN_DEVICE_DATA "/laps5-4columns.hrm", 5, true},
                    RecordingCase{"BeatToBeat", ZORVAN_DEVICE_DATA "/rr-intervals.hrm", 3, false},
                    RecordingCase{"ExampleHillIntervals", ZORVAN_EXAMPLES "/hill-intervals.hrm", 12, true, false},
                    RecordingCase{"ExampleLongRide", ZORVAN_EXAMPLES "/long-ride.hrm", 0, true, false}),
    [](const testing::TestParamInfo<RecordingCase> &info) { return std::string(info.param.name); });

// The figures a user reads for the device recordings beside the project, with
// the default dismiss limits (80-220 for the heart rate, 5-80 km/h).
struct DeviceFigures
{
    const char *file;
    std::int32_t points;
    const char16_t *duration; // of all points, "h:mm:ss" (R-R: the sum of the intervals after the start delay)
    const char16_t *heartRate, *speed, *cadence; // selection averages; null: no value
    double altitudeLow, altitudeHigh;            // 0, 0: no altitude
    std::vector<const char16_t *> laps;          // lap distances; null: incomplete
    // Rise: the ascent in the file's [Trip] section; descent: that less the gain
    // from the first altitude sample to the last (285 to 287 m, 571 to 568 m).
    double rise = 0, descent = 0;
};

TEST(DeviceRecordings, ReadAsTheMonitorRecordedThem)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    const QLocale c = QLocale::c();
    const DeviceFigures files[] = {
        {"6columns-crlf.hrm", 181, u"0:03:01", u"111", u"29.12", u"90", 133, 134, {u"00.3", u"00.3", u"00.3", u"00.3"},
         0, 0},
        {"cycling-4columns-lf.hrm", 811, u"1:07:35", u"149", u"17.79", u"75", 244, 305, {u"19.6"}, 67, 65},
        {"interval1-8laps.hrm", 3576, u"0:59:36", u"137", u"9.12", u"84", 0, 0,
         {u"01.0", u"01.0", u"01.0", u"01.0", u"01.0", u"01.0", u"01.0", u"01.0"}},
        {"laps5-4columns.hrm", 858, u"1:11:30", u"139", u"22.60", u"68", 558, 586,
         {u"05.0", u"05.0", u"05.0", u"05.1", u"00.1"}, 50, 53},
        {"rr-intervals.hrm", 199, u"0:02:11", u"97", nullptr, nullptr, 0, 0, {nullptr, nullptr, nullptr}},
    };
    const auto text = [&](const std::optional<double> &v, QStringView pattern) {
        return v ? formatNumber(*v, pattern, c) : QString();
    };
    for (const DeviceFigures &f : files) {
        SCOPED_TRACE(f.file);
        QFile file(QStringLiteral(ZORVAN_DEVICE_DATA "/") + QLatin1String(f.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const TextLines lines(decode8Bit(bytes));
        const RecordingHeader h = readHeader(bytes);
        ASSERT_TRUE(h.isDeviceRecording());
        CurveSettings s;
        s.layout = h.layout;
        s.Interval = h.Interval;
        const CurveResult r = BuildCurves(lines, s);
        EXPECT_EQ(r.PointCount, f.points);
        EXPECT_EQ(formatDayFraction(r.totalSeconds / kSecondsPerDay, pattern::HMmSs), QStringView(f.duration));

        SelectionInput in;
        in.SampleStartLine = r.SampleStartLine.value_or(0);
        in.ScanEndLine = r.ScanEndLine;
        in.Interval = h.Interval;
        in.layout = h.layout;
        in.bottomMin = -1;
        in.bottomMax = 1;
        const SelectionValues v = averageSelection(lines, in);
        EXPECT_EQ(text(v.heartRate, pattern::Int), QString::fromUtf16(f.heartRate));
        EXPECT_EQ(text(v.speed, pattern::Int2Dec), f.speed ? QString::fromUtf16(f.speed) : QString());
        EXPECT_EQ(text(v.cadence, pattern::Int), f.cadence ? QString::fromUtf16(f.cadence) : QString());
        SelectionCache cache;
        cache.reset(lines, in.SampleStartLine, in.ScanEndLine, 0, h.layout);
        const SelectionValues fromTable = cache.average(in.Interval, 0, in.bottomMin, in.bottomMax, in.limits);
        EXPECT_EQ(fromTable.heartRate, v.heartRate);
        EXPECT_EQ(fromTable.speed, v.speed);
        EXPECT_EQ(fromTable.altitude, v.altitude);

        EXPECT_EQ(r.altitudeSummary.has_value(), f.altitudeHigh > 0);
        if (r.altitudeSummary) {
            EXPECT_EQ(r.altitudeSummary->lowest, f.altitudeLow);
            EXPECT_EQ(r.altitudeSummary->highest, f.altitudeHigh);
            EXPECT_EQ(r.altitudeSummary->rise, f.rise);
            EXPECT_EQ(r.altitudeSummary->descent, f.descent);
        }

        const SplitResult splits = ReadSplits(lines, h.layout, c);
        ASSERT_EQ(splits.rows.size(), f.laps.size());
        for (std::size_t i = 0; i < f.laps.size(); ++i) {
            EXPECT_EQ(splits.rows[i].distanceComplete, f.laps[i] != nullptr) << i;
            if (f.laps[i]) {
                EXPECT_EQ(splits.rows[i].lapKmText, QStringView(f.laps[i])) << i;
            }
        }
    }
}

// The text and header of one of the device recordings beside the project.
struct DeviceFile
{
    TextLines lines;
    RecordingHeader header;
};
DeviceFile readDeviceFile(const char *name)
{
    QFile file(QStringLiteral(ZORVAN_DEVICE_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    return {TextLines(decode8Bit(bytes)), readHeader(bytes)};
}

TEST(DeviceRecordings, LapSpeedsAndTotalTakeTheDistancesAsIntegrated)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    // 6columns-crlf.hrm: the speed samples (one a second) give 0.27139, 0.25792,
    // 0.25703 and 0.28933 km for the laps ending at 60, 90, 120 and 180 s, each
    // shown as 00.3; summed by hand from the file's speed column.
    const DeviceFile f = readDeviceFile("6columns-crlf.hrm");
    const SplitResult splits = ReadSplits(f.lines, f.header.layout, QLocale::c());
    ASSERT_EQ(splits.rows.size(), 4u);
    const double km[] = {0.271389, 0.257917, 0.257028, 0.289333};
    const double seconds[] = {60, 30, 30, 60};
    double total = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        total += km[i];
        EXPECT_EQ(splits.rows[i].lapKmText, u"00.3");
        EXPECT_NEAR(splits.rows[i].lapKm, km[i], 1e-6);
        EXPECT_NEAR(splits.rows[i].splitSpeed, km[i] / seconds[i] * 3600, 1e-4);
    }
    EXPECT_NEAR(splits.rows[1].splitSpeed, 30.95, 1e-4); // was shown as 36.0 (0.3 km in 30 s)
    EXPECT_NEAR(splits.totalKm, 1.075667, 1e-6);          // was 1.2
    EXPECT_NEAR(*splits.averageSpeed, total / 180 * 3600, 1e-4);
}

TEST(DeviceRecordings, AltitudeWithoutTheTripSectionUsesTheHysteresis)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    // The same rides with their [Trip] section renamed: rise and descent from
    // the altitude samples with the 4 m hysteresis, worked out separately from
    // the altitude column (the monitors give 67 m and 50 m of ascent; counting
    // every step gives 156 m and 115 m).
    const struct
    {
        const char *file;
        double rise, descent;
    } rides[] = {{"cycling-4columns-lf.hrm", 91, 89}, {"laps5-4columns.hrm", 37, 40}};
    for (const auto &ride : rides) {
        SCOPED_TRACE(ride.file);
        QFile file(QStringLiteral(ZORVAN_DEVICE_DATA "/") + QLatin1String(ride.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const RecordingHeader h = readHeader(bytes);
        QString text = decode8Bit(bytes);
        ASSERT_EQ(text.count(u"[Trip]"_qs), 1);
        text.replace(u"[Trip]"_qs, u"[Summary]"_qs);
        CurveSettings s;
        s.layout = h.layout;
        s.Interval = h.Interval;
        const CurveResult r = BuildCurves(TextLines(text), s);
        ASSERT_TRUE(r.altitudeSummary.has_value());
        EXPECT_EQ(r.altitudeSummary->rise, ride.rise);
        EXPECT_EQ(r.altitudeSummary->descent, ride.descent);
    }
}

TEST(DeviceRecordings, BeatToBeatRecordingGivesItsBeats)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    QFile file(QStringLiteral(ZORVAN_DEVICE_DATA "/rr-intervals.hrm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const RecordingHeader h = readHeader(bytes);
    ASSERT_TRUE(h.layout.beatToBeat);
    CurveSettings s;
    s.layout = h.layout;
    s.Interval = h.Interval;
    s.Lower3 = h.Lower3, s.Upper3 = h.Upper3;
    const CurveResult r = BuildCurves(TextLines(decode8Bit(bytes)), s);
    ASSERT_EQ(r.beats.size(), 199u);
    // The first beat lies StartDelay (1 s) plus its own interval after the start.
    EXPECT_DOUBLE_EQ(r.beats.beatTimes[0], 1.0 + r.beats.rrIntervalsMs[0] / 1000.0);
    EXPECT_NEAR(r.beats.beatTimes.back(), 133.0, 0.5); // the header's Length is 0:02:13.3
    EXPECT_TRUE(r.timedPoints);
    EXPECT_GT(r.heartRate.size(), 150);
}

} // namespace
} // namespace zorvan
