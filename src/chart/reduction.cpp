#include "chart/reduction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvan {

std::pair<int, int> visibleRange(const Series &series, double xMinimum, double xMaximum)
{
    const int n = series.count();
    if (!series.isSortedByX())
        return {0, n};
    const int first = series.lowerBoundX(xMinimum);
    const int end = series.upperBoundX(xMaximum);
    return {std::max(0, first - 1), std::min(n, end + 1)};
}

namespace {

struct MinMax
{
    double minimum;
    double maximum;
    bool minimumFirst; // whether the minimum comes before the maximum (known within a scan)
};

// Minimum and maximum of y over [first, end), whole blocks taken from the summary.
MinMax rangeMinMax(const Series &series, int first, int end)
{
    constexpr int B = BlockSummary::BlockSize;
    MinMax r{series.y(first), series.y(first), true};
    int minIndex = first, maxIndex = first;
    auto scan = [&](int a, int b) {
        for (int i = a; i < b; ++i) {
            const double v = series.y(i);
            if (v < r.minimum) {
                r.minimum = v;
                minIndex = i;
            }
            if (v > r.maximum) {
                r.maximum = v;
                maxIndex = i;
            }
        }
    };
    const int firstFullBlock = (first + B - 1) / B;
    const int endFullBlock = end / B;
    if (endFullBlock - firstFullBlock < 1) {
        scan(first, end);
    } else {
        const BlockSummary &summary = series.blockSummary();
        scan(first, firstFullBlock * B);
        for (int b = firstFullBlock; b < endFullBlock; ++b) {
            const double lo = summary.minimum[static_cast<size_t>(b)];
            const double hi = summary.maximum[static_cast<size_t>(b)];
            if (lo < r.minimum) {
                r.minimum = lo;
                minIndex = b * B;
            }
            if (hi > r.maximum) {
                r.maximum = hi;
                maxIndex = b * B;
            }
        }
        scan(endFullBlock * B, end);
    }
    r.minimumFirst = minIndex <= maxIndex;
    return r;
}

// Points that map to no real pixel (NaN or infinite values) are left out.
void push(std::vector<QPointF> &out, double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y))
        out.emplace_back(x, y);
}

void appendRaw(const Series &series, int first, int end, const AxisMapping &xMap, const AxisMapping &yMap,
               std::vector<QPointF> &out)
{
    out.reserve(out.size() + static_cast<size_t>(end - first));
    for (int i = first; i < end; ++i)
        push(out, xMap.toPixel(series.x(i)), yMap.toPixel(series.y(i)));
}

void appendReduced(const Series &series, int first, int end, const AxisMapping &xMap, const AxisMapping &yMap,
                   double columnWidth, std::vector<QPointF> &out)
{
    const double origin = xMap.pixelStart;
    int i = first;
    while (i < end) {
        const double px = xMap.toPixel(series.x(i));
        const double column = std::floor((px - origin) / columnWidth);
        const double columnEnd = xMap.toValue(origin + (column + 1) * columnWidth);
        // Galloping search: the column's end is near, so widen the step before bisecting.
        int low = i + 1, step = 1;
        while (low + step < end && series.x(low + step) < columnEnd) {
            low += step;
            step *= 2;
        }
        const int high = std::min(end, low + step + 1);
        int j = series.lowerBoundX(columnEnd, std::min(low, high), high);
        j = std::max(j, i + 1);
        // In wide columns, end on a block boundary: the next column then starts on one and its
        // minimum and maximum come from the summary alone. The points moved over are at most
        // a quarter of the column's.
        constexpr int B = BlockSummary::BlockSize;
        if (j - i > 4 * B)
            j = std::min(end, (j + B - 1) / B * B);
        const double cx = origin + (column + 0.5) * columnWidth;
        if (j - i <= 2) {
            appendRaw(series, i, j, xMap, yMap, out);
        } else {
            const MinMax mm = rangeMinMax(series, i, j);
            push(out, cx, yMap.toPixel(series.y(i)));
            const double a = mm.minimumFirst ? mm.minimum : mm.maximum;
            const double b = mm.minimumFirst ? mm.maximum : mm.minimum;
            push(out, cx, yMap.toPixel(a));
            push(out, cx, yMap.toPixel(b));
            push(out, cx, yMap.toPixel(series.y(j - 1)));
        }
        i = j;
    }
}

} // namespace

std::vector<PolylinePiece> reduceSeries(const Series &series, const AxisMapping &xMap, const AxisMapping &yMap,
                                        double columnWidth)
{
    std::vector<PolylinePiece> pieces;
    if (series.isEmpty())
        return pieces;
    const double xLow = std::min(xMap.minimum, xMap.maximum);
    const double xHigh = std::max(xMap.minimum, xMap.maximum);
    const auto [visibleFirst, visibleEnd] = visibleRange(series, xLow, xHigh);
    if (visibleFirst >= visibleEnd)
        return pieces;
    const double width = std::abs(xMap.pixelEnd - xMap.pixelStart);
    const double columns = std::max(1.0, width / std::max(columnWidth, 1e-9));
    const bool reduce = series.isSortedByX() && xMap.valuePerPixel() > 0;

    const auto &runs = series.colorRuns();
    const auto &breaks = series.lineBreaks();
    // Runs are ascending; skip straight to the first one that reaches the visible range.
    auto firstRun = std::upper_bound(runs.begin(), runs.end(), visibleFirst,
                                     [](int i, const std::pair<int, QColor> &run) { return i < run.first; });
    int run = std::max(0, static_cast<int>(firstRun - runs.begin()) - 1);
    for (; run < static_cast<int>(runs.size()); ++run) {
        auto [a, b] = series.runRange(run);
        if (a >= visibleEnd)
            break;
        a = std::max(a, visibleFirst);
        b = std::min(b, visibleEnd);
        if (a >= b)
            continue;
        // A run is drawn in pieces between the breaks of its line.
        for (int from = a; from < b;) {
            const auto nextBreak = std::upper_bound(breaks.begin(), breaks.end(), from);
            const int to = nextBreak != breaks.end() && *nextBreak < b ? *nextBreak : b;
            const bool broken = std::binary_search(breaks.begin(), breaks.end(), from);
            // The segment leading into a run's first point takes that run's colour.
            const int start = from > visibleFirst && !broken ? from - 1 : from;
            PolylinePiece piece;
            piece.color = runs[static_cast<size_t>(run)].second.isValid() ? runs[static_cast<size_t>(run)].second
                                                                          : series.color();
            piece.reduced = reduce && (to - start) > 2 * columns;
            if (piece.reduced)
                appendReduced(series, start, to, xMap, yMap, columnWidth, piece.points);
            else
                appendRaw(series, start, to, xMap, yMap, piece.points);
            if (!piece.points.empty())
                pieces.push_back(std::move(piece));
            from = to;
        }
    }
    return pieces;
}

RibbonBand ribbonBand(const std::vector<QPointF> &front, const std::vector<QPointF> &back, double columnWidth,
                      double visibleLeft, double visibleRight)
{
    RibbonBand outline;
    if (front.empty() || front.size() != back.size() || !(columnWidth > 0))
        return outline;
    double left = front.front().x(), right = left;
    for (const std::vector<QPointF> *line : {&front, &back}) {
        for (const QPointF &pt : *line) {
            left = std::min(left, pt.x());
            right = std::max(right, pt.x());
        }
    }
    left = std::max(left, visibleLeft);
    right = std::min(right, visibleRight);
    if (!(left <= right))
        return outline;
    const double origin = std::floor(left / columnWidth) * columnWidth;
    constexpr double MaxColumns = 1 << 16;
    const double span = (right - origin) / columnWidth;
    if (!(span < MaxColumns))
        return outline;
    const size_t columns = static_cast<size_t>(span) + 2;
    std::vector<double> top(columns, std::numeric_limits<double>::infinity());
    std::vector<double> bottom(columns, -std::numeric_limits<double>::infinity());
    auto columnOf = [&](double x) {
        return std::min(columns - 1, static_cast<size_t>(std::max(0.0, (x - origin) / columnWidth)));
    };
    auto cover = [&](size_t c, double y) {
        top[c] = std::min(top[c], y);
        bottom[c] = std::max(bottom[c], y);
    };
    // A segment covers every column it crosses, at the height it has there.
    auto segment = [&](QPointF a, QPointF b) {
        if (a.x() > b.x())
            std::swap(a, b);
        if (b.x() < left || a.x() > right)
            return;
        // The part of the segment inside the computed columns.
        auto at = [&](double x) {
            return b.x() == a.x() ? a.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
        };
        if (a.x() < left)
            a = QPointF(left, at(left));
        if (b.x() > right)
            b = QPointF(right, at(right));
        const size_t ca = columnOf(a.x()), cb = columnOf(b.x());
        cover(ca, a.y());
        cover(cb, b.y());
        const double dx = b.x() - a.x();
        for (size_t c = ca + 1; c < cb; ++c) {
            const double x = origin + (static_cast<double>(c) + 0.5) * columnWidth;
            cover(c, a.y() + (b.y() - a.y()) * (x - a.x()) / dx);
        }
    };
    for (size_t i = 0; i < front.size(); ++i) {
        segment(front[i], back[i]); // the edge joining front and back at every point
        if (i + 1 < front.size()) {
            segment(front[i], front[i + 1]);
            segment(back[i], back[i + 1]);
        }
    }
    for (size_t c = 0; c < columns; ++c) {
        if (top[c] <= bottom[c]) {
            outline.x.push_back(origin + (static_cast<double>(c) + 0.5) * columnWidth);
            outline.top.push_back(top[c]);
            outline.bottom.push_back(bottom[c]);
        }
    }
    return outline;
}

} // namespace zorvan
