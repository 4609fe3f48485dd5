#pragma once

#include "formats/activity.h"

#include <vector>

// The figures of a whole activity as numbers, for a summary of many files and
// for tests. Each figure is NaN when the activity has nothing to give it.
// Times in seconds on the activity's clock, distances in metres, speeds in
// metres per second.
//
// - elapsed: last timed record minus the first.
// - timer: the sessions' timer times, else the laps' (TCX), else the running
//   stretches between the timer's start and stop events (a stop before any
//   start does not count: the time before it is not known to be timed).
// - heart rate: over the records with a heart rate above 0; the average is
//   the plain mean, the time-weighted one weights each record by the time
//   since the record before, paused time left out.
// - speed: the mean of the records' speeds (zeros included); without any,
//   the distance over the timer time (else over the elapsed time).
// - distance: the largest cumulative distance of the records, else the track
//   length over the positions; summaryDistance is the file's own total
//   (sessions, else laps).
// - power and cadence: means over the records that have them, zeros included.
namespace zorvan {

struct ActivitySummary
{
    int records = 0;
    double start = kNoValue; // time of the first timed record
    double elapsedTime = kNoValue;
    double timerTime = kNoValue;
    double eventTimerTime = kNoValue; // the running stretches between the timer's start and stop events
    double pausedTime = 0;            // between the timer's stops and starts
    int pauses = 0;
    double averageHeartRate = kNoValue;
    double timeWeightedHeartRate = kNoValue;
    double maxHeartRate = kNoValue;
    double averageSpeed = kNoValue;
    bool isSpeedDerived = false; // from distance and time, not from the records' speeds
    double distance = kNoValue;
    double summaryDistance = kNoValue;
    double ascent = kNoValue; // the sessions' total ascent
    double minAltitude = kNoValue;
    double maxAltitude = kNoValue;
    double averagePower = kNoValue;
    double averageCadence = kNoValue;
    int laps = 0;
    int rrCount = 0;
    double rrMean = kNoValue; // ms
};

ActivitySummary summarize(const Activity &activity);

// The stretches [from, to) in which the timer stood still: from each stop to
// the next start (to the last record when it never started again).
struct TimeSpan
{
    double from;
    double to;
};
std::vector<TimeSpan> timerPauses(const Activity &activity);

} // namespace zorvan
