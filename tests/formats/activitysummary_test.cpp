// The figures of an activity, on small activities worked by hand.
#include "formats/activitysummary.h"
#include "formats/recordspeeds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvan {
namespace {

ActivityRecord at(double time, int heartRate = -1)
{
    ActivityRecord r;
    r.time = time;
    r.set(ActivityRecord::Time);
    if (heartRate >= 0) {
        r.heartRate = std::uint8_t(heartRate);
        r.set(ActivityRecord::HeartRate);
    }
    return r;
}

// Records at 0, 10, 20, 30 and 40 s; the timer stops from 12 to 18 s. The
// record at 20 s weighs the 4 s of its 10 that ran; the heart rate 0 at 30 s
// counts in neither mean.
Activity pausedRide()
{
    Activity a;
    a.records = {at(0, 100), at(10, 110), at(20, 200), at(30, 0), at(40, 120)};
    a.records[1].speed = 2;
    a.records[2].speed = 4;
    a.records[3].speed = 0;
    for (int i = 1; i <= 3; ++i)
        a.records[i].set(ActivityRecord::Speed);
    a.records[1].power = 100;
    a.records[1].set(ActivityRecord::Power);
    a.records[2].set(ActivityRecord::Power); // 0 W counts
    a.records[4].distance = 500;
    a.records[4].set(ActivityRecord::Distance);
    a.timerEvents = {{0, TimerEvent::Start}, {12, TimerEvent::Stop}, {18, TimerEvent::Start}};
    return a;
}

TEST(ActivitySummary, HeartRateIsAveragedPlainlyAndByRunningTime)
{
    const ActivitySummary s = summarize(pausedRide());
    EXPECT_EQ(s.records, 5);
    EXPECT_DOUBLE_EQ(s.start, 0.0);
    EXPECT_DOUBLE_EQ(s.elapsedTime, 40.0);
    EXPECT_DOUBLE_EQ(s.averageHeartRate, (100 + 110 + 200 + 120) / 4.0);
    EXPECT_DOUBLE_EQ(s.timeWeightedHeartRate, (110 * 10 + 200 * 4 + 120 * 10) / 24.0);
    EXPECT_DOUBLE_EQ(s.maxHeartRate, 200.0);
    EXPECT_EQ(s.pauses, 1);
    EXPECT_DOUBLE_EQ(s.pausedTime, 6.0);
    EXPECT_DOUBLE_EQ(s.eventTimerTime, 12.0 + 22.0);
    EXPECT_DOUBLE_EQ(s.timerTime, 34.0); // no session or lap says otherwise
    EXPECT_DOUBLE_EQ(s.averageSpeed, 2.0);
    EXPECT_FALSE(s.isSpeedDerived);
    EXPECT_DOUBLE_EQ(s.averagePower, 50.0);
    EXPECT_TRUE(std::isnan(s.averageCadence));
    EXPECT_DOUBLE_EQ(s.distance, 500.0);
    EXPECT_TRUE(std::isnan(s.summaryDistance));
    EXPECT_TRUE(std::isnan(s.minAltitude));
}

TEST(ActivitySummary, TimerComesFromSessionsThenLapsThenEvents)
{
    Activity a = pausedRide();
    for (ActivityRecord &r : a.records)
        r.present = std::uint16_t(r.present & ~ActivityRecord::Speed);
    a.laps = {{0, 20, 15, 300, Sport::Running}, {20, 20, 10, 200, Sport::Running}};
    ActivitySummary s = summarize(a);
    EXPECT_DOUBLE_EQ(s.timerTime, 25.0);
    EXPECT_DOUBLE_EQ(s.summaryDistance, 500.0);
    EXPECT_TRUE(s.isSpeedDerived);
    EXPECT_DOUBLE_EQ(s.averageSpeed, 500.0 / 25.0);
    ActivitySession session;
    session.timerTime = 33;
    session.distance = 510;
    a.sessions = {session};
    s = summarize(a);
    EXPECT_DOUBLE_EQ(s.timerTime, 33.0);
    EXPECT_DOUBLE_EQ(s.summaryDistance, 510.0);
}

// A stop before any start does not pause: nothing says the timer ran.
TEST(ActivitySummary, AStopBeforeAnyStartIsNoPause)
{
    Activity a;
    a.records = {at(0), at(10), at(20)};
    a.timerEvents = {{5, TimerEvent::Stop}, {8, TimerEvent::Start}, {15, TimerEvent::Stop}};
    const ActivitySummary s = summarize(a);
    EXPECT_EQ(s.pauses, 1); // 15 s to the last record
    EXPECT_DOUBLE_EQ(s.pausedTime, 5.0);
    EXPECT_DOUBLE_EQ(s.eventTimerTime, 7.0);
}

TEST(ActivitySummary, AnEmptyActivityHasNoFigures)
{
    const ActivitySummary s = summarize(Activity());
    EXPECT_EQ(s.records, 0);
    EXPECT_TRUE(std::isnan(s.start));
    EXPECT_TRUE(std::isnan(s.elapsedTime));
    EXPECT_TRUE(std::isnan(s.timerTime));
    EXPECT_TRUE(std::isnan(s.averageHeartRate));
    EXPECT_TRUE(std::isnan(s.averageSpeed));
    EXPECT_TRUE(std::isnan(s.distance));
    EXPECT_TRUE(std::isnan(s.rrMean));
}

// The file's speed first, then distance steps, then position steps (one
// thousandth of a degree of latitude is 6371000 * pi / 180000 m); a step of
// no time and the first record give none.
TEST(RecordSpeeds, ComeFromSpeedsThenDistancesThenPositions)
{
    Activity a;
    a.records = {at(0), at(10), at(20), at(20), at(30), at(40)};
    a.records[0].distance = 0;
    a.records[0].set(ActivityRecord::Distance);
    a.records[1].speed = 7;
    a.records[1].set(ActivityRecord::Speed);
    a.records[2].distance = 50;
    a.records[2].set(ActivityRecord::Distance);
    a.records[3].distance = 60;
    a.records[3].set(ActivityRecord::Distance);
    a.records[3].setPosition(10.000, 20);
    a.records[4].setPosition(10.001, 20);
    a.records[5].setPosition(10.002, 20);
    a.segmentStarts = {0, 5}; // the last point starts a segment of its own
    const std::vector<float> speeds = recordSpeeds(a);
    ASSERT_EQ(speeds.size(), 6u);
    EXPECT_TRUE(std::isnan(speeds[0]));
    EXPECT_FLOAT_EQ(speeds[1], 7.0f);
    EXPECT_FLOAT_EQ(speeds[2], 50.0f / 20.0f); // from the record at 0 s: the one at 10 s has no distance
    EXPECT_TRUE(std::isnan(speeds[3]));        // no time since the last distance
    EXPECT_NEAR(speeds[4], 6371000.0 * M_PI / 180000.0 / 10.0, 1e-3);
    EXPECT_TRUE(std::isnan(speeds[5]));
}

} // namespace
} // namespace zorvan
