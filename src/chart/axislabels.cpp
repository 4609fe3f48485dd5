#include "chart/axislabels.h"

#include "base/daytime.h"
#include "base/numbers.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zorvan {

QString axisLabelText(const Axis &axis, double value)
{
    if (axis.isCalendar())
        return QLocale().toString(QDate::fromJulianDay(qint64(std::llround(value))), axis.dateTimeFormat());
    if (axis.isDateTime())
        return formatDayFraction(value, axis.dateTimeFormat());
    if (axis.valueFormat().isEmpty())
        return formatShortest(value);
    return formatNumber(value, axis.valueFormat());
}

AxisLabels axisLabels(const Chart &chart, AxisId id, const AxisRange &range, double length,
                      const QFontMetricsF &metrics)
{
    return axisLabels(chart.axis(id), isHorizontal(id) ? AxisDirection::Horizontal : AxisDirection::Vertical,
                      range, length, metrics);
}

AxisLabels axisLabels(const Axis &axis, AxisDirection direction, const AxisRange &range, double length,
                      const QFontMetricsF &metrics)
{
    AxisLabels labels;
    TickRequest request;
    request.minimum = range.minimum;
    request.maximum = range.maximum;
    request.pixelLength = length;
    request.increment = axis.increment();
    request.dateTime = axis.isDateTime();
    request.minorCount = axis.minorTickCount();
    if (direction == AxisDirection::Horizontal) {
        // Spacing from the widest label the range can produce, plus a gap.
        const double sample = std::max(metrics.horizontalAdvance(axisLabelText(axis, range.minimum)),
                                       metrics.horizontalAdvance(axisLabelText(axis, range.maximum)));
        request.minimumSpacing = sample + metrics.height() * 1.5;
    } else {
        request.minimumSpacing = metrics.height() * 2.2;
    }
    labels.ticks = computeTicks(request);
    for (double v : labels.ticks.major) {
        const QString text = axisLabelText(axis, v);
        labels.widest = std::max(labels.widest, metrics.horizontalAdvance(text));
        labels.texts << text;
    }
    return labels;
}

} // namespace zorvan
