#include "chart/seriespainter.h"

#include "chart/reduction.h"

#include <QPaintEngine>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

// Printers and PDF files get reduced at no more than this resolution: finer columns only
// grow the file without showing more.
constexpr double MaxReductionDpi = 150.0;
// Wide pens leave the raster engine's fast path; long polylines are drawn in chunks.
constexpr int WidePenChunk = 16;
// Device rows per rectangle fill on raster devices, below the height (96 rows) from which the
// raster engine splits a fill over its thread pool.
constexpr double MaxRowsPerFill = 64;
struct Frame
{
    QPainter &p;
    const Chart &chart;
    const ChartLayout &layout;
    double unit;
};

bool isVectorOutput(const QPainter &p)
{
    return p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster;
}

// `dense`: the points come from the column reduction; on high-DPI screens such a line is
// drawn one device pixel wide, since its zigzag fills each column's envelope anyway.
void drawPolyline(QPainter &p, const std::vector<QPointF> &points, double width, bool dense = false)
{
    if (points.size() < 2) {
        if (points.size() == 1)
            p.drawPoint(points.front());
        return;
    }
    // What counts is the width on the device: one pixel at a pixel ratio of 2 is two.
    const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
    const double deviceWidth = width * scale;
    const bool raster = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    if (deviceWidth <= 1.0 || !raster) {
        p.drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    if (deviceWidth <= 3.0) {
        // A line of two or three device pixels as that many one-pixel passes, each shifted by
        // a device pixel along the diagonal: one-pixel lines keep the fast path.
        QPen pen = p.pen();
        pen.setWidthF(1.0);
        pen.setCosmetic(true);
        p.save();
        p.setPen(pen);
        const int passes = dense ? 1 : static_cast<int>(std::lround(deviceWidth));
        for (int k = 0; k < passes; ++k) {
            const double shift = (k - (passes - 1) / 2.0) / scale;
            p.save();
            p.translate(shift, shift);
            p.drawPolyline(points.data(), static_cast<int>(points.size()));
            p.restore();
        }
        p.restore();
        return;
    }
    for (size_t i = 0; i + 1 < points.size(); i += WidePenChunk) {
        const size_t n = std::min<size_t>(WidePenChunk + 1, points.size() - i);
        p.drawPolyline(points.data() + i, static_cast<int>(n));
    }
}

// Filled as aliased rectangles, one per run of columns that cover the same pixel rows: a
// long antialiased outline overflows the rasterizer's cell pool and costs many times more,
// while rectangles take the raster engine's fastest path. The antialiased curve edges drawn
// over the band hide its steps.
void drawRibbon(QPainter &p, const RibbonBand &band, const QColor &fill, double columnWidth)
{
    const size_t n = band.x.size();
    if (n == 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Rectangles are only fast without a scaling transform, so on high-DPI images and on paper
    // they are placed in device pixels.
    const QTransform toDevice = p.deviceTransform();
    const bool scaling = toDevice.type() == QTransform::TxScale;
    if (scaling)
        p.setWorldTransform(p.worldTransform() * toDevice.inverted());
    const QTransform map = scaling ? toDevice : QTransform();
    const double half = columnWidth / 2;
    // Values far outside any device (a stray sample of 1e300) are held to a sane range.
    constexpr double Limit = 1e7;
    auto held = [&](double v) { return std::clamp(v, -Limit, Limit); };
    const double rowsPerFill = isVectorOutput(p) ? 4 * Limit : MaxRowsPerFill;
    auto rows = [&](size_t i) {
        return std::make_pair(held(std::floor(map.map(QPointF(0, band.top[i])).y())),
                              held(std::ceil(map.map(QPointF(0, band.bottom[i])).y()) + 1));
    };
    std::vector<QRectF> rects;
    rects.reserve(n);
    size_t runStart = 0;
    auto runRows = rows(0);
    for (size_t i = 1; i <= n; ++i) {
        const auto next = i < n ? rows(i) : std::make_pair(0.0, 0.0);
        if (i < n && next == runRows)
            continue;
        const double left = held(std::floor(map.map(QPointF(band.x[runStart] - half, 0)).x()));
        const double right = held(std::ceil(map.map(QPointF(band.x[i - 1] + half, 0)).x()));
        // Tall rectangles are handed to the raster engine's thread pool, whose wake-ups cost
        // far more than such small fills; bands of a few rows stay on this thread.
        for (double top = runRows.first; top < runRows.second; top += rowsPerFill)
            rects.emplace_back(left, top, right - left, std::min(rowsPerFill, runRows.second - top));
        runStart = i;
        runRows = next;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRects(rects.data(), static_cast<int>(rects.size()));
    p.restore();
}

double columnWidthFor(const QPainter &p)
{
    const QPaintDevice *device = p.device();
    if (!device)
        return 1.0;
    // One column per pixel on screens, also at high DPI: finer columns would double the
    // cost of every frame without showing more peaks. Capped in resolution on paper.
    const double dpi = device->logicalDpiX();
    return dpi > MaxReductionDpi ? dpi / MaxReductionDpi : 1.0;
}

// Moves front-plane points to depth z (in 2D, z is ignored).
std::vector<QPointF> atDepth(const Frame &f, const std::vector<QPointF> &points, double z, bool wholeUnits)
{
    const bool threeD = f.chart.view3D().enabled;
    std::vector<QPointF> out;
    out.reserve(points.size());
    for (const QPointF &pt : points) {
        QPointF q = threeD ? f.layout.project(pt, z) : pt;
        // Whole device units are far finer than paper shows and keep vector output small.
        if (wholeUnits)
            q = QPointF(std::round(q.x()), std::round(q.y()));
        out.push_back(q);
    }
    return out;
}

// Every mark of a series without its line, but only the first in each cell of the plot as
// wide as the mark's radius (a later mark there would hide under it): a scatter of many
// points costs one pass and a bounded number of ellipses.
void drawScatter(const Frame &f, const Series &s, const AxisMapping &xMap, const AxisMapping &yMap,
                 double zFront)
{
    QPainter &p = f.p;
    const QRectF plot = f.layout.plot;
    const double r = s.markSize() * f.unit;
    const double cellSize = std::max(f.unit, r);
    const int columns = std::max(1, int(std::ceil(plot.width() / cellSize)) + 1);
    const int rows = std::max(1, int(std::ceil(plot.height() / cellSize)) + 1);
    std::vector<bool> taken(std::size_t(columns) * std::size_t(rows), false);
    const bool threeD = f.chart.view3D().enabled;
    p.setPen(QPen(s.color().darker(120), f.unit * 0.8));
    for (int i = 0; i < s.count(); ++i) {
        const QPointF at(xMap.toPixel(s.x(i)), yMap.toPixel(s.y(i)));
        if (!plot.contains(at))
            continue;
        const std::size_t cell = std::size_t((at.y() - plot.top()) / cellSize) * std::size_t(columns) +
                                 std::size_t((at.x() - plot.left()) / cellSize);
        if (taken[cell])
            continue;
        taken[cell] = true;
        const QColor c = s.pointColor(i);
        p.setBrush(c.isValid() ? c : s.color());
        p.drawEllipse(threeD ? f.layout.project(at, zFront) : at, r, r);
    }
}

// Each point as a filled bar from 0 to its y (the axis's end when 0 lies outside it).
void drawBars(const Frame &f, const Series &s, const AxisMapping &xMap, const AxisMapping &yMap, double zFront)
{
    QPainter &p = f.p;
    const double base = yMap.toPixel(std::clamp(0.0, std::min(yMap.minimum, yMap.maximum),
                                                 std::max(yMap.minimum, yMap.maximum)));
    const bool threeD = f.chart.view3D().enabled;
    p.setPen(QPen(s.color().darker(130), f.unit * 0.8));
    for (int i = 0; i < s.count(); ++i) {
        const double left = xMap.toPixel(s.x(i) - s.barWidth() / 2);
        const double right = xMap.toPixel(s.x(i) + s.barWidth() / 2);
        if (right < f.layout.plot.left() || left > f.layout.plot.right())
            continue;
        const QColor c = s.pointColor(i);
        p.setBrush(c.isValid() ? c : s.color());
        QRectF bar(QPointF(left, yMap.toPixel(s.y(i))), QPointF(right, base));
        bar = bar.normalized();
        if (threeD)
            bar.moveTopLeft(f.layout.project(bar.topLeft(), zFront));
        p.drawRect(bar);
    }
}

void drawOneSeries(const Frame &f, int index, double zFront, double zBack)
{
    QPainter &p = f.p;
    const Series &s = f.chart.series(index);
    const AxisMapping &xMap = f.layout.mapping(AxisId::Bottom);
    const AxisMapping &yMap = f.layout.verticalMapping(f.chart, index);
    const double columnWidth = columnWidthFor(p);
    const bool vector = isVectorOutput(p);
    const bool threeD = f.chart.view3D().enabled;
    const double width = s.lineWidth() * f.unit;
    if (s.isBars()) {
        drawBars(f, s, xMap, yMap, zFront);
        return;
    }
    if (!s.isLineVisible()) {
        drawScatter(f, s, xMap, yMap, zFront);
        return;
    }
    for (const PolylinePiece &piece : reduceSeries(s, xMap, yMap, columnWidth)) {
        const std::vector<QPointF> frontLine = atDepth(f, piece.points, zFront, vector);
        if (threeD) {
            const std::vector<QPointF> backLine = atDepth(f, piece.points, zBack, vector);
            // The band the curve sweeps between its front and back edges, lighter.
            QColor fill = piece.color;
            fill.setAlpha(70);
            const double ribbonColumn = std::max(columnWidth, 2 * f.unit);
            const QRectF visible = f.layout.plot.united(f.layout.backPlane());
            drawRibbon(p, ribbonBand(frontLine, backLine, ribbonColumn, visible.left() - ribbonColumn,
                                     visible.right() + ribbonColumn),
                       fill, ribbonColumn);
            // A dense curve's band already shows its depth; its back edge would double the cost.
            if (!piece.reduced) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(piece.color.darker(130), f.unit * 0.8));
                drawPolyline(p, backLine, f.unit * 0.8);
            }
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(piece.color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawPolyline(p, frontLine, width, piece.reduced);
    }
    if (s.pointMarks() == PointMarks::Circle) {
        const auto [first, end] = visibleRange(s, xMap.minimum, xMap.maximum);
        if (end - first <= f.layout.plot.width() / 2) {
            const double r = s.markSize() * f.unit;
            p.setPen(QPen(s.color().darker(120), f.unit * 0.8));
            for (int i = first; i < end; ++i) {
                const QColor c = s.pointColor(i).isValid() ? s.pointColor(i) : s.color();
                const QPointF at(xMap.toPixel(s.x(i)), yMap.toPixel(s.y(i)));
                p.setBrush(c);
                p.drawEllipse(threeD ? f.layout.project(at, zFront) : at, r, r);
            }
        }
    }
}

void drawAllSeries(const Frame &f)
{
    std::vector<int> lines;
    for (int i = 0; i < f.chart.seriesCount(); ++i) {
        const Series &s = f.chart.series(i);
        if (s.isActive() && s.kind() == SeriesKind::Line)
            lines.push_back(i);
    }
    if (lines.empty())
        return;
    QPainter &p = f.p;
    p.save();
    const QRectF front = f.layout.plot;
    const QRectF back = f.layout.backPlane();
    // Some room beyond the plot so that points on its edge keep their whole line and mark;
    // whole pixels keep the clip a plain rectangle rather than a coverage mask.
    const double room = 3 * f.unit;
    p.setClipRect(front.united(back).adjusted(-room, -room, room, room).toAlignedRect(), Qt::IntersectClip);
    const double n = static_cast<double>(lines.size());
    // The first series stands at the front; draw from the back forwards.
    for (size_t k = lines.size(); k-- > 0;) {
        drawOneSeries(f, lines[k], static_cast<double>(k) / n, static_cast<double>(k + 1) / n);
    }
    p.restore();
}

} // namespace

void drawLineSeries(QPainter &painter, const Chart &chart, const ChartLayout &layout)
{
    drawAllSeries(Frame{painter, chart, layout, layout.unit});
}

} // namespace zorvan
