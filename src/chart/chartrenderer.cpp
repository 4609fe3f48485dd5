#include "chart/chartrenderer.h"

#include "chart/axislabels.h"
#include "chart/piepainter.h"
#include "chart/reduction.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

// Printers and PDF files get reduced at no more than this resolution: finer columns only
// grow the file without showing more.
constexpr double MaxReductionDpi = 150.0;
// Wide pens leave the raster engine's fast path; long polylines are drawn in chunks.
constexpr int WidePenChunk = 16;

struct Frame
{
    QPainter &p;
    const Chart &chart;
    const ChartLayout &layout;
    double unit;
};

void drawBackground(const Frame &f, const QRectF &rect)
{
    QPainter &p = f.p;
    const Chart &chart = f.chart;
    if (chart.panelColor().alpha() > 0)
        p.fillRect(rect, chart.panelColor());
    if (chart.gradient().visible) {
        QLinearGradient g(rect.bottomLeft(), rect.topLeft());
        g.setColorAt(0, chart.gradient().start);
        g.setColorAt(1, chart.gradient().end);
        p.fillRect(rect, g);
    }
    const BackgroundPicture &picture = chart.background();
    if (!picture.image.isNull()) {
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
        const QSizeF own = QSizeF(picture.image.size()) / picture.image.devicePixelRatio() * f.unit;
        switch (picture.placement) {
        case PicturePlacement::Center:
            p.drawImage(QRectF(rect.center() - QPointF(own.width() / 2, own.height() / 2), own), picture.image);
            break;
        case PicturePlacement::Stretch:
            p.drawImage(rect, picture.image);
            break;
        case PicturePlacement::Tile:
            for (double y = rect.top(); y < rect.bottom(); y += own.height())
                for (double x = rect.left(); x < rect.right(); x += own.width())
                    p.drawImage(QRectF(QPointF(x, y), own), picture.image);
            break;
        }
        p.restore();
    }
    if (chart.isFrameVisible()) {
        p.setPen(QPen(QColor(128, 128, 128), f.unit));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(0.5 * f.unit, 0.5 * f.unit, -0.5 * f.unit, -0.5 * f.unit));
    }
}

QBrush wallBrush(const Wall &wall)
{
    // A transparent wall keeps only a faint tint so that the background shows through.
    QColor c = wall.color;
    c.setAlpha(wall.transparent ? 40 : 255);
    return c;
}

void drawWalls(const Frame &f)
{
    QPainter &p = f.p;
    const QRectF front = f.layout.plot;
    const QRectF back = f.layout.backPlane();
    const Walls &walls = f.chart.walls();
    const QPen edge(QColor(100, 100, 100, 160), f.unit);
    p.setPen(edge);
    if (walls.back.visible) {
        p.setBrush(walls.back.transparent ? QBrush(Qt::NoBrush) : wallBrush(walls.back));
        p.drawRect(back);
    }
    if (!f.chart.view3D().enabled)
        return;
    if (walls.left.visible) {
        p.setBrush(wallBrush(walls.left));
        p.drawPolygon(QPolygonF({front.topLeft(), back.topLeft(), back.bottomLeft(), front.bottomLeft()}));
    }
    if (walls.bottom.visible) {
        p.setBrush(wallBrush(walls.bottom));
        p.drawPolygon(
            QPolygonF({front.bottomLeft(), back.bottomLeft(), back.bottomRight(), front.bottomRight()}));
    }
}

AxisLabels labelsFor(const Frame &f, AxisId id)
{
    const Axis &axis = f.chart.axis(id);
    const QFontMetricsF fm(axis.labelFont(), f.p.device());
    const double length = isHorizontal(id) ? f.layout.plot.width() : f.layout.plot.height();
    return axisLabels(f.chart, id, f.layout.ranges[static_cast<size_t>(id)], length, fm);
}

void drawGrid(const Frame &f)
{
    QPainter &p = f.p;
    const QRectF front = f.layout.plot;
    const QPointF d = f.layout.depth;
    const QRectF back = f.layout.backPlane();
    const bool threeD = f.chart.view3D().enabled;
    for (AxisId id : AllAxes) {
        const Axis &axis = f.chart.axis(id);
        if (!isAxisShown(f.chart, id) || !axis.isGridVisible())
            continue;
        // Solid and faint: dashed pens multiply the size of vector output many times.
        p.setPen(QPen(axis.gridColor(), f.unit));
        const AxisMapping &m = f.layout.mapping(id);
        for (double v : labelsFor(f, id).ticks.major) {
            const double px = m.toPixel(v);
            if (isHorizontal(id)) {
                p.drawLine(QPointF(px + d.x(), back.top()), QPointF(px + d.x(), back.bottom()));
                if (threeD)
                    p.drawLine(QPointF(px, front.bottom()), QPointF(px + d.x(), back.bottom()));
            } else {
                p.drawLine(QPointF(back.left(), px + d.y()), QPointF(back.right(), px + d.y()));
                if (threeD)
                    p.drawLine(QPointF(front.left(), px), QPointF(back.left(), px + d.y()));
            }
        }
    }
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
    auto rows = [&](size_t i) {
        return std::make_pair(std::floor(map.map(QPointF(0, band.top[i])).y()),
                              std::ceil(map.map(QPointF(0, band.bottom[i])).y()) + 1);
    };
    size_t runStart = 0;
    auto runRows = rows(0);
    for (size_t i = 1; i <= n; ++i) {
        const auto next = i < n ? rows(i) : std::make_pair(0.0, 0.0);
        if (i < n && next == runRows)
            continue;
        const double left = std::floor(map.map(QPointF(band.x[runStart] - half, 0)).x());
        const double right = std::ceil(map.map(QPointF(band.x[i - 1] + half, 0)).x());
        p.fillRect(QRect(int(left), int(runRows.first), int(right - left), int(runRows.second - runRows.first)), fill);
        runStart = i;
        runRows = next;
    }
    p.restore();
}

bool isVectorOutput(const QPainter &p)
{
    return p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster;
}

double columnWidthFor(const QPainter &p)
{
    const QPaintDevice *device = p.device();
    if (!device)
        return 1.0;
    // One column per device pixel on screens (crisp at high DPI), capped on paper.
    const double dpr = device->devicePixelRatioF();
    const double dpi = device->logicalDpiX();
    const double cap = dpi > MaxReductionDpi ? dpi / MaxReductionDpi : 1.0;
    return cap / std::max(1.0, dpr);
}

void shiftPoints(std::vector<QPointF> &points, const QPointF &offset, bool wholeUnits)
{
    for (QPointF &pt : points) {
        pt += offset;
        // Whole device units are far finer than paper shows and keep vector output small.
        if (wholeUnits)
            pt = QPointF(std::round(pt.x()), std::round(pt.y()));
    }
}

void drawLineSeries(const Frame &f, const Series &s, double zFront, double zBack)
{
    QPainter &p = f.p;
    const AxisMapping &xMap = f.layout.mapping(AxisId::Bottom);
    const AxisMapping &yMap =
        f.layout.mapping(s.verticalAxis() == VerticalAxis::Left ? AxisId::Left : AxisId::Right);
    const double columnWidth = columnWidthFor(p);
    const bool vector = isVectorOutput(p);
    const bool threeD = f.chart.view3D().enabled;
    const QPointF frontOffset = threeD ? f.layout.depth * zFront : QPointF();
    const QPointF backOffset = threeD ? f.layout.depth * zBack : QPointF();
    const double width = s.lineWidth() * f.unit;
    for (PolylinePiece &piece : reduceSeries(s, xMap, yMap, columnWidth)) {
        if (threeD) {
            std::vector<QPointF> backLine;
            if (!piece.reduced) {
                backLine = piece.points;
                shiftPoints(backLine, backOffset, vector);
            }
            shiftPoints(piece.points, frontOffset, vector);
            // The band the curve sweeps between its front and back edges, lighter.
            QColor fill = piece.color;
            fill.setAlpha(70);
            const double ribbonColumn = std::max(columnWidth, 2 * f.unit);
            drawRibbon(p, ribbonBand(piece.points, backOffset - frontOffset, ribbonColumn), fill, ribbonColumn);
            // A dense curve's band already shows its depth; its back edge would double the cost.
            if (!piece.reduced) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(piece.color.darker(130), f.unit * 0.8));
                drawPolyline(p, backLine, f.unit * 0.8);
            }
        } else if (vector) {
            shiftPoints(piece.points, QPointF(), true);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(piece.color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawPolyline(p, piece.points, width, piece.reduced);
    }
    if (s.pointMarks() == PointMarks::Circle) {
        const auto [first, end] = visibleRange(s, xMap.minimum, xMap.maximum);
        if (end - first <= f.layout.plot.width() / 2) {
            const double r = s.markSize() * f.unit;
            const QPointF offset = threeD ? f.layout.depth * zFront : QPointF();
            p.setPen(QPen(s.color().darker(120), f.unit * 0.8));
            for (int i = first; i < end; ++i) {
                const QColor c = s.pointColor(i).isValid() ? s.pointColor(i) : s.color();
                p.setBrush(c);
                p.drawEllipse(QPointF(xMap.toPixel(s.x(i)), yMap.toPixel(s.y(i))) + offset, r, r);
            }
        }
    }
}

void drawSeries(const Frame &f)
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
        const Series &s = f.chart.series(lines[k]);
        drawLineSeries(f, s, static_cast<double>(k) / n, static_cast<double>(k + 1) / n);
    }
    p.restore();
}

void drawAxis(const Frame &f, AxisId id)
{
    QPainter &p = f.p;
    const Axis &axis = f.chart.axis(id);
    const QRectF front = f.layout.plot;
    const QPointF d = f.layout.depth;
    const double u = f.unit;
    const double tick = 4 * u;
    const double gap = 3 * u;
    const AxisMapping &m = f.layout.mapping(id);
    const AxisLabels labels = labelsFor(f, id);
    p.setFont(axis.labelFont());
    const QFontMetricsF fm(axis.labelFont(), p.device());

    // Right and top axes stand at the back plane, left and bottom at the front.
    QLineF line;
    QPointF shift;
    switch (id) {
    case AxisId::Left: line = QLineF(front.bottomLeft(), front.topLeft()); break;
    case AxisId::Bottom: line = QLineF(front.bottomLeft(), front.bottomRight()); break;
    case AxisId::Right: shift = d; line = QLineF(front.bottomRight() + d, front.topRight() + d); break;
    case AxisId::Top: shift = d; line = QLineF(front.topLeft() + d, front.topRight() + d); break;
    }
    p.setPen(QPen(axis.lineColor(), u));
    p.drawLine(line);

    auto tickLine = [&](double v, double length) {
        const double px = m.toPixel(v);
        switch (id) {
        case AxisId::Left: p.drawLine(QPointF(front.left() - length, px), QPointF(front.left(), px)); break;
        case AxisId::Right:
            p.drawLine(QPointF(line.x1(), px + shift.y()), QPointF(line.x1() + length, px + shift.y()));
            break;
        case AxisId::Bottom: p.drawLine(QPointF(px, front.bottom()), QPointF(px, front.bottom() + length)); break;
        case AxisId::Top:
            p.drawLine(QPointF(px + shift.x(), line.y1() - length), QPointF(px + shift.x(), line.y1()));
            break;
        }
    };
    for (double v : labels.ticks.minor)
        tickLine(v, tick / 2);
    for (double v : labels.ticks.major)
        tickLine(v, tick);

    if (axis.areLabelsVisible()) {
        p.setPen(axis.labelColor());
        const double h = fm.height();
        double lastEdge = -1e300;
        for (int i = 0; i < labels.texts.size(); ++i) {
            const double px = m.toPixel(labels.ticks.major[static_cast<size_t>(i)]);
            const QString &text = labels.texts[i];
            const double w = fm.horizontalAdvance(text);
            QRectF box;
            switch (id) {
            case AxisId::Left: box = QRectF(front.left() - tick - gap - w, px - h / 2, w, h); break;
            case AxisId::Right: box = QRectF(line.x1() + tick + gap, px + shift.y() - h / 2, w, h); break;
            case AxisId::Bottom: box = QRectF(px - w / 2, front.bottom() + tick + gap / 2, w, h); break;
            case AxisId::Top: box = QRectF(px + shift.x() - w / 2, line.y1() - tick - gap / 2 - h, w, h); break;
            }
            // Skip a horizontal label that would run into the one before it.
            if (isHorizontal(id)) {
                if (box.left() < lastEdge)
                    continue;
                lastEdge = box.right() + gap;
            }
            p.drawText(box, Qt::AlignCenter, text);
        }
    }
    if (!axis.title().isEmpty()) {
        p.setPen(axis.labelColor());
        const double h = fm.height();
        p.save();
        switch (id) {
        case AxisId::Left:
        case AxisId::Right: {
            const double x = id == AxisId::Left ? f.layout.outer.left() + h / 2 : f.layout.outer.right() - h / 2;
            p.translate(x, front.center().y());
            p.rotate(-90);
            p.drawText(QRectF(-front.height() / 2, -h / 2, front.height(), h), Qt::AlignCenter, axis.title());
            break;
        }
        case AxisId::Bottom:
            p.drawText(QRectF(front.left(), f.layout.outer.bottom() - h, front.width(), h), Qt::AlignCenter,
                       axis.title());
            break;
        case AxisId::Top:
            p.drawText(QRectF(front.left(), front.top() + d.y() - tick - 2 * h - gap, front.width(), h),
                       Qt::AlignCenter, axis.title());
            break;
        }
        p.restore();
    }
}

void drawLegend(const Frame &f)
{
    const Legend &legend = f.chart.legend();
    if (f.layout.legendEntries.empty())
        return;
    QPainter &p = f.p;
    const double u = f.unit;
    p.setPen(legend.frameVisible ? QPen(legend.frameColor, u) : QPen(Qt::NoPen));
    p.setBrush(legend.background);
    p.drawRoundedRect(f.layout.legend, 3 * u, 3 * u);
    p.setFont(legend.font);
    for (const LegendEntry &e : f.layout.legendEntries) {
        const double symbol = legend.symbolWidth * u;
        const double cy = e.box.center().y();
        p.setPen(QPen(e.color, 3 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(e.box.left() + 2 * u, cy), QPointF(e.box.left() + symbol - 2 * u, cy));
        p.setPen(legend.textColor);
        p.drawText(QRectF(e.box.left() + symbol + 4 * u, e.box.top(), e.box.width() - symbol - 4 * u,
                          e.box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, e.title);
    }
}

void paintInDeviceUnits(QPainter &painter, const QRectF &rect, const Chart &chart);

} // namespace

void paint(QPainter &painter, const QRectF &rect, const Chart &chart)
{
    if (!rect.isValid())
        return;
    painter.save();
    // Callers may work in their own units (a report in millimetres); the chart is laid out in
    // device units so that fonts, line widths and the reduction match the device.
    QRectF target = rect;
    const QTransform world = painter.worldTransform();
    if (!world.isIdentity() && world.type() <= QTransform::TxScale) {
        target = world.mapRect(rect);
        painter.setWorldTransform(QTransform());
    }
    paintInDeviceUnits(painter, target, chart);
    painter.restore();
}

QRectF insideMargins(const QRectF &page, double percent)
{
    const double dx = page.width() * percent / 100;
    const double dy = page.height() * percent / 100;
    return page.adjusted(dx, dy, -dx, -dy);
}

namespace {

void paintInDeviceUnits(QPainter &painter, const QRectF &rect, const Chart &chart)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setClipRect(rect, Qt::IntersectClip);
    const ChartLayout layout = computeLayout(chart, rect, painter.device());
    const Frame frame{painter, chart, layout, layout.unit};
    drawBackground(frame, rect);
    if (chart.areAxesVisible()) {
        drawWalls(frame);
        drawGrid(frame);
        drawSeries(frame);
        for (AxisId id : AllAxes) {
            if (isAxisShown(chart, id))
                drawAxis(frame, id);
        }
    }
    for (const Series &s : chart.allSeries()) {
        if (s.isActive() && s.kind() == SeriesKind::Pie)
            drawPie(painter, layout.plot, s, chart.view3D(), layout.unit);
    }
    drawLegend(frame);
    painter.restore();
}

} // namespace

QImage renderImage(const Chart &chart, const QSize &size, qreal devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
    painter.end();
    return image;
}

} // namespace zorvan
