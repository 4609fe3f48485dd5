#include "analysis/seasonfigures.h"

#include "analysis/hrv.h"
#include "formats/activityread.h"
#include "formats/activitysummary.h"

#include <QDateTime>

#include <cmath>

namespace zorvan {

namespace {

// Longer steps between two records are a pause (the device stood still or
// lost the strap): they add no load.
constexpr double LongestLoadStepSeconds = 60.0;

std::optional<double> valueOf(double figure)
{
    return std::isfinite(figure) ? std::optional<double>(figure) : std::nullopt;
}

QString sportText(Sport sport)
{
    QString name = QString::fromLatin1(sportName(sport));
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

void takeBeats(WorkoutFigures &f, const std::vector<std::uint16_t> &rr)
{
    std::vector<double> intervals;
    std::vector<double> times;
    double t = 0.0;
    for (const std::uint16_t ms : rr) {
        if (ms == 0)
            continue;
        t += ms / 1000.0;
        intervals.push_back(ms);
        times.push_back(t);
    }
    if (intervals.size() < 2)
        return;
    const HrvSeries series(std::move(intervals), std::move(times));
    f.rmssd = computeHrv(series, series.beatTimes().front(), series.beatTimes().back()).rmssd;
}

} // namespace

WorkoutFigures activityWorkoutFigures(const QString &path, const QByteArray &bytes, const AthleteProfile &athlete)
{
    WorkoutFigures f;
    f.path = path;
    const ActivityRead read = readActivity(bytes);
    if (!read.isRead()) {
        f.problem = read.error == ActivityReadError::NoRecords ? WorkoutFigures::Problem::NoSamples
                                                                : WorkoutFigures::Problem::CannotRead;
        return f;
    }
    return activityWorkoutFigures(path, read.activity, summarize(read.activity), athlete);
}

WorkoutFigures activityWorkoutFigures(const QString &path, const Activity &activity, const ActivitySummary &summary,
                                      const AthleteProfile &athlete)
{
    WorkoutFigures f;
    f.path = path;
    if (activity.clock == Activity::Clock::Utc && std::isfinite(summary.start)) {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(qint64(std::floor(summary.start)), Qt::UTC).toLocalTime();
        f.date = start.date();
        f.start = start.time();
    }
    f.description = sportText(activity.sport);
    f.durationSeconds = valueOf(summary.timerTime).value_or(valueOf(summary.elapsedTime).value_or(0.0));
    if (const auto metres = valueOf(summary.summaryDistance) ? valueOf(summary.summaryDistance) : valueOf(summary.distance))
        f.distanceKm = *metres / 1000.0;
    f.averageHeartRate = valueOf(summary.averageHeartRate);
    f.maximumHeartRate = valueOf(summary.maxHeartRate);

    // The load by the records' heart rates, each lasting the time since the record before.
    HeartRateReference reference = heartRateReference(RecordingHeader(), athlete);
    if (reference.maximum > reference.resting) {
        TrainingLoadSum sum(reference);
        const std::vector<ActivityRecord> &records = activity.records;
        for (std::size_t i = 1; i < records.size(); ++i) {
            const ActivityRecord &r = records[i];
            const double step = r.time - records[i - 1].time;
            if (r.has(ActivityRecord::HeartRate) && r.has(ActivityRecord::Time) && records[i - 1].has(ActivityRecord::Time)
                && step <= LongestLoadStepSeconds)
                sum.add(step, r.heartRate);
        }
        if (sum.load().minutes > 0.0) {
            f.trimp = sum.load().banister;
            f.edwardsTrimp = sum.load().edwards;
        }
    }
    if (!activity.rrIntervals.empty()) {
        f.beatToBeat = true;
        takeBeats(f, activity.rrIntervals);
    }
    return f;
}

} // namespace zorvan
