#pragma once

// Axis ticks and their labels. The ticker picks a "nice" step (1, 2, 5 times a power of ten
// for numbers; whole seconds, minutes or hours for day fractions, never below one second)
// that keeps labels at least a given number of pixels apart and is not below the axis's own
// increment. Labels are formatted with a QLocale, so the decimal separator follows it.

#include <QLocale>
#include <QString>

#include <vector>

namespace zorvan {

struct TickSet
{
    double step = 0;
    std::vector<double> major; // values inside [minimum, maximum]
    std::vector<double> minor;
};

struct TickRequest
{
    double minimum = 0;
    double maximum = 1;
    double pixelLength = 100;  // length of the axis on the device
    double minimumSpacing = 40; // smallest distance between two labels, same units
    double increment = 0;      // smallest step allowed, 0 = any
    bool dateTime = false;     // values are day fractions
    int minorCount = 0;        // minor ticks between two major ones
};

TickSet computeTicks(const TickRequest &request);

// Number with a pattern such as "##0", "#0.0", "###.0" or "##0%": "0" always writes a
// digit, "#" only when needed, "." the locale's decimal separator, other characters copied.
// Rounds to the digits shown, an exact half away from zero. Empty pattern: shortest form.
QString formatNumber(double value, const QString &pattern, const QLocale &locale = QLocale());

// Day fraction with "h", "hh", "mm", "ss" (and literal characters): taken to whole
// milliseconds, seconds cut, whole days dropped, negative values shown by their magnitude.
QString formatDayTime(double dayFraction, const QString &pattern);

} // namespace zorvan
