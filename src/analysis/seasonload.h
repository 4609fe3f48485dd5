#pragma once

#include "analysis/seasonfigures.h"

#include <QDate>

#include <optional>
#include <vector>

// The series of a season, from its rows (seasonfigures.h): rows without a date
// or a training load add nothing, and several workouts of one day add up.
//
// Daily load and the performance-management values, for every day from the
// first dated workout to `lastDay` (the last workout's day when not given):
//     load_d    = the sum of Banister's TRIMP of the workouts of day d (0 on a day without one)
//     chronic_d = chronic_{d−1} + (load_d − chronic_{d−1}) × (1 − e^(−1/42))   (fitness)
//     acute_d   = acute_{d−1}   + (load_d − acute_{d−1})   × (1 − e^(−1/7))    (fatigue)
//     form_d    = chronic_d − acute_d
// with chronic and acute 0 before the first day.
//
// Weekly load: the TRIMP of each ISO week (Monday to Sunday) from the first
// dated workout's week to the last one's, weeks without a workout included.
//
// Morning HRV trend: one point per beat-to-beat recording of at most
// MorningReadingSeconds with an RMSSD, in time order. Its rolling mean is the
// mean RMSSD of the readings of its day and the 6 days before; its band is the
// mean ± one standard deviation (divisor n − 1) of the readings of its day and
// the 59 days before, given from two readings on.
namespace zorvan {

constexpr double ChronicDays = 42.0;
constexpr double AcuteDays = 7.0;
constexpr double MorningReadingSeconds = 600.0;
constexpr int RollingMeanDays = 7;
constexpr int BandDays = 60;

struct DailyLoad
{
    QDate day;
    double load = 0.0;
    double chronic = 0.0;
    double acute = 0.0;
    double form = 0.0;
};
std::vector<DailyLoad> dailyLoads(const std::vector<WorkoutFigures> &rows, const QDate &lastDay = {});

struct WeeklyLoad
{
    int isoYear = 0;
    int week = 0;
    QDate monday;
    double load = 0.0;
};
std::vector<WeeklyLoad> weeklyLoads(const std::vector<WorkoutFigures> &rows);

struct HrvTrendPoint
{
    QDate day;
    QTime time;                 // the reading's start, midnight when unknown
    double rmssd = 0.0;         // ms
    double rollingMean = 0.0;   // ms, over RollingMeanDays
    std::optional<double> bandLow, bandHigh; // ms, over BandDays
};
std::vector<HrvTrendPoint> morningHrvTrend(const std::vector<WorkoutFigures> &rows);

} // namespace zorvan
