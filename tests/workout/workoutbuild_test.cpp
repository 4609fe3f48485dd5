// The Selection averages of a workout as the exports print them: right after
// opening, the time axis spans the whole recording whichever curves are
// ticked, and every sample of it is averaged, the first ones included.
#include "base/textcodec.h"
#include "base/textlines.h"
#include "formats/workoutreader.h"
#include "workout/workoutbuild.h"

#include "support/devicedata.h"
#include "support/devicefixtures.h"
#include "support/fitfixtures.h"
#include "formats/workoutreader.h"

#include <QFile>

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using namespace testing_support;

constexpr double kSecond = 1.0 / 86400.0;

// An own file of `Interval=interval` with the given sample lines.
QByteArray ownFile(int interval, const QStringList &samples)
{
    QByteArray text = "[Params]\nDate=20250301\nStartTime=08:00:00\nInterval=" + QByteArray::number(interval) +
                      "\n[Note]\nBy hand\n[HRData]\n";
    for (const QString &line : samples)
        text += line.toLatin1() + '\n';
    return text;
}

// Ten minutes typed by hand, one sample a minute. Heart rates 120 ... 180 sum
// to 1555 (155.5, shown rounded away from the half: 156), speeds to 3013
// tenths (30.13 km/h), cadences to 880 (88). Without the first two samples
// it would read 163, 31.16 and 92.
QByteArray handTyped()
{
    QFile file(QStringLiteral(ZORVAN_TEST_DATA "/ten-minutes-by-hand.hrm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each channel's first or last sample lies on a dismiss limit (heart rate 80,
// speed 5.0, cadence 150): the selection takes the first two and leaves the
// cadence out, while the curves draw none of them, so each curve starts or
// ends somewhere else. Heart rates sum to 600 (120), speeds to 1250 tenths
// over five samples (25.00 km/h), cadences to 360 over four (90).
QByteArray limitsAtTheEnds()
{
    return ownFile(30, {"80\t50\t90", "130\t300\t90", "130\t300\t90", "130\t300\t90", "130\t300\t150"});
}

// Beats of 600, 500, 750, 400 and 480 ms: heart rates 100, 120, 80, 150 and
// 125, their mean 115; the heart-rate curve draws every beat but the one of 80.
QByteArray beats()
{
    return deviceRecording("000000000", 238, 5, [](int k) {
        const char *intervals[] = {"600", "500", "750", "400", "480"};
        return QByteArray(intervals[k]);
    });
}

// 20,000 samples 30 s apart (as many as make the build average them on a thread of their
// own), alternating 110, 28.0 km/h, 80 and 130, 32.0 km/h, 100: averages 120, 30.00 and 90.
QByteArray longRide()
{
    QStringList samples;
    for (int k = 0; k < 20000; ++k)
        samples << (k % 2 ? QStringLiteral("130\t320\t100") : QStringLiteral("110\t280\t80"));
    return ownFile(30, samples);
}

WorkoutBuild built(const QByteArray &bytes, const std::array<bool, kAllChannelCount> &ticked)
{
    WorkoutOptions options;
    options.curves = ticked;
    return buildWorkout(TextLines(decode8Bit(bytes)), options, QStringLiteral("workout.hrm"), QString());
}

QStringList averages(const WorkoutView &view)
{
    QStringList texts;
    for (const WorkoutView::ChannelView &channel : view.channels)
        texts << channel.averageText;
    return texts;
}

constexpr std::array<bool, kAllChannelCount> kHeartRateOnly{true, false, false, false, false, false};
constexpr std::array<bool, kAllChannelCount> kSpeedOnly{false, true, false, false, false, false};
constexpr std::array<bool, kAllChannelCount> kEveryCurve{true, true, true, true, true, true};

struct WholeRecordingCase
{
    const char *name;
    QByteArray (*bytes)();
    double seconds; // the recording's length: its last sample's time
    QStringList shown;
};

TEST(BuildWorkout, AveragesTheWholeRecordingWhicheverCurvesAreTicked)
{
    const WholeRecordingCase cases[] = {
        {"hand typed", handTyped, 600, {"HR:    156", "Speed: 30.13", "Kad.:  88", "", "", ""}},
        {"limits at the ends", limitsAtTheEnds, 150, {"HR:    120", "Speed: 25.00", "Kad.:  90", "", "", ""}},
        // Heart rates 120 to 134, altitudes 100, 120 and 110 five times each, power 200 to 340 W.
        {"device ride", deviceRide, 15, {"HR:    127", "Speed: 25.00", "Kad.:  85", "Alt.:  110 m", "Power: 270 W", ""}},
        {"beats", beats, 2.73, {"HR:    115", "", "", "", "", ""}},
        {"long ride", longRide, 600000, {"HR:    120", "Speed: 30.00", "Kad.:  90", "", "", ""}},
    };
    for (const WholeRecordingCase &c : cases) {
        for (const auto &ticked : {kHeartRateOnly, kSpeedOnly, kEveryCurve}) {
            SCOPED_TRACE(testing::Message() << c.name << ", heart rate " << ticked[0] << ", speed " << ticked[1]);
            const WorkoutBuild build = built(c.bytes(), ticked);
            EXPECT_EQ(averages(build.view), c.shown);
            const AxisRange time = build.view.mainChart.range(AxisId::Bottom);
            EXPECT_NEAR(time.minimum, 0.0, 1e-12);
            EXPECT_NEAR(time.maximum, c.seconds * kSecond, 1e-12);
        }
    }
}

// The curves as the chart keeps them: every drawn point at the end of its samples (or at its
// beat), the points the dismiss limits leave out skipped, with the values as read.
TEST(BuildWorkout, CurvesKeepTheTimeAndValueOfEveryDrawnPoint)
{
    const WorkoutBuild limits = built(limitsAtTheEnds(), kEveryCurve);
    const std::vector<double> later = {60 * kSecond, 90 * kSecond, 120 * kSecond, 150 * kSecond};
    const std::vector<double> earlier = {30 * kSecond, 60 * kSecond, 90 * kSecond, 120 * kSecond};
    const struct
    {
        const char *name;
        const Series &series;
        std::vector<double> x;
        std::vector<double> y;
    } cases[] = {
        {"heart rate", limits.view.channel(Channel::HeartRate).series, later, {130, 130, 130, 130}},
        {"speed", limits.view.channel(Channel::Speed).series, later, {30, 30, 30, 30}},
        {"cadence", limits.view.channel(Channel::Cadence).series, earlier, {90, 90, 90, 90}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.series.count(), 4);
        EXPECT_TRUE(c.series.isSortedByX());
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c.series.x(i), c.x[std::size_t(i)], 1e-15) << i;
            EXPECT_FLOAT_EQ(c.series.y(i), c.y[std::size_t(i)]) << i;
        }
    }

    // Beats of 600, 500, 750, 400 and 480 ms: the one of 80 bpm (at 1.85 s) is not drawn.
    const WorkoutBuild beatBuild = built(beats(), kEveryCurve);
    const Series &hr = beatBuild.view.channel(Channel::HeartRate).series;
    const double times[] = {0.6, 1.1, 2.25, 2.73};
    const double rates[] = {100, 120, 150, 125};
    ASSERT_EQ(hr.count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(hr.x(i), times[i] * kSecond, 1e-12) << i;
        EXPECT_FLOAT_EQ(hr.y(i), rates[i]) << i;
    }
}

TEST(BuildWorkout, AWorkoutWithoutSamplesShowsNoAverages)
{
    const WorkoutBuild build = built(deviceWithoutSamples(), kEveryCurve);
    EXPECT_FALSE(build.hasSamples);
    const AxisRange time = build.view.mainChart.range(AxisId::Bottom);
    EXPECT_EQ(time.minimum, 0.0);
    EXPECT_EQ(time.maximum, 0.0);
    EXPECT_EQ(averages(build.view), QStringList({"", "", "", "", "", ""}));
}

void expectSameSeries(const Series &a, const Series &b, const char *name)
{
    ASSERT_EQ(a.count(), b.count()) << name;
    EXPECT_EQ(a.isActive(), b.isActive()) << name;
    for (int i = 0; i < a.count(); ++i) {
        ASSERT_EQ(a.x(i), b.x(i)) << name << " " << i;
        ASSERT_EQ(a.y(i), b.y(i)) << name << " " << i;
    }
}

// What the exports build from a file's bytes is what the window's text gives:
// every text, figure and curve of the view.
void expectSameFromBytes(const QByteArray &bytes, const std::string &what)
{
    for (const int perPoint : {1, 3}) {
        SCOPED_TRACE(testing::Message() << what << ", " << perPoint << " a point");
        WorkoutOptions options;
        options.curves = kEveryCurve;
        options.DataPerPoint = perPoint;
        options.athlete.restingHeartRate = 50;
        options.athlete.maximumHeartRate = 190;
        const WorkoutBuild a = buildWorkout(workoutByteLines(bytes), options, QStringLiteral("w.hrm"), QString());
        const WorkoutBuild b = buildWorkout(workoutLines(bytes), options, QStringLiteral("w.hrm"), QString());
        EXPECT_EQ(a.hasSamples, b.hasSamples);
        EXPECT_EQ(a.recording.PointCount, b.recording.PointCount);
        EXPECT_EQ(a.recording.SampleStartLine, b.recording.SampleStartLine);
        EXPECT_EQ(a.recording.Interval, b.recording.Interval);
        const WorkoutView &x = a.view, &y = b.view;
        EXPECT_EQ(x.noteText, y.noteText);
        EXPECT_EQ(x.date, y.date);
        EXPECT_EQ(x.startTime, y.startTime);
        EXPECT_EQ(x.pointCountText, y.pointCountText);
        EXPECT_EQ(averages(x), averages(y));
        EXPECT_EQ(x.chartNoticeText, y.chartNoticeText);
        EXPECT_EQ(x.trainingLoadText, y.trainingLoadText);
        EXPECT_EQ(x.zoneTimeTexts, y.zoneTimeTexts);
        EXPECT_EQ(x.hrSplitLines, y.hrSplitLines);
        EXPECT_EQ(x.speedSplitLines, y.speedSplitLines);
        EXPECT_EQ(x.hrvLines, y.hrvLines);
        EXPECT_EQ(x.zoneLower, y.zoneLower);
        EXPECT_EQ(x.zoneUpper, y.zoneUpper);
        for (std::size_t ch = 0; ch < x.channels.size(); ++ch) {
            EXPECT_EQ(x.channels[ch].shown, y.channels[ch].shown) << "channel " << ch;
            expectSameSeries(x.channels[ch].series, y.channels[ch].series, ("channel " + std::to_string(ch)).c_str());
        }
        expectSameSeries(x.zonePie, y.zonePie, "zone pie");
        EXPECT_EQ(x.mainChart.range(AxisId::Bottom).minimum, y.mainChart.range(AxisId::Bottom).minimum);
        EXPECT_EQ(x.mainChart.range(AxisId::Bottom).maximum, y.mainChart.range(AxisId::Bottom).maximum);
    }
}

TEST(BuildWorkout, FromTheBytesAsFromTheText)
{
    const QByteArray laps = "\xEF\xBB\xBF[Params]\r\nVersion=106\r\nSMode=111111000\r\nInterval=1\r\nUpper1=130\r\n"
                            "Lower1=100\r\n[Note]\r\nRunde \xE6\xF8\xE5 \x80\r\n[IntTimes]\r\n00:00:02.0\t120\t100\t130\t140\r\n"
                            "0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\t0\r\n[IntNotes]\r\n"
                            "[Trip]\r\n20\r\n15\r\n4\r\n[HRData]\r\n110\t250\t80\t120\t200\t50\r\n"
                            "120\t270\t90\t\t220\t51\r\n130\t290\t100\t124\t240\t49\r\n125 280 95 126 230 50\r\n";
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"hand typed", handTyped()},       {"limits at the ends", limitsAtTheEnds()},
        {"device ride", deviceRide()},     {"beats", beats()},
        {"long ride", longRide()},         {"without samples", deviceWithoutSamples()},
        {"laps, note and a mark", laps},   {"no samples at all", "[Params]\nInterval=5\n\n  x\n"},
        {"empty", ""},                     {"a break alone", "\r\n"},
    };
    for (const auto &c : cases)
        ASSERT_NO_FATAL_FAILURE(expectSameFromBytes(c.bytes, c.name));
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    for (const char *name : {"/6columns-crlf.hrm", "/interval1-8laps.hrm", "/rr-intervals.hrm"}) {
        QFile file(deviceDataFolder() + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        ASSERT_NO_FATAL_FAILURE(expectSameFromBytes(file.readAll(), name));
    }
}

TEST(BuildWorkout, SharedSixColumnRecordingGivesTheSameFiguresWhicheverCurvesAreTicked)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    QFile file(deviceDataFolder() + QStringLiteral("/6columns-crlf.hrm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // All 181 one-second samples, worked out from the file by hand: heart rates
    // of 80 and over 16481 / 149 (110.6), speeds of 5 km/h and over 38724 / 133
    // tenths (29.12), cadences 11360 / 126 (90.2), altitudes 24220 / 181 (133.8),
    // power 16591 / 181 (91.7).
    for (const auto &ticked : {kHeartRateOnly, kSpeedOnly, kEveryCurve}) {
        SCOPED_TRACE(testing::Message() << "heart rate " << ticked[0] << ", speed " << ticked[1]);
        const WorkoutBuild build = built(bytes, ticked);
        EXPECT_EQ(averages(build.view),
                  QStringList({"HR:    111", "Speed: 29.12", "Kad.:  90", "Alt.:  134 m", "Power: 92 W", ""}));
        EXPECT_NEAR(build.view.mainChart.range(AxisId::Bottom).span(), 181 * kSecond, 1e-12);
    }
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

// The load line takes every sample whatever "Data per point" and the dismiss limits
// say, with the athlete of the preferences: four minutes at 125 (below the heart-rate
// limit set here) with rest 60 and max 190 give 4 × 0.5 × 0.64 × e^0.96 = 3.34 and
// 4 minutes in band 2 (Edwards 8); heart rates of 0 give the dash, and a file
// without samples no line at all.
TEST(BuildWorkout, TrainingLoadLineTakesEverySample)
{
    const QByteArray text = ownFile(60, {"125", "125", "125", "125"});
    for (const int perPoint : {1, 3}) {
        SCOPED_TRACE(perPoint);
        WorkoutOptions options;
        options.DataPerPoint = perPoint;
        options.limits.heartRateLow = 130;
        options.athlete = AthleteProfile{AthleteSex::Male, 60, 190};
        const WorkoutBuild build = buildWorkout(TextLines(decode8Bit(text)), options, u"w.hrm"_qs, QString());
        EXPECT_EQ(build.view.trainingLoadText, u"TRIMP 3 (Edwards 8)"_qs);
    }
    const WorkoutBuild noRates =
        buildWorkout(TextLines(decode8Bit(ownFile(60, {"0", "0"}))), WorkoutOptions(), u"w.hrm"_qs, QString());
    EXPECT_EQ(noRates.view.trainingLoadText, u"TRIMP \u2013"_qs);
    const WorkoutBuild empty =
        buildWorkout(TextLines(decode8Bit(ownFile(60, {}))), WorkoutOptions(), u"w.hrm"_qs, QString());
    EXPECT_EQ(empty.view.trainingLoadText, QString());
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

// The exports show a watch's file with the zones of the athlete (max 190:
// 114-133, 134-152, 153-190), as the window does.
TEST(BuildWorkout, AWatchsFileTakesTheZonesOfTheAthlete)
{
    const WorkoutRead read = readWorkout(testing_support::fitRideWithPause(), u"ride.fit");
    ASSERT_TRUE(read.isRead());
    WorkoutOptions options;
    options.athlete.maximumHeartRate = 190;
    const WorkoutBuild build = buildWorkout(read.lines, options, u"ride.fit"_qs, QString());
    EXPECT_EQ(build.view.zoneLower, (std::array<int, 3>{114, 134, 153}));
    EXPECT_EQ(build.view.zoneUpper, (std::array<int, 3>{133, 152, 190}));
    // Recorded seconds 130 ×3 and 120 ×2, 140 ×2 and 150 ×2, 160 ×1 (fitfixtures.h).
    EXPECT_EQ(build.view.zonePie.yValues(), (std::vector<double>{5, 4, 1}));
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

// The report and the exports take the lap lines of a multi-sport file with its sports.
TEST(BuildWorkout, TheLapLinesOfAMultiSportFileEndInTheirSport)
{
    const WorkoutRead read = readWorkout(testing_support::fitDuathlon(), u"duathlon.fit");
    ASSERT_TRUE(read.isRead());
    const WorkoutBuild build = buildWorkout(read.lines, WorkoutOptions(), u"duathlon.fit"_qs, QString());
    ASSERT_EQ(build.view.hrSplitLines.size(), 3);
    EXPECT_TRUE(build.view.hrSplitLines[0].endsWith(u"\tRunning"_qs)) << build.view.hrSplitLines[0].toStdString();
    EXPECT_TRUE(build.view.hrSplitLines[2].endsWith(u"\tCycling"_qs));
    ASSERT_EQ(build.view.speedSplitLines.size(), 3);
    EXPECT_TRUE(build.view.speedSplitLines[2].endsWith(u"\tCycling"_qs));
}

} // namespace
} // namespace zorvan
