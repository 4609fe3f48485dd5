#include "chart/chartrenderer.h"

#include "chart/axislabels.h"
#include "chart/contrast.h"
#include "chart/piepainter.h"
#include "chart/seriespainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {


struct Frame
{
    QPainter &p;
    const Chart &chart;
    const ChartLayout &layout;
    double unit;
};

// Where the gradient and the picture go: the whole chart, or on a high-contrast chart only
// the box of the plot, so that the captions around it stand on the plain panel colour.
QRectF pictureArea(const Frame &f, const QRectF &rect)
{
    if (!f.chart.isHighContrast() || !f.chart.areAxesVisible())
        return rect;
    return f.layout.plot.united(f.layout.backPlane()).intersected(rect);
}

void drawBackground(const Frame &f, const QRectF &whole)
{
    QPainter &p = f.p;
    const Chart &chart = f.chart;
    if (chart.isHighContrast())
        p.fillRect(whole, captionBackground(chart));
    else if (chart.panelColor().alpha() > 0)
        p.fillRect(whole, chart.panelColor());
    const QRectF rect = pictureArea(f, whole);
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
        p.drawRect(whole.adjusted(0.5 * f.unit, 0.5 * f.unit, -0.5 * f.unit, -0.5 * f.unit));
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
    const QPolygonF left({front.topLeft(), back.topLeft(), back.bottomLeft(), front.bottomLeft()});
    const QPolygonF bottom({front.bottomLeft(), back.bottomLeft(), back.bottomRight(), front.bottomRight()});
    // Filled aliased (much cheaper for these long slanted shapes), edged antialiased.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    if (walls.left.visible) {
        p.setBrush(wallBrush(walls.left));
        p.drawPolygon(left);
    }
    if (walls.bottom.visible) {
        p.setBrush(wallBrush(walls.bottom));
        p.drawPolygon(bottom);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    if (walls.left.visible)
        p.drawPolygon(left);
    if (walls.bottom.visible)
        p.drawPolygon(bottom);
}

void drawBands(const Frame &f)
{
    if (f.chart.shadedBands().empty())
        return;
    QPainter &p = f.p;
    const QRectF plot = f.layout.plot;
    const AxisMapping &m = f.layout.mapping(AxisId::Bottom);
    p.save();
    p.setClipRect(plot, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    for (const ShadedBand &band : f.chart.shadedBands()) {
        const double a = m.toPixel(band.from);
        const double b = m.toPixel(band.to);
        p.setBrush(band.color);
        p.drawRect(QRectF(QPointF(std::min(a, b), plot.top()), QPointF(std::max(a, b), plot.bottom())));
    }
    p.restore();
}

// The centre of the device pixel that holds `v`: a one-pixel line drawn there covers one row
// or column instead of spreading half-tone over two.
double onPixel(double v)
{
    return std::floor(v) + 0.5;
}

// The depth at which an axis stands: left and bottom at the front plane, right and top at the
// back plane. Its grid lines lie in the same plane, so each meets its tick and label.
double axisDepth(AxisId id)
{
    return id == AxisId::Right || id == AxisId::Top ? 1.0 : 0.0;
}

void drawGrid(const Frame &f)
{
    QPainter &p = f.p;
    const QRectF front = f.layout.plot;
    for (AxisId id : AllAxes) {
        const Axis &axis = f.chart.axis(id);
        if (!isAxisShown(f.chart, id) || !axis.isGridVisible())
            continue;
        // Solid and faint: dashed pens multiply the size of vector output many times.
        p.setPen(QPen(axis.gridColor(), f.unit));
        const AxisMapping &m = f.layout.mapping(id);
        const double z = axisDepth(id);
        for (double v : f.layout.axisLabels(id).ticks.major) {
            const double px = onPixel(m.toPixel(v));
            const QPointF a = isHorizontal(id) ? QPointF(px, front.bottom()) : QPointF(front.left(), px);
            const QPointF b = isHorizontal(id) ? QPointF(px, front.top()) : QPointF(front.right(), px);
            p.drawLine(f.layout.project(a, z), f.layout.project(b, z));
        }
    }
}

void drawAxis(const Frame &f, AxisId id)
{
    QPainter &p = f.p;
    const Axis &axis = f.chart.axis(id);
    const QRectF front = f.layout.plot;
    const double u = f.unit;
    const double tick = 4 * u;
    const double gap = 3 * u;
    const AxisMapping &m = f.layout.mapping(id);
    const AxisLabels &labels = f.layout.axisLabels(id);
    p.setFont(axis.labelFont());
    const QFontMetricsF fm(axis.labelFont(), p.device());

    // Right and top axes stand at the back plane, left and bottom at the front. `anchor` is
    // where a value meets the axis line; ticks and labels go outwards from it.
    const double z = axisDepth(id);
    auto anchor = [&](double v) {
        const double px = onPixel(m.toPixel(v));
        switch (id) {
        case AxisId::Left: return QPointF(front.left(), px);
        case AxisId::Right: return f.layout.project(QPointF(front.right(), px), z);
        case AxisId::Bottom: return QPointF(px, front.bottom());
        case AxisId::Top: break;
        }
        return f.layout.project(QPointF(px, front.top()), z);
    };
    QPointF outwards;
    switch (id) {
    case AxisId::Left: outwards = QPointF(-1, 0); break;
    case AxisId::Right: outwards = QPointF(1, 0); break;
    case AxisId::Bottom: outwards = QPointF(0, 1); break;
    case AxisId::Top: outwards = QPointF(0, -1); break;
    }
    const AxisMapping &along = m;
    p.setPen(QPen(axis.lineColor(), u));
    p.drawLine(anchor(along.minimum), anchor(along.maximum));
    for (double v : labels.ticks.minor)
        p.drawLine(anchor(v), anchor(v) + outwards * (tick / 2));
    for (double v : labels.ticks.major)
        p.drawLine(anchor(v), anchor(v) + outwards * tick);

    if (axis.areLabelsVisible()) {
        p.setPen(captionColor(f.chart, axis.labelColor()));
        const double h = fm.height();
        double lastEdge = -1e300;
        for (int i = 0; i < labels.texts.size(); ++i) {
            const QPointF at = anchor(labels.ticks.major[static_cast<size_t>(i)]);
            const QString &text = labels.texts[i];
            const double w = fm.horizontalAdvance(text);
            QRectF box;
            switch (id) {
            case AxisId::Left: box = QRectF(at.x() - tick - gap - w, at.y() - h / 2, w, h); break;
            case AxisId::Right: box = QRectF(at.x() + tick + gap, at.y() - h / 2, w, h); break;
            case AxisId::Bottom: box = QRectF(at.x() - w / 2, at.y() + tick + gap / 2, w, h); break;
            case AxisId::Top: box = QRectF(at.x() - w / 2, at.y() - tick - gap / 2 - h, w, h); break;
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
        p.setPen(captionColor(f.chart, axis.labelColor()));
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
            p.drawText(QRectF(front.left(), f.layout.backPlane().top() - tick - 2 * h - gap, front.width(), h),
                       Qt::AlignCenter, axis.title());
            break;
        }
        p.restore();
    }
}

// The guide levels of a shown own scale: dashed lines across the back plane in the series
// colour, clipped to the plot.
void drawOwnScaleGuides(const Frame &f, const OwnScaleLayout &scale)
{
    const std::vector<double> &guides = f.chart.series(scale.seriesIndex).scaleGuides();
    if (guides.empty())
        return;
    QPainter &p = f.p;
    const QRectF front = f.layout.plot;
    p.save();
    p.setClipRect(f.layout.backPlane().united(front), Qt::IntersectClip);
    p.setPen(QPen(f.chart.series(scale.seriesIndex).color(), f.unit, Qt::DashLine));
    for (double level : guides) {
        if (level < scale.mapping.minimum || level > scale.mapping.maximum)
            continue;
        const double y = onPixel(scale.mapping.toPixel(level));
        p.drawLine(f.layout.project(QPointF(front.left(), y), 1), f.layout.project(QPointF(front.right(), y), 1));
    }
    p.restore();
}

// A series' own scale: an axis line beside the right axis with ticks and labels outwards,
// all in the series colour, so that it reads as belonging to its curve.
void drawOwnScale(const Frame &f, const OwnScaleLayout &scale)
{
    QPainter &p = f.p;
    const double u = f.unit;
    const double tick = 4 * u;
    const double gap = 3 * u;
    const QColor color = f.chart.series(scale.seriesIndex).color();
    const QFont font = f.chart.axis(AxisId::Right).labelFont();
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const QRectF front = f.layout.plot;
    auto anchor = [&](double v) {
        return f.layout.project(QPointF(front.right(), scale.mapping.toPixel(v)), 1) +
               QPointF(scale.offset + gap, 0);
    };
    p.setPen(QPen(color, u));
    p.drawLine(anchor(scale.mapping.minimum), anchor(scale.mapping.maximum));
    const double h = fm.height();
    const QColor textColor = captionColor(f.chart, color);
    for (int i = 0; i < scale.labels.texts.size(); ++i) {
        const QPointF at = anchor(scale.labels.ticks.major[static_cast<size_t>(i)]);
        p.setPen(QPen(color, u));
        p.drawLine(at, at + QPointF(tick, 0));
        const QString &text = scale.labels.texts[i];
        p.setPen(textColor);
        p.drawText(QRectF(at.x() + tick + gap, at.y() - h / 2, fm.horizontalAdvance(text), h), Qt::AlignCenter,
                   text);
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
    // On a high-contrast chart the legend's box is opaque, and its text reads on it.
    QColor background = legend.background;
    QColor textColor = legend.textColor;
    if (f.chart.isHighContrast()) {
        const QColor under = captionBackground(f.chart);
        const double share = background.alphaF();
        background = QColor::fromRgbF(float(background.redF() * share + under.redF() * (1 - share)),
                                      float(background.greenF() * share + under.greenF() * (1 - share)),
                                      float(background.blueF() * share + under.blueF() * (1 - share)));
        textColor = readableOn(textColor, background, CaptionContrast);
    }
    p.setBrush(background);
    p.drawRoundedRect(f.layout.legend, 3 * u, 3 * u);
    p.setFont(legend.font);
    for (const LegendEntry &e : f.layout.legendEntries) {
        const double symbol = legend.symbolWidth * u;
        const double cy = e.box.center().y();
        const Series &series = f.chart.series(e.seriesIndex);
        if (series.isLineVisible()) {
            p.setPen(QPen(e.color, 3 * u, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(e.box.left() + 2 * u, cy), QPointF(e.box.left() + symbol - 2 * u, cy));
        } else {
            // A scatter shows its mark.
            const double r = series.markSize() * u;
            p.setPen(QPen(e.color.darker(120), 0.8 * u));
            p.setBrush(e.color);
            p.drawEllipse(QPointF(e.box.left() + symbol / 2, cy), r, r);
        }
        p.setPen(textColor);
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

QColor captionBackground(const Chart &chart)
{
    QColor panel = chart.panelColor();
    if (panel.alpha() == 0)
        return Qt::white;
    panel.setAlpha(255);
    return panel;
}

QColor captionColor(const Chart &chart, const QColor &color)
{
    return chart.isHighContrast() ? readableOn(color, captionBackground(chart), CaptionContrast) : color;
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
        drawBands(frame);
        drawGrid(frame);
        drawLineSeries(painter, chart, layout);
        for (const OwnScaleLayout &scale : layout.ownScales)
            drawOwnScaleGuides(frame, scale);
        for (AxisId id : AllAxes) {
            if (isAxisShown(chart, id))
                drawAxis(frame, id);
        }
        for (const OwnScaleLayout &scale : layout.ownScales)
            drawOwnScale(frame, scale);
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
