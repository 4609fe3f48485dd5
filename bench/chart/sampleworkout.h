#pragma once

// A synthetic workout on the main chart's design settings: heart rate on the left axis,
// speed and cadence on the right, six zone limit lines, shared by the benchmarks and the
// sample renderer.

#include "chart/chartmodel.h"
#include "workout/workoutcharts.h"

#include <cmath>
#include <random>

namespace zorvan::sample {

struct Zone
{
    double lower;
    double upper;
    QColor color;
};

// `points` samples at one-second steps; the curve shape does not depend on the count.
inline Chart workoutChart(int points, bool zoneLines = true)
{
    Chart chart = workoutChartTemplate();
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    Series hr;
    hr.setTitle(QStringLiteral("HR"));
    hr.setColor(QColor(0, 0, 255));
    Series speed;
    speed.setTitle(QStringLiteral("Speed"));
    speed.setColor(QColor(0, 128, 0));
    speed.setVerticalAxis(VerticalAxis::Right);
    Series cadence;
    cadence.setTitle(QStringLiteral("Cadence"));
    cadence.setColor(QColor(255, 0, 255));
    cadence.setVerticalAxis(VerticalAxis::Right);
    hr.reserve(points);
    speed.reserve(points);
    cadence.reserve(points);
    const double seconds = 2 * 3600.0;
    double h = 95, s = 18, c = 78;
    for (int i = 1; i <= points; ++i) {
        const double t = seconds * i / points; // training time in seconds
        const double minute = t / 60.0;
        // Warm-up, five hard intervals of 4 minutes, steady part, cool-down.
        double targetHr = 100 + std::min(minute, 15.0) * 3.0;
        double targetSpeed = 22 + std::min(minute, 10.0) * 0.6;
        double targetCad = 82;
        if (minute > 30 && minute < 75 && std::fmod(minute - 30, 9) < 4) {
            targetHr = 172;
            targetSpeed = 38;
            targetCad = 98;
        }
        if (minute > 105) {
            targetHr = 115;
            targetSpeed = 20;
            targetCad = 75;
        }
        // The body follows the effort with a lag of about 20 s; the sensor adds a little noise.
        const double alpha = std::min(1.0, seconds / points / 20.0);
        h += (targetHr - h) * alpha;
        s += (targetSpeed - s) * alpha;
        c += (targetCad - c) * alpha;
        const double x = t / 86400.0;
        hr.add(x, h + noise(random) * 0.7, QColor(0, 0, 255));
        speed.add(x, std::max(0.0, s + noise(random) * 0.5), QColor(0, 128, 0));
        cadence.add(x, std::max(0.0, c + noise(random) * 1.5), QColor(255, 0, 255));
    }
    chart.addSeries(hr);
    chart.addSeries(speed);
    chart.addSeries(cadence);
    if (zoneLines) {
        const Zone zones[] = {{110, 140, QColor(0, 160, 0)}, {140, 160, QColor(230, 200, 0)},
                              {160, 185, QColor(220, 0, 0)}};
        const double end = seconds / 86400.0;
        for (bool upper : {true, false}) {
            for (const Zone &z : zones) {
                Series line;
                line.setShownInLegend(false);
                line.setColor(z.color);
                const double y = upper ? z.upper : z.lower;
                line.add(0, y, z.color);
                line.add(end, y, z.color);
                chart.addSeries(line);
            }
        }
    }
    return chart;
}

} // namespace zorvan::sample
