#include "chart/piepainter.h"

#include "base/numbers.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zorvan {

PieGeometry pieGeometry(const QRectF &area, const View3D &view, bool roomForMarks)
{
    PieGeometry g;
    QRectF box = area;
    if (roomForMarks)
        box = area.adjusted(area.width() * 0.15, area.height() * 0.15, -area.width() * 0.15,
                            -area.height() * 0.15);
    double squash = 1.0;
    double rimShare = 0.0;
    if (view.enabled) {
        const double tilt = std::clamp(360 - view.elevation, 0, 90) * M_PI / 180.0;
        squash = std::max(0.15, std::cos(tilt));
        rimShare = std::clamp(view.depthPercent, 1, 80) / 100.0 * 0.35 * std::sin(tilt);
    }
    // Width w gives a face of w * squash and a rim of w * rimShare; fit both into the box.
    const double w = std::min(box.width(), box.height() / (squash + rimShare));
    const double h = w * squash;
    g.rim = w * rimShare;
    const double top = box.center().y() - (h + g.rim) / 2;
    g.top = QRectF(box.center().x() - w / 2, top, w, h);
    g.startAngle = view.enabled ? std::fmod(view.rotation, 360.0) : 0.0;
    return g;
}

namespace {

void drawRim(QPainter &painter, const PieGeometry &g, double from, double span, const QColor &color)
{
    // Only the part of the rim on the near (lower) half of the ellipse is visible.
    double a = from, b = from + span;
    auto normal = [](double v) { return std::fmod(std::fmod(v, 360.0) + 360.0, 360.0); };
    for (int turn = -1; turn <= 1; ++turn) {
        const double lo = std::max(a, 180.0 + 360.0 * turn);
        const double hi = std::min(b, 360.0 + 360.0 * turn);
        if (hi <= lo)
            continue;
        const QRectF bottom = g.top.translated(0, g.rim);
        QPainterPath path;
        path.arcMoveTo(g.top, normal(lo));
        path.arcTo(g.top, normal(lo), hi - lo);
        QPointF end = path.currentPosition();
        path.lineTo(end + QPointF(0, g.rim));
        path.arcTo(bottom, normal(hi), -(hi - lo));
        path.closeSubpath();
        painter.setBrush(color.darker(135));
        painter.drawPath(path);
    }
}

} // namespace

QString pieMarkText(const Series &series, double value, double total)
{
    // Worked out in the order the zone panel uses for its shares, so that both
    // show the same rounded figure.
    return formatNumber(value * 100.0 / total, series.percentFormat());
}

void drawPie(QPainter &painter, const QRectF &area, const Series &series, const View3D &view, double unit)
{
    double total = 0;
    for (double v : series.yValues())
        total += v > 0 ? v : 0;
    const PieGeometry g = pieGeometry(area, view, series.areMarksVisible());
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0, 90), unit * 0.8));
    if (!(total > 0)) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(g.top);
        painter.restore();
        return;
    }
    // Slices run clockwise on screen from the start angle, as pies are usually read.
    struct Slice
    {
        double from;
        double span;
        QColor color;
        double value;
    };
    std::vector<Slice> slices;
    double angle = g.startAngle;
    for (int i = 0; i < series.count(); ++i) {
        const double v = series.y(i);
        if (!(v > 0))
            continue;
        const double span = v / total * 360.0;
        const QColor c = series.pointColor(i).isValid() ? series.pointColor(i) : series.color();
        slices.push_back({angle - span, span, c, v});
        angle -= span;
    }
    if (g.rim > 0) {
        for (const Slice &s : slices)
            drawRim(painter, g, s.from, s.span, s.color);
    }
    for (const Slice &s : slices) {
        painter.setBrush(s.color);
        if (s.span >= 359.999)
            painter.drawEllipse(g.top);
        else
            painter.drawPie(g.top, static_cast<int>(std::lround(s.from * 16)), static_cast<int>(std::lround(s.span * 16)));
    }
    if (series.areMarksVisible()) {
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        const QFontMetricsF fm(painter.font(), painter.device());
        for (const Slice &s : slices) {
            const double mid = (s.from + s.span / 2) * M_PI / 180.0;
            const QPointF c = g.top.center();
            const double rx = g.top.width() / 2, ry = g.top.height() / 2;
            const QPointF edge(c.x() + rx * std::cos(mid), c.y() - ry * std::sin(mid));
            const QPointF out(c.x() + (rx + 10 * unit) * std::cos(mid), c.y() - (ry + 10 * unit) * std::sin(mid));
            painter.setPen(QPen(QColor(60, 60, 60), unit));
            painter.drawLine(edge, out);
            const QString text = pieMarkText(series, s.value, total);
            const double w = fm.horizontalAdvance(text) + 6 * unit;
            QRectF box(out.x() - (std::cos(mid) < 0 ? w : 0), out.y() - fm.height() / 2, w, fm.height());
            painter.setBrush(QColor(255, 255, 225));
            painter.drawRect(box);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
    painter.restore();
}

} // namespace zorvan
