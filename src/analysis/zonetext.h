#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The texts of the zone and band labels of the info panel.
namespace zorvan {

// The time that count points stand for, DataPerPoint × count × Interval
// seconds, formatted "h:mm" (hours wrap after 23). Nothing when Interval is 0.
std::optional<QString> ZoneTimeText(std::int64_t count, std::int32_t DataPerPoint, std::int32_t Interval);

// "(" + count × 100 / PointCount formatted "##0%" + ")", for example "(38%)" for
// 3 of 8. With no points every share is "(0%)".
QString ZoneShareText(std::int64_t count, std::int64_t PointCount);

// A duration in seconds, for points that do not all last the same time (the
// beats of an R-R recording): CurveResult's zone and band seconds.
struct Seconds
{
    double value = 0.0;
};

// The duration formatted "h:mm", as the count form above.
QString ZoneTimeText(Seconds time);
// "(" + part × 100 / whole formatted "##0%" + ")"; "(0%)" when whole is 0.
QString ZoneShareText(Seconds part, Seconds whole);

} // namespace zorvan
