#include "formats/activitysummary.h"

#include "formats/geodistance.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

// A sum over the present values of some list; NaN when none is present.
struct Total
{
    double sum = 0;
    double weight = 0;
    void add(double value, double w = 1)
    {
        sum += value * w;
        weight += w;
    }
    double mean() const { return weight > 0 ? sum / weight : kNoValue; }
};

template <typename List, typename Value>
double sumOfPresent(const List &list, Value value)
{
    double sum = 0;
    bool any = false;
    for (const auto &item : list) {
        const double v = value(item);
        if (!std::isnan(v)) {
            sum += v;
            any = true;
        }
    }
    return any ? sum : kNoValue;
}

double lastRecordTime(const Activity &a)
{
    for (auto it = a.records.rbegin(); it != a.records.rend(); ++it) {
        if (it->has(ActivityRecord::Time))
            return it->time;
    }
    return kNoValue;
}

// The running time between the timer's starts and stops.
double timerFromEvents(const Activity &a)
{
    double timer = 0;
    bool running = false;
    double since = 0;
    for (const TimerEvent &e : a.timerEvents) {
        if (e.kind == TimerEvent::Start && !running) {
            running = true;
            since = e.time;
        } else if (e.kind == TimerEvent::Stop && running) {
            running = false;
            timer += e.time - since;
        }
    }
    const double last = lastRecordTime(a);
    if (running && last > since)
        timer += last - since;
    return a.timerEvents.empty() ? kNoValue : timer;
}

// Seconds of [from, to] that fall in a pause; the pauses are in time order.
double pausedWithin(const std::vector<TimeSpan> &pauses, std::size_t &first, double from, double to)
{
    while (first < pauses.size() && pauses[first].to <= from)
        ++first;
    double paused = 0;
    for (std::size_t i = first; i < pauses.size() && pauses[i].from < to; ++i)
        paused += std::min(to, pauses[i].to) - std::max(from, pauses[i].from);
    return paused;
}

} // namespace

std::vector<TimeSpan> timerPauses(const Activity &activity)
{
    // A stop pauses only a timer known to run: one before any start (a device
    // that logged no start) leaves the time before it as it is.
    std::vector<TimeSpan> pauses;
    enum { NotStarted, Running, Stopped } timer = NotStarted;
    double since = 0;
    for (const TimerEvent &e : activity.timerEvents) {
        if (e.kind == TimerEvent::Stop && timer == Running) {
            timer = Stopped;
            since = e.time;
        } else if (e.kind == TimerEvent::Start && timer != Running) {
            if (timer == Stopped && e.time > since)
                pauses.push_back({since, e.time});
            timer = Running;
        }
    }
    const bool stopped = timer == Stopped;
    const double last = lastRecordTime(activity);
    if (stopped && last > since)
        pauses.push_back({since, last});
    std::sort(pauses.begin(), pauses.end(), [](const TimeSpan &a, const TimeSpan &b) { return a.from < b.from; });
    return pauses;
}

ActivitySummary summarize(const Activity &a)
{
    ActivitySummary s;
    s.records = int(a.records.size());
    const std::vector<TimeSpan> pauses = timerPauses(a);
    s.pauses = int(pauses.size());
    for (const TimeSpan &p : pauses)
        s.pausedTime += p.to - p.from;

    Total heartRate, weightedHeartRate, speed, power, cadence;
    double maxHeartRate = -1, maxDistance = -1;
    double minAltitude = INFINITY, maxAltitude = -INFINITY;
    double previousTime = kNoValue;
    std::size_t pauseCursor = 0;
    for (const ActivityRecord &r : a.records) {
        double moving = 0;
        if (r.has(ActivityRecord::Time)) {
            if (std::isnan(s.start))
                s.start = r.time;
            if (!std::isnan(previousTime) && r.time > previousTime)
                moving = r.time - previousTime - pausedWithin(pauses, pauseCursor, previousTime, r.time);
            previousTime = r.time;
        }
        if (r.has(ActivityRecord::HeartRate) && r.heartRate > 0) {
            heartRate.add(r.heartRate);
            weightedHeartRate.add(r.heartRate, std::max(0.0, moving));
            maxHeartRate = std::max(maxHeartRate, double(r.heartRate));
        }
        if (r.has(ActivityRecord::Speed))
            speed.add(r.speed);
        if (r.has(ActivityRecord::Power))
            power.add(r.power);
        if (r.has(ActivityRecord::Cadence))
            cadence.add(r.cadence);
        if (r.has(ActivityRecord::Distance))
            maxDistance = std::max(maxDistance, r.distance);
        if (r.has(ActivityRecord::Altitude)) {
            minAltitude = std::min(minAltitude, double(r.altitude));
            maxAltitude = std::max(maxAltitude, double(r.altitude));
        }
    }
    if (!std::isnan(s.start))
        s.elapsedTime = previousTime - s.start;

    s.timerTime = sumOfPresent(a.sessions, [](const ActivitySession &x) { return x.timerTime; });
    if (std::isnan(s.timerTime))
        s.timerTime = sumOfPresent(a.laps, [](const ActivityLap &x) { return x.timerTime; });
    s.eventTimerTime = timerFromEvents(a);
    if (std::isnan(s.timerTime))
        s.timerTime = s.eventTimerTime;

    s.averageHeartRate = heartRate.mean();
    s.timeWeightedHeartRate = weightedHeartRate.mean();
    if (maxHeartRate >= 0)
        s.maxHeartRate = maxHeartRate;

    if (maxDistance >= 0) {
        s.distance = maxDistance;
    } else {
        const double length = trackLengthMetres(a);
        if (length > 0)
            s.distance = length;
    }
    s.summaryDistance = sumOfPresent(a.sessions, [](const ActivitySession &x) { return x.distance; });
    if (std::isnan(s.summaryDistance))
        s.summaryDistance = sumOfPresent(a.laps, [](const ActivityLap &x) { return x.distance; });
    s.ascent = sumOfPresent(a.sessions, [](const ActivitySession &x) { return x.ascent; });

    if (speed.weight > 0) {
        s.averageSpeed = speed.mean();
    } else if (!std::isnan(s.distance)) {
        const double time = s.timerTime > 0 ? s.timerTime : s.elapsedTime;
        if (time > 0) {
            s.averageSpeed = s.distance / time;
            s.isSpeedDerived = true;
        }
    }
    if (minAltitude <= maxAltitude) {
        s.minAltitude = minAltitude;
        s.maxAltitude = maxAltitude;
    }
    s.averagePower = power.mean();
    s.averageCadence = cadence.mean();
    s.laps = int(a.laps.size());
    s.rrCount = int(a.rrIntervals.size());
    if (s.rrCount > 0) {
        double sum = 0;
        for (const std::uint16_t rr : a.rrIntervals)
            sum += rr;
        s.rrMean = sum / s.rrCount;
    }
    return s;
}

} // namespace zorvan
