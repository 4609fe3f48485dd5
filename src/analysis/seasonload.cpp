#include "analysis/seasonload.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zorvan {

namespace {

std::map<QDate, double> loadByDay(const std::vector<WorkoutFigures> &rows)
{
    std::map<QDate, double> days;
    for (const WorkoutFigures &f : rows) {
        if (f.isReadable() && f.date.isValid() && f.trimp)
            days[f.date] += *f.trimp;
    }
    return days;
}

} // namespace

std::vector<DailyLoad> dailyLoads(const std::vector<WorkoutFigures> &rows, const QDate &lastDay)
{
    const std::map<QDate, double> days = loadByDay(rows);
    std::vector<DailyLoad> series;
    if (days.empty())
        return series;
    const QDate first = days.begin()->first;
    const QDate last = lastDay.isValid() ? std::max(lastDay, days.rbegin()->first) : days.rbegin()->first;
    const double chronicStep = 1.0 - std::exp(-1.0 / ChronicDays);
    const double acuteStep = 1.0 - std::exp(-1.0 / AcuteDays);
    double chronic = 0.0;
    double acute = 0.0;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const auto found = days.find(day);
        const double load = found == days.end() ? 0.0 : found->second;
        chronic += (load - chronic) * chronicStep;
        acute += (load - acute) * acuteStep;
        series.push_back({day, load, chronic, acute, chronic - acute});
    }
    return series;
}

std::vector<WeeklyLoad> weeklyLoads(const std::vector<WorkoutFigures> &rows)
{
    const std::map<QDate, double> days = loadByDay(rows);
    std::vector<WeeklyLoad> weeks;
    if (days.empty())
        return weeks;
    const auto mondayOf = [](const QDate &d) { return d.addDays(1 - d.dayOfWeek()); };
    const QDate last = mondayOf(days.rbegin()->first);
    for (QDate monday = mondayOf(days.begin()->first); monday <= last; monday = monday.addDays(7)) {
        WeeklyLoad w;
        w.monday = monday;
        w.week = monday.weekNumber(&w.isoYear);
        for (auto it = days.lower_bound(monday); it != days.end() && it->first < monday.addDays(7); ++it)
            w.load += it->second;
        weeks.push_back(w);
    }
    return weeks;
}

std::vector<HrvTrendPoint> morningHrvTrend(const std::vector<WorkoutFigures> &rows)
{
    std::vector<HrvTrendPoint> points;
    for (const WorkoutFigures &f : rows) {
        if (f.isReadable() && f.beatToBeat && f.rmssd && f.date.isValid()
            && f.durationSeconds <= MorningReadingSeconds)
            points.push_back({f.date, f.start.value_or(QTime(0, 0)), *f.rmssd, 0.0, {}, {}});
    }
    std::sort(points.begin(), points.end(), [](const HrvTrendPoint &a, const HrvTrendPoint &b) {
        return a.day != b.day ? a.day < b.day : a.time < b.time;
    });
    // Every reading of a window counts, those later on the same day too.
    for (HrvTrendPoint &p : points) {
        double weekSum = 0.0;
        int weekCount = 0;
        double bandSum = 0.0, bandSquares = 0.0;
        int bandCount = 0;
        for (const HrvTrendPoint &q : points) {
            const qint64 back = q.day.daysTo(p.day);
            if (back < 0 || back >= BandDays)
                continue;
            bandSum += q.rmssd;
            bandSquares += q.rmssd * q.rmssd;
            ++bandCount;
            if (back < RollingMeanDays) {
                weekSum += q.rmssd;
                ++weekCount;
            }
        }
        p.rollingMean = weekSum / weekCount;
        if (bandCount >= 2) {
            const double mean = bandSum / bandCount;
            const double variance = std::max(0.0, (bandSquares - bandCount * mean * mean) / (bandCount - 1));
            p.bandLow = mean - std::sqrt(variance);
            p.bandHigh = mean + std::sqrt(variance);
        }
    }
    return points;
}

} // namespace zorvan
