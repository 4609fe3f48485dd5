// The real recordings of the shared workout folder against the figures its
// README gives for each (worked out by an independent reader), within the
// README's tolerances: counts exact, times 1 s, heart rate 0.5 bpm, speed
// 0.05 km/h, distance 10 m, altitude 0.5 m, R-R mean 0.5 ms.
#include "formats/activityread.h"
#include "formats/activitysummary.h"
#include "formats/fit/fitreader.h"

#include "support/workoutdata.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>

namespace zorvan {
namespace {

constexpr double kNone = kNoValue;

struct WorkoutCase
{
    const char *name;
    const char *file;
    SourceFormat format;
    Sport sport;
    const char *start; // UTC, or empty for a device-relative clock
    double relativeStart;
    int records;
    double elapsed, timer;
    double heartRate, maxHeartRate, weightedHeartRate;
    double speedKmh, distanceKm, summaryKm;
    double minAltitude, maxAltitude, power;
    int laps, rrCount;
    double rrMean;
    ActivityDamage::Kind damage;
};

void expectNear(double actual, double expected, double tolerance, const char *what)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what << " should be absent, is " << actual;
    else
        EXPECT_NEAR(actual, expected, tolerance) << what;
}

class SharedWorkoutTest : public testing::TestWithParam<WorkoutCase>
{
};

TEST_P(SharedWorkoutTest, GivesTheFiguresOfTheReadme)
{
    ZORVAN_SKIP_WITHOUT_WORKOUT_DATA();
    const WorkoutCase &c = GetParam();
    const QByteArray bytes = testing_support::readWorkoutFile(c.file);
    ASSERT_FALSE(bytes.isEmpty()) << c.file;
    const ActivityRead read = readActivity(bytes);
    ASSERT_TRUE(read.isRead()) << int(read.error);
    const Activity &a = read.activity;
    EXPECT_EQ(a.format, c.format);
    EXPECT_EQ(a.sport, c.sport);
    EXPECT_EQ(a.damage.kind, c.damage);
    const ActivitySummary s = summarize(a);
    EXPECT_EQ(s.records, c.records);
    if (*c.start) {
        EXPECT_EQ(a.clock, Activity::Clock::Utc);
        const QDateTime start = QDateTime::fromString(QString::fromLatin1(c.start), Qt::ISODate);
        EXPECT_NEAR(s.start, double(start.toSecsSinceEpoch()), 1.0);
    } else {
        EXPECT_EQ(a.clock, Activity::Clock::DeviceRelative);
        EXPECT_NEAR(s.start, c.relativeStart, 1.0);
    }
    expectNear(s.elapsedTime, c.elapsed, 1.0, "elapsed");
    expectNear(s.timerTime, c.timer, 1.0, "timer");
    expectNear(s.averageHeartRate, c.heartRate, 0.5, "average heart rate");
    expectNear(s.maxHeartRate, c.maxHeartRate, 0.0, "max heart rate");
    expectNear(s.timeWeightedHeartRate, c.weightedHeartRate, 0.5, "time-weighted heart rate");
    expectNear(s.averageSpeed * 3.6, c.speedKmh, 0.05, "speed");
    expectNear(s.distance / 1000, c.distanceKm, 0.01, "distance");
    expectNear(s.summaryDistance / 1000, c.summaryKm, 0.01, "summary distance");
    expectNear(s.minAltitude, c.minAltitude, 0.5, "lowest altitude");
    expectNear(s.maxAltitude, c.maxAltitude, 0.5, "highest altitude");
    expectNear(s.averagePower, c.power, 0.5, "power");
    EXPECT_EQ(s.laps, c.laps);
    EXPECT_EQ(s.rrCount, c.rrCount);
    expectNear(s.rrMean, c.rrMean, 0.5, "R-R mean");
}

using F = SourceFormat;
using S = Sport;
using D = ActivityDamage::Kind;

INSTANTIATE_TEST_SUITE_P(
    Readme, SharedWorkoutTest,
    testing::Values(
        WorkoutCase{"Edge500SmartRecording", "ssaring_st-exerciseviewer_misc_testdata_garmin-fit_2010-07-04-06-07-36.fit",
                    F::Fit, S::Cycling, "2010-07-04T04:07:37Z", 0, 8235, 16094, 14649.9, 120.5, 180, 121.5, 26.28,
                    101.710, 101.710, 127.2, 419.2, kNone, 5, 0, kNone, D::None},
        WorkoutCase{"Edge820WithRr", "ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Edge_820-Cycling.fit",
                    F::Fit, S::Cycling, "2017-05-13T06:18:55Z", 0, 1932, 7647, 7096.3, 134.0, 173, 134.4, 26.95,
                    51.110, 51.110, 35.2, 320.0, kNone, 1, 16572, 462.0, D::None},
        WorkoutCase{"Fenix6Indoor",
                    "ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Fenix_6S_Pro-Cycling-Indoor-Assioma_Uno.fit",
                    F::Fit, S::Cycling, "2021-12-12T09:15:53Z", 0, 356, 355, 354.8, 104.7, 115, 104.8, 22.21, 2.197,
                    2.197, kNone, kNone, 122.4, 3, 0, kNone, D::None},
        WorkoutCase{"SuuntoBigEndianDeveloperFields",
                    "ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Suunto_Spartan_Sport_Wrist_HR_Baro.fit", F::Fit,
                    S::Cycling, "2020-10-23T12:34:58Z", 0, 2235, 2240, 2240.4, 112.0, 161, 111.9, 8.79, 5.411, 5.411,
                    40.6, 93.0, kNone, 0, 0, kNone, D::None},
        WorkoutCase{"CompressedTimestampsAndSpeedDistance", "dtcooper_tests_files_compressed-speed-distance.fit", F::Fit,
                    S::Running, "", 17217864, 755, 3880, 3772.8, 170.5, 189, 168.7, 9.80, 10.249, 10.249, kNone,
                    kNone, kNone, 11, 0, kNone, D::None},
        WorkoutCase{"CutOff", "dtcooper_tests_files_activity-unexpected-eof.fit", F::Fit, S::Running,
                    "2012-04-09T21:22:26Z", 0, 14, 13, 13.7, kNone, kNone, kNone, 0.36, 0.006, 0.006, 278.2, 278.2,
                    kNone, 1, 0, kNone, D::EndsEarly},
        WorkoutCase{"ElemntBigEndianRepeatedDefinitions", "dtcooper_tests_files_2019-02-17-062644-ELEMNT-297E-195-0.fit",
                    F::Fit, S::Cycling, "2019-02-17T06:26:44Z", 0, 13471, 23591, 13471.0, 124.2, 170, 124.2, 21.29,
                    78.938, 78.941, 7.6, 103.0, 102.6, 1, 0, kNone, D::None},
        WorkoutCase{"SwimChainedFiles", "dtcooper_tests_files_event_timestamp.fit", F::Fit, S::Swimming,
                    "2017-06-13T13:42:30Z", 0, 4376, 4443, 4371.6, kNone, kNone, kNone, 3.34, 2.606, 2.606, kNone,
                    kNone, kNone, 99, 0, kNone, D::None},
        WorkoutCase{"TcxTwoLapsHoursApart",
                    "ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Edge705-Running-Heartrate-2Laps.tcx", F::Tcx,
                    S::Cycling, "2009-12-09T06:54:26Z", 0, 1254, 35504, 5811.9, 155.5, 173, 73.8, 11.76, 18.990,
                    18.990, 94.3, 153.9, kNone, 2, 0, kNone, D::None},
        WorkoutCase{"TcxRunCadenceExtension",
                    "ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Forerunner405-Running_CadenceSensor.tcx", F::Tcx,
                    S::Running, "2017-01-16T19:02:01Z", 0, 270, 1552, 1552.9, 172.2, 191, 173.5, 12.97, 5.595, 5.599,
                    kNone, kNone, kNone, 6, 0, kNone, D::None},
        WorkoutCase{"GpxTrackPointExtension",
                    "ssaring_st-exerciseviewer_misc_testdata_gpx_bike-tour-garmin-oregon-trackpointextension-v2.gpx",
                    F::Gpx, S::Unknown, "2012-03-02T06:53:51Z", 0, 204, 609, kNone, 151.9, 169, 151.8, 26.57, 4.494,
                    kNone, 32.3, 53.0, kNone, 0, 0, kNone, D::None},
        WorkoutCase{"GpxPlain", "ssaring_st-exerciseviewer_misc_testdata_gpx_bike-tour-gpsies.gpx", F::Gpx, S::Unknown,
                    "2010-08-10T17:27:47Z", 0, 199, 2826, kNone, kNone, kNone, kNone, 21.00, 16.484, kNone, 236.0,
                    315.0, kNone, 0, 0, kNone, D::None}),
    [](const testing::TestParamInfo<WorkoutCase> &info) { return std::string(info.param.name); });

// How the decoder walked each FIT file (messages, definitions and headers of
// each kind, developer fields) and the timer's pauses, against the README's further figures.
struct FitWalkCase
{
    const char *name;
    const char *file;
    int dataMessages, definitions, bigEndian, developer, compressed, chained;
    int pauses;
    double pausedTime, eventTimer;
};

class SharedFitWalkTest : public testing::TestWithParam<FitWalkCase>
{
};

TEST_P(SharedFitWalkTest, MeetsEveryMessageAndPause)
{
    ZORVAN_SKIP_WITHOUT_WORKOUT_DATA();
    const FitWalkCase &c = GetParam();
    const QByteArray bytes = testing_support::readWorkoutFile(c.file);
    ASSERT_FALSE(bytes.isEmpty()) << c.file;
    const FitRead fit = readFit(reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size()));
    EXPECT_EQ(fit.counts.dataMessages, c.dataMessages);
    EXPECT_EQ(fit.counts.definitions, c.definitions);
    EXPECT_EQ(fit.counts.bigEndianDefinitions, c.bigEndian);
    EXPECT_EQ(fit.counts.developerFields, c.developer);
    EXPECT_EQ(fit.counts.compressedTimestamps, c.compressed);
    EXPECT_EQ(fit.read.activity.chainedFiles, c.chained);
    const ActivitySummary s = summarize(fit.read.activity);
    EXPECT_EQ(s.pauses, c.pauses);
    EXPECT_NEAR(s.pausedTime, c.pausedTime, 1.0);
    EXPECT_NEAR(s.eventTimerTime, c.eventTimer, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Readme, SharedFitWalkTest,
    testing::Values(
        FitWalkCase{"Edge500SmartRecording", "ssaring_st-exerciseviewer_misc_testdata_garmin-fit_2010-07-04-06-07-36.fit",
                    8362, 9, 0, 0, 0, 1, 10, 1444, 14651},
        FitWalkCase{"Edge820WithRr", "ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Edge_820-Cycling.fit",
                    9712, 22, 0, 0, 0, 1, 16, 551, 7096},
        FitWalkCase{"Fenix6Indoor",
                    "ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Fenix_6S_Pro-Cycling-Indoor-Assioma_Uno.fit",
                    416, 23, 0, 0, 0, 1, 0, 0, 355},
        FitWalkCase{"SuuntoBigEndianDeveloperFields",
                    "ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Suunto_Spartan_Sport_Wrist_HR_Baro.fit", 2245, 16,
                    16, 4, 0, 1, 0, 0, 2240},
        FitWalkCase{"CompressedTimestampsAndSpeedDistance", "dtcooper_tests_files_compressed-speed-distance.fit", 780, 11,
                    0, 0, 755, 1, 0, 0, 3092},
        FitWalkCase{"CutOff", "dtcooper_tests_files_activity-unexpected-eof.fit", 21, 10, 10, 0, 0, 1, 0, 0, 13},
        FitWalkCase{"ElemntBigEndianRepeatedDefinitions", "dtcooper_tests_files_2019-02-17-062644-ELEMNT-297E-195-0.fit",
                    24050, 838, 838, 125, 0, 1, 55, 10121, 13471},
        FitWalkCase{"SwimChainedFiles", "dtcooper_tests_files_event_timestamp.fit", 6202, 38, 0, 0, 0, 5, 1, 70, 4373}),
    [](const testing::TestParamInfo<FitWalkCase> &info) { return std::string(info.param.name); });

// Laps as the files state them (README: elapsed time and distance of each).
TEST(SharedWorkoutLaps, AreTheFilesOwn)
{
    ZORVAN_SKIP_WITHOUT_WORKOUT_DATA();
    struct LapFile
    {
        const char *file;
        std::vector<std::pair<double, double>> laps; // s, km: FIT elapsed, TCX TotalTimeSeconds
    };
    const LapFile files[] = {
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-fit_2010-07-04-06-07-36.fit",
         {{1754.9, 11.084}, {2686.3, 18.731}, {3464.2, 18.576}, {4132.7, 27.888}, {4056.6, 25.432}}},
        {"dtcooper_tests_files_compressed-speed-distance.fit",
         {{539.7, 1.0}, {779.9, 1.0}, {317.2, 1.0}, {306.8, 1.0}, {334.6, 1.0}, {381.2, 1.0}, {257.1, 1.0},
          {277.5, 1.0}, {268.1, 1.0}, {291.4, 1.0}, {129.7, 0.247}}},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Edge705-Running-Heartrate-2Laps.tcx",
         {{3166.3, 10.618}, {2645.6, 8.372}}},
        {"ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Forerunner405-Running_CadenceSensor.tcx",
         {{296.6, 1.0}, {281.9, 1.0}, {266.8, 1.0}, {260.6, 1.0}, {257.1, 1.0}, {189.9, 0.599}}},
    };
    for (const LapFile &f : files) {
        SCOPED_TRACE(f.file);
        const Activity a = readActivity(testing_support::readWorkoutFile(f.file)).activity;
        ASSERT_EQ(a.laps.size(), f.laps.size());
        for (std::size_t i = 0; i < a.laps.size(); ++i) {
            const ActivityLap &lap = a.laps[i];
            EXPECT_NEAR(a.format == SourceFormat::Fit ? lap.elapsedTime : lap.timerTime, f.laps[i].first, 0.051) << i;
            EXPECT_NEAR(lap.distance / 1000, f.laps[i].second, 0.0005) << i;
        }
    }
}

} // namespace
} // namespace zorvan
