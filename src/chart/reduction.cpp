#include "chart/reduction.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

std::pair<int, int> visibleRange(const Series &series, double xMinimum, double xMaximum)
{
    const int n = series.count();
    if (!series.isSortedByX())
        return {0, n};
    const std::vector<double> &xs = series.xValues();
    const int first = static_cast<int>(std::lower_bound(xs.begin(), xs.end(), xMinimum) - xs.begin());
    const int end = static_cast<int>(std::upper_bound(xs.begin(), xs.end(), xMaximum) - xs.begin());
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
    const std::vector<double> &ys = series.yValues();
    constexpr int B = BlockSummary::BlockSize;
    MinMax r{ys[static_cast<size_t>(first)], ys[static_cast<size_t>(first)], true};
    int minIndex = first, maxIndex = first;
    auto scan = [&](int a, int b) {
        for (int i = a; i < b; ++i) {
            const double v = ys[static_cast<size_t>(i)];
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

void appendRaw(const Series &series, int first, int end, const AxisMapping &xMap, const AxisMapping &yMap,
               std::vector<QPointF> &out)
{
    out.reserve(out.size() + static_cast<size_t>(end - first));
    for (int i = first; i < end; ++i)
        out.emplace_back(xMap.toPixel(series.x(i)), yMap.toPixel(series.y(i)));
}

void appendReduced(const Series &series, int first, int end, const AxisMapping &xMap, const AxisMapping &yMap,
                   double columnWidth, std::vector<QPointF> &out)
{
    const std::vector<double> &xs = series.xValues();
    const double origin = xMap.pixelStart;
    int i = first;
    while (i < end) {
        const double px = xMap.toPixel(xs[static_cast<size_t>(i)]);
        const double column = std::floor((px - origin) / columnWidth);
        const double columnEnd = xMap.toValue(origin + (column + 1) * columnWidth);
        int j = static_cast<int>(std::lower_bound(xs.begin() + i + 1, xs.begin() + end, columnEnd) - xs.begin());
        j = std::max(j, i + 1);
        const double cx = origin + (column + 0.5) * columnWidth;
        if (j - i <= 2) {
            appendRaw(series, i, j, xMap, yMap, out);
        } else {
            const MinMax mm = rangeMinMax(series, i, j);
            out.emplace_back(cx, yMap.toPixel(series.y(i)));
            const double a = mm.minimumFirst ? mm.minimum : mm.maximum;
            const double b = mm.minimumFirst ? mm.maximum : mm.minimum;
            out.emplace_back(cx, yMap.toPixel(a));
            out.emplace_back(cx, yMap.toPixel(b));
            out.emplace_back(cx, yMap.toPixel(series.y(j - 1)));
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
        // The segment leading into a run's first point takes that run's colour.
        const int start = a > visibleFirst ? a - 1 : a;
        PolylinePiece piece;
        piece.color = runs[static_cast<size_t>(run)].second.isValid() ? runs[static_cast<size_t>(run)].second
                                                                      : series.color();
        if (reduce && (b - start) > 2 * columns)
            appendReduced(series, start, b, xMap, yMap, columnWidth, piece.points);
        else
            appendRaw(series, start, b, xMap, yMap, piece.points);
        if (!piece.points.empty())
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace zorvan
