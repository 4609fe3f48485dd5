#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Times as day fractions (1.0 = 24 hours), the unit of every time on the chart
// and in the labels.
//
// Formatting: "h" is the hour without, "hh" with a leading zero, "m"/"mm" and
// "s"/"ss" the minutes and seconds (the doubled forms with two digits); every
// other character is copied. The value is first taken to whole milliseconds and
// the seconds are then cut, not rounded; whole days are dropped (25 hours show
// as 01:00:00) and a negative value shows as the time of its absolute value. A
// value that is not a finite number shows as 0.
namespace zorvan {

inline constexpr double kSecondsPerDay = 86400.0;

QString formatDayFraction(double days, QStringView pattern);

namespace pattern {
inline constexpr QStringView HhMmSs = u"hh:mm:ss";
inline constexpr QStringView HMm = u"h:mm";
inline constexpr QStringView HMmSs = u"h:mm:ss";
} // namespace pattern

// Reads a time of day "h:mm:ss": any number of hour digits giving 0 to 23, then
// one or two digits each of minutes and seconds below 60, ":" between them and
// nothing else. Gives the seconds since midnight.
std::optional<int> parseTimeOfDay(QStringView text);

} // namespace zorvan
