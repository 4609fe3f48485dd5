#pragma once

// Turns the visible part of a line series into the polyline to draw, in device coordinates.
// When the visible points outnumber the pixel columns, each column is reduced to the value
// entering it, its minimum, its maximum and the value leaving it, so every peak survives
// while the cost follows the number of columns (block summaries skip whole blocks). The
// visible range is found by binary search on sorted x values.

#include "chart/chartlayout.h"
#include "chart/chartmodel.h"

#include <QColor>
#include <QPointF>

#include <vector>

namespace zorvan {

struct PolylinePiece
{
    QColor color;
    std::vector<QPointF> points;
    bool reduced = false; // several points per column: the line already fills its envelope
};

// Visible index range [first, end) of a series for an x range, with one point beyond each
// side so that lines run out of the plot. Unsorted series give their whole range.
std::pair<int, int> visibleRange(const Series &series, double xMinimum, double xMaximum);

// One piece per colour run that reaches into the visible range, and one more at each break
// of the line (Series::breakLine) within it. `columnWidth` is the width of
// one pixel column in the mapping's units (1 for screen pixels).
std::vector<PolylinePiece> reduceSeries(const Series &series, const AxisMapping &xMap,
                                        const AxisMapping &yMap, double columnWidth);

// The band a polyline sweeps on its way from its front to its back position (the ribbon of
// a 3D curve; `back` holds the same points further back): per covered column, left to right,
// its centre x with the highest and lowest covered y. Cost follows the points plus the
// columns covered.
struct RibbonBand
{
    std::vector<double> x;
    std::vector<double> top;
    std::vector<double> bottom;
};
// Only columns between `visibleLeft` and `visibleRight` are computed, so that lines running
// far out of a zoomed plot cost nothing there.
RibbonBand ribbonBand(const std::vector<QPointF> &front, const std::vector<QPointF> &back, double columnWidth,
                      double visibleLeft = -1e7, double visibleRight = 1e7);

} // namespace zorvan
