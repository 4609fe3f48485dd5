/*
 * Divides a chart's rectangle into margins, legend, axis strips, 3D depth and plot, and converts
 * between values and pixels. computeLayout takes the margins off first, lets the legend cut its
 * share from the remaining area, and then fits the axes around the plot in two passes. The
 * mappings are set only once the plot is final, because they copy its edges. Ranges go through
 * drawableRange beforehand, so that ticks and mappings have a span to work with.
 */
#include "chart/chartlayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace zorvan {

// Linear, and valid for falling pixels too: with 0 to 10 laid over pixels 300 to 100, the value 5
// lands on 200. A zero span gives the middle instead of a division by zero.
double AxisMapping::toPixel(double value) const
{
    const double span = maximum - minimum;
    if (span == 0)
        return (pixelStart + pixelEnd) / 2;
    return pixelStart + (value - minimum) / span * (pixelEnd - pixelStart);
}

// The inverse of toPixel; an axis without length answers with its minimum. Pixels outside the axis
// extrapolate, they are not clamped.
double AxisMapping::toValue(double pixel) const
{
    const double length = pixelEnd - pixelStart;
    if (length == 0)
        return minimum;
    return minimum + (pixel - pixelStart) / length * (maximum - minimum);
}

// The sign follows the pixel direction: 0 to 10 over pixels 300 to 100 gives -0.05, so vertical
// axes yield a negative step.
double AxisMapping::valuePerPixel() const
{
    const double length = pixelEnd - pixelStart;
    return length == 0 ? 0 : (maximum - minimum) / length;
}

namespace {

// Measuring against the target device makes text widths fit its resolution, which matters for
// printing.
QFontMetricsF metricsFor(const QFont &font, const QPaintDevice *device)
{
    return device ? QFontMetricsF(font, const_cast<QPaintDevice *>(device)) : QFontMetricsF(font);
}

// Shrinks the area by the legend's share. When nothing is to be shown, both area and layout stay
// as they were.
void layoutLegend(const Chart &chart, ChartLayout &layout, QRectF &area, const QPaintDevice *device)
{
    const Legend &legend = chart.legend();
    if (!legend.visible)
        return;
    const QFontMetricsF fm = metricsFor(legend.font, device);
    const double u = layout.unit;
    const double pad = 4 * u;
    const double gap = 12 * u;
    const double symbol = legend.symbolWidth * u;
    const double rowHeight = fm.height() + pad;
    std::vector<LegendEntry> entries;
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const Series &s = chart.series(i);
        // Skipped series make an entry's position differ from its series number, hence the stored
        // seriesIndex.
        if (!s.isActive() || !s.isShownInLegend() || s.kind() != SeriesKind::Line)
            continue;
        LegendEntry e;
        e.seriesIndex = i;
        e.title = s.title();
        e.color = s.color();
        // A long title is capped at the usable width, so one entry cannot make the legend wider
        // than the area.
        e.box = QRectF(0, 0, std::min(symbol + pad + fm.horizontalAdvance(e.title), area.width() - 2 * pad),
                       fm.height());
        entries.push_back(e);
    }
    if (entries.empty() || area.width() <= 2 * pad)
        return;
    const bool vertical = legend.position == LegendPosition::Left || legend.position == LegendPosition::Right;
    // Entries as rows (horizontal legends wrap when the chart is narrow), relative to the box.
    double x = 0, y = 0, widest = 0;
    for (LegendEntry &e : entries) {
        if (vertical) {
            e.box.moveTo(pad, pad + y);
            y += rowHeight;
        } else {
            // Testing x above 0 keeps an entry that starts a row from wrapping again. With 192
            // usable units, entries 80 wide and gaps of 12, the third would end at 264 and moves
            // to the next row.
            if (x > 0 && x + e.box.width() > area.width() - 2 * pad) {
                x = 0;
                y += rowHeight;
            }
            e.box.moveTo(pad + x, pad + y);
            x += e.box.width() + gap;
        }
        widest = std::max(widest, e.box.right());
    }
    const double boxWidth = widest + pad;
    // In a vertical legend y is already past the last row; in a horizontal one it is still at the
    // top of that row, so one row is added.
    const double boxHeight = (vertical ? y : y + rowHeight) + pad;
    QRectF box;
    // The box is centred along its side, and the area's edge moves past it by one pad so that the
    // plot cannot overlap it.
    switch (legend.position) {
    case LegendPosition::Top:
        box = QRectF(area.center().x() - boxWidth / 2, area.top(), boxWidth, boxHeight);
        area.setTop(box.bottom() + pad);
        break;
    case LegendPosition::Bottom:
        box = QRectF(area.center().x() - boxWidth / 2, area.bottom() - boxHeight, boxWidth, boxHeight);
        area.setBottom(box.top() - pad);
        break;
    case LegendPosition::Left:
        box = QRectF(area.left(), area.center().y() - boxHeight / 2, boxWidth, boxHeight);
        area.setLeft(box.right() + pad);
        break;
    case LegendPosition::Right:
        box = QRectF(area.right() - boxWidth, area.center().y() - boxHeight / 2, boxWidth, boxHeight);
        area.setRight(box.left() - pad);
        break;
    }
    // Entry boxes were relative to the legend's corner until now, because its place depends on
    // their total size.
    for (LegendEntry &e : entries)
        e.box.translate(box.topLeft());
    layout.legend = box;
    layout.legendEntries = std::move(entries);
}

// Series with their own scale do not count, since they are not read against the side axes. Top and
// Bottom yield false here.
bool axisHasSeries(const Chart &chart, AxisId id)
{
    for (const Series &s : chart.allSeries()) {
        if (!s.isActive() || s.kind() != SeriesKind::Line || s.hasOwnScale())
            continue;
        if (id == AxisId::Right && s.verticalAxis() == VerticalAxis::Right)
            return true;
        if (id == AxisId::Left && s.verticalAxis() == VerticalAxis::Left)
            return true;
    }
    return false;
}

// Guarantees finite limits with the maximum above the minimum, whatever the chart delivers.
AxisRange drawableRange(AxisRange r, bool dateTime)
{
    if (!std::isfinite(r.minimum) || !std::isfinite(r.maximum))
        return AxisRange{0, 1};
    if (r.maximum > r.minimum)
        return r;
    // An axis without data (or with one value at 0) starts at 0 and runs up a
    // round stretch, so that it reads as a plain scale and not "-1 0 1".
    if (r.minimum == 0)
        return AxisRange{0, dateTime ? 60.0 / 86400.0 : 1.0};
    // Widens a single value on both sides, by one second for times, otherwise by 1 percent but at
    // least 1: 150 becomes 148.5 to 151.5, and 50 becomes 49 to 51.
    const double half = dateTime ? 1.0 / 86400.0 : std::max(1.0, std::abs(r.minimum) * 0.01);
    return AxisRange{r.minimum - half, r.minimum + half};
}

// Needs ranges and plot to be final. Vertical axes start at the bottom edge, so larger values lie
// higher although pixel rows count downwards.
void setMappings(ChartLayout &layout)
{
    for (AxisId id : AllAxes) {
        AxisMapping &m = layout.axes[static_cast<size_t>(id)];
        m.minimum = layout.ranges[static_cast<size_t>(id)].minimum;
        m.maximum = layout.ranges[static_cast<size_t>(id)].maximum;
        if (isHorizontal(id)) {
            m.pixelStart = layout.plot.left();
            m.pixelEnd = layout.plot.right();
        } else {
            m.pixelStart = layout.plot.bottom();
            m.pixelEnd = layout.plot.top();
        }
    }
}

// An own scale is labelled like the right axis, in the shortest number form.
Axis ownScaleAxis(const Chart &chart)
{
    // A copy, so the changes below leave the chart's right axis alone.
    Axis axis = chart.axis(AxisId::Right);
    axis.setValueFormat(QString());
    axis.setIncrement(0);
    axis.setDateTime(false);
    axis.setMinorTickCount(0);
    return axis;
}

// Sets only the pixel ends; the value limits were stored when the scale was created.
void setOwnScaleMapping(const ChartLayout &layout, OwnScaleLayout &scale)
{
    scale.mapping.pixelStart = layout.plot.bottom();
    scale.mapping.pixelEnd = layout.plot.top();
}

} // namespace

// An own scale takes precedence over the side axis. A series not listed in ownScales falls back to
// its side axis, so the index must be valid in the chart.
const AxisMapping &ChartLayout::verticalMapping(const Chart &chart, int index) const
{
    for (const OwnScaleLayout &scale : ownScales) {
        if (scale.seriesIndex == index)
            return scale.mapping;
    }
    return mapping(chart.series(index).verticalAxis() == VerticalAxis::Left ? AxisId::Left : AxisId::Right);
}

// computeLayout dereferences ownScaleRange for these indexes, so loosening the filter for empty
// series needs a check there as well.
std::vector<int> shownOwnScales(const Chart &chart)
{
    std::vector<int> shown;
    if (!chart.areAxesVisible())
        return shown;
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const Series &s = chart.series(i);
        if (s.isActive() && s.kind() == SeriesKind::Line && s.hasOwnScale() && !s.isEmpty())
            shown.push_back(i);
    }
    return shown;
}

// The right axis needs a series that uses it; the others appear whenever they are visible, even
// without data.
bool isAxisShown(const Chart &chart, AxisId id)
{
    if (!chart.areAxesVisible() || !chart.axis(id).isVisible())
        return false;
    if (id == AxisId::Right)
        return axisHasSeries(chart, id);
    return true;
}

ChartLayout computeLayout(const Chart &chart, const QRectF &rect, const QPaintDevice *device)
{
    ChartLayout layout;
    // One unit is a pixel at 96 dpi: 600 dpi gives 6.25, and lower resolutions stay at 1.
    layout.unit = device ? std::max(1.0, device->logicalDpiX() / 96.0) : 1.0;
    const Margins &m = chart.margins();
    // Margins are percentages of the rectangle's width or height, not pixels.
    layout.outer = rect.adjusted(rect.width() * m.left / 100, rect.height() * m.top / 100,
                                 -rect.width() * m.right / 100, -rect.height() * m.bottom / 100);
    QRectF area = layout.outer;
    layoutLegend(chart, layout, area, device);
    // Must precede the early return below, since setMappings reads the ranges there too.
    for (AxisId id : AllAxes)
        layout.ranges[static_cast<size_t>(id)] = drawableRange(chart.range(id), chart.axis(id).isDateTime());

    if (!chart.areAxesVisible()) {
        layout.plot = area;
        setMappings(layout);
        return layout;
    }

    const double u = layout.unit;
    const double tick = 4 * u;
    const double gap = 3 * u;
    // Two passes: the width of the vertical labels depends on the plot height, and the
    // plot depends on that width.
    QRectF plot = area;
    const Axis scaleAxis = ownScaleAxis(chart);
    const QFontMetricsF scaleMetrics = metricsFor(scaleAxis.labelFont(), device);
    // Both passes start from the full area, so strips are not subtracted twice; the second only
    // uses the first plot's height to choose better labels.
    for (int pass = 0; pass < 2; ++pass) {
        double left = 0, right = 0, top = 0, bottom = 0;
        for (AxisId id : AllAxes) {
            if (!isAxisShown(chart, id))
                continue;
            const Axis &axis = chart.axis(id);
            const QFontMetricsF fm = metricsFor(axis.labelFont(), device);
            double extent = tick + gap;
            if (axis.areLabelsVisible()) {
                if (isHorizontal(id)) {
                    extent += fm.height();
                } else {
                    const AxisLabels labels =
                        axisLabels(chart, id, layout.ranges[static_cast<size_t>(id)], plot.height(), fm);
                    extent += labels.widest;
                }
            }
            if (!axis.title().isEmpty())
                extent += fm.height() + gap;
            switch (id) {
            case AxisId::Left: left = extent; break;
            case AxisId::Right: right = extent; break;
            case AxisId::Top: top = extent; break;
            case AxisId::Bottom: bottom = extent; break;
            }
        }
        // Own scales stand side by side right of the right axis.
        layout.ownScales.clear();
        for (int index : shownOwnScales(chart)) {
            OwnScaleLayout scale;
            scale.seriesIndex = index;
            const AxisRange range = drawableRange(*chart.ownScaleRange(index), false);
            scale.mapping.minimum = range.minimum;
            scale.mapping.maximum = range.maximum;
            scale.labels = axisLabels(scaleAxis, AxisDirection::Vertical, range, plot.height(), scaleMetrics);
            // The offset is the width already taken on the right. With unit 1, 30 taken and labels
            // 20 wide, this scale uses 4 + 9 + 20 = 33, and the next starts at 63.
            scale.offset = right;
            right += tick + 3 * gap + scale.labels.widest;
            layout.ownScales.push_back(std::move(scale));
        }
        // Half a label of room so the outermost labels are not cut.
        const double halfLabel = metricsFor(chart.axis(AxisId::Left).labelFont(), device).height() / 2;
        plot = area.adjusted(left, std::max(top, halfLabel), -std::max(right, 8 * u), -bottom);
        if (chart.view3D().enabled) {
            const View3D &v = chart.view3D();
            // Half the depth percentage of the shorter side: a 600 by 400 plot at 20 percent gives
            // 40.
            const double d = std::min(plot.width(), plot.height()) * std::clamp(v.depthPercent, 1, 80) / 100.0 *
                             0.5;
            double angle = 45.0;
            if (!v.orthogonal) {
                // Elevation tilts the view up, rotation turns it sideways; 345/345 gives a
                // slightly flatter look than the 45-degree oblique view.
                const double elevation = std::clamp(360 - v.elevation, 0, 90);
                // An elevation of 345 tilts by 15 degrees and gives 20 + 18 = 38 degrees.
                angle = std::clamp(20.0 + elevation * 1.2, 10.0, 80.0);
            }
            const double rad = angle * M_PI / 180.0;
            // The factor is the square root of 2, which cancels the cosine and sine at 45 degrees,
            // so both offsets then equal d.
            double dx = d * std::cos(rad) * 1.41421356;
            double dy = d * std::sin(rad) * 1.41421356;
            if (!v.orthogonal)
                dx *= std::clamp((v.rotation - 270) / 90.0 + 0.3, 0.3, 1.3);
            // Negative y moves the back plane up; the plot gives up the same room at its top and
            // right.
            layout.depth = QPointF(dx, -dy);
            // Seen from a finite distance, the back plane is smaller than the front one.
            const double share = std::clamp(v.depthPercent, 1, 80) / 100.0;
            // At 20 percent depth this is 0.2 / 2.2, about 0.09; the orthogonal view has no
            // perspective.
            layout.shrink = v.orthogonal ? 0.0 : share / (2.0 + share);
            plot.adjust(0, dy, -dx, 0);
        }
        // Strips can use up a small rectangle; a minimum of 1 keeps the size positive for the next
        // pass and the mappings.
        if (plot.width() < 1)
            plot.setWidth(1);
        if (plot.height() < 1)
            plot.setHeight(1);
    }
    layout.plot = plot;
    setMappings(layout);
    // The labels from the last pass were made for the previous plot height, so they are redone for
    // the final one; the offsets stay as reserved.
    for (OwnScaleLayout &scale : layout.ownScales) {
        setOwnScaleMapping(layout, scale);
        const AxisRange range{scale.mapping.minimum, scale.mapping.maximum};
        scale.labels = axisLabels(scaleAxis, AxisDirection::Vertical, range, plot.height(), scaleMetrics);
    }
    for (AxisId id : AllAxes) {
        if (!isAxisShown(chart, id))
            continue;
        const QFontMetricsF fm = metricsFor(chart.axis(id).labelFont(), device);
        // Horizontal labels are made only here, as their strip needed just the font height. Axes
        // not shown keep an empty set.
        layout.labels[static_cast<size_t>(id)] = axisLabels(chart, id, layout.ranges[static_cast<size_t>(id)],
                                                             isHorizontal(id) ? plot.width() : plot.height(), fm);
    }
    return layout;
}

} // namespace zorvan
