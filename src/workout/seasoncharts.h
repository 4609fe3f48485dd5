#pragma once

#include "analysis/seasonload.h"
#include "chart/chartmodel.h"

#include <vector>

// The three charts of a season, as plain chart values drawn by the chart
// component: the weekly training load as bars, fitness, fatigue and form as
// lines, and the morning HRV readings with their 7-day mean and 60-day band.
// The bottom axis of each counts calendar days (Julian day numbers), labelled
// as dates; the titles are in `language` (1 Danish, 2 English).
namespace zorvan {

struct SeasonCharts
{
    Chart weeklyLoad;
    Chart fitness;
    Chart hrv;
    QString weeklyLoadTitle, fitnessTitle, hrvTitle; // shown above each chart
};

// The series of each chart, in this order.
namespace SeasonSeries {
constexpr int WeeklyBars = 0;
constexpr int Fitness = 0, Fatigue = 1, Form = 2;
constexpr int HrvBandLow = 0, HrvBandHigh = 1, HrvMean = 2, HrvReadings = 3;
} // namespace SeasonSeries

// `lastDay` ends the daily series (today in the window); invalid: the last workout's day.
SeasonCharts seasonCharts(const std::vector<WorkoutFigures> &rows, int language, const QDate &lastDay = {});

} // namespace zorvan
