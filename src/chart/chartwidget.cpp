#include "chart/chartwidget.h"

#include "chart/chartlayout.h"
#include "chart/chartrenderer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zorvan {

namespace {

// A rubber band must be wider and higher than this to act.
constexpr int MinimumBandSize = 16;
// One wheel notch narrows every span to this share; the other way widens it by its inverse.
constexpr double WheelStepFactor = 0.8;
constexpr double WheelNotch = 120.0; // angle delta of one notch, in eighths of a degree
// An arrow key moves the view by this share of the plot rectangle.
constexpr int ArrowStepDivisor = 10;

// A chart as assistive technology sees it: a chart, not an anonymous pane; its name and
// description are the widget's accessible ones.
class ChartAccessible : public QAccessibleWidget
{
  public:
    explicit ChartAccessible(QWidget *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
};

QAccessibleInterface *chartAccessible(const QString &, QObject *object)
{
    auto *chart = qobject_cast<ChartWidget *>(object);
    return chart ? new ChartAccessible(chart) : nullptr;
}

} // namespace

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    // Before the first chart can be asked for its interface.
    static const bool accessibilityInstalled = (QAccessible::installFactory(chartAccessible), true);
    Q_UNUSED(accessibilityInstalled);
    setMouseTracking(true);
    // paintEvent covers every pixel itself, which spares the toolkit clearing it first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    updateFocusPolicy();
}

void ChartWidget::setZoomEnabled(bool enabled)
{
    m_zoomEnabled = enabled;
    updateFocusPolicy();
}

void ChartWidget::setPanEnabled(bool enabled)
{
    m_panEnabled = enabled;
    updateFocusPolicy();
}

// Only a chart that reacts to keys is a stop of the Tab chain.
void ChartWidget::updateFocusPolicy()
{
    setFocusPolicy(m_zoomEnabled || m_panEnabled ? Qt::StrongFocus : Qt::NoFocus);
}

Chart &ChartWidget::chart()
{
    update();
    return m_chart;
}

void ChartWidget::setNotice(const QString &text)
{
    m_notice = text;
    update();
}

void ChartWidget::setChart(const Chart &chart)
{
    m_chart = chart;
    update();
}

bool ChartWidget::setAxisMinimum(AxisId id, double value)
{
    const bool accepted = m_chart.setAxisMinimum(id, value);
    if (accepted)
        update();
    return accepted;
}

bool ChartWidget::setAxisMaximum(AxisId id, double value)
{
    const bool accepted = m_chart.setAxisMaximum(id, value);
    if (accepted)
        update();
    return accepted;
}

void ChartWidget::setAxisAutomatic(AxisId id, bool automatic)
{
    m_chart.setAxisAutomatic(id, automatic);
    update();
}

void ChartWidget::setAxisGridVisible(AxisId id, bool visible)
{
    m_chart.axis(id).setGridVisible(visible);
    update();
}

void ChartWidget::setAxisLabelColor(AxisId id, const QColor &color)
{
    m_chart.axis(id).setLabelColor(color);
    update();
}

QRect ChartWidget::plotRect() const
{
    return computeLayout(m_chart, QRectF(rect()), this).plot.toRect();
}

void ChartWidget::setView3D(bool enabled)
{
    m_chart.view3D().enabled = enabled;
    update();
}

void ChartWidget::setDepthPercent(int percent)
{
    m_chart.setDepthPercent(percent);
    update();
}

void ChartWidget::setOrthogonal(bool orthogonal)
{
    m_chart.view3D().orthogonal = orthogonal;
    update();
}

void ChartWidget::setGradient(bool visible, const QColor &start, const QColor &end)
{
    m_chart.gradient() = Gradient{visible, start, end};
    update();
}

void ChartWidget::setBackgroundImage(const QImage &image)
{
    m_chart.background().image = image;
    update();
}

void ChartWidget::setBackgroundPlacement(PicturePlacement placement)
{
    m_chart.background().placement = placement;
    update();
}

void ChartWidget::undoZoom()
{
    m_history.undo(m_chart);
    emit undoZoomed();
    update();
}

void ChartWidget::undoZoomStep()
{
    m_history.undoStep(m_chart);
    emit undoZoomed();
    update();
}

void ChartWidget::zoomAround(const QPointF &position, double factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    const ChartLayout layout = computeLayout(m_chart, QRectF(rect()), this);
    m_history.recordStep(m_chart);
    for (AxisId id : AllAxes) {
        const AxisRange r = m_chart.range(id);
        if (!(r.maximum > r.minimum))
            continue; // an unused axis has no value under the pointer
        const double anchor = layout.mapping(id).toValue(isHorizontal(id) ? position.x() : position.y());
        const double a = anchor - (anchor - r.minimum) * factor;
        const double b = anchor + (r.maximum - anchor) * factor;
        m_chart.setAxisRange(id, std::min(a, b), std::max(a, b));
    }
    emit zoomed();
    update();
}

void ChartWidget::zoomPercent(double percent)
{
    const std::array<AxisRange, 4> ranges = m_chart.percentZoomRanges(percent);
    m_history.recordStep(m_chart);
    for (AxisId id : AllAxes) {
        const AxisRange &r = ranges[static_cast<size_t>(id)];
        m_chart.setAxisRange(id, std::min(r.minimum, r.maximum), std::max(r.minimum, r.maximum));
    }
    emit zoomed();
    update();
}

QImage ChartWidget::toImage() const
{
    // Opaque, as a screen shows it, so that it can be saved in any bitmap format.
    return renderImage(m_chart, size(), 1.0).convertToFormat(QImage::Format_RGB32);
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A chart without an opaque panel or gradient (the pies) shows the window behind it.
    const bool opaque = m_chart.panelColor().alpha() == 255 ||
                        (m_chart.gradient().visible && m_chart.gradient().start.alpha() == 255 &&
                         m_chart.gradient().end.alpha() == 255);
    if (!opaque)
        painter.fillRect(rect(), palette().window());
    paint(painter, QRectF(rect()), m_chart);
    if (!m_notice.isEmpty()) {
        QFont font = this->font();
        font.setPointSizeF(font.pointSizeF() * 1.6);
        font.setBold(true);
        painter.setFont(font);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        if (m_chart.isHighContrast()) {
            // On a plate of the caption background, not over the gradient.
            const QRect text = painter.fontMetrics().boundingRect(plotRect(), flags, m_notice);
            painter.fillRect(text.adjusted(-6, -3, 6, 3), captionBackground(m_chart));
        }
        painter.setPen(captionColor(m_chart, QColor(192, 0, 0)));
        painter.drawText(plotRect(), flags, m_notice);
    }
    if (m_rubberBand) {
        const QRect band = QRect(m_bandStart, m_bandEnd).normalized();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(30, 30, 30), 1, Qt::DashLine));
        painter.setBrush(QColor(255, 255, 255, 60));
        painter.drawRect(band);
    }
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ChartWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), pos);
    if (event->button() == Qt::LeftButton && m_zoomEnabled) {
        m_rubberBand = true;
        m_bandStart = m_bandEnd = pos;
    } else if (event->button() == Qt::RightButton && m_panEnabled && plotRect().contains(pos)) {
        m_panning = true;
        m_panLast = pos;
    }
}

void ChartWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), pos);
    if (m_rubberBand) {
        m_bandEnd = pos;
        update();
    }
    if (m_panning) {
        if (!plotRect().contains(pos)) {
            m_panning = false;
            return;
        }
        const QPoint delta = pos - m_panLast;
        m_panLast = pos;
        if (!delta.isNull())
            panBy(delta);
    }
}

void ChartWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseReleased(event->button(), event->modifiers(), pos);
    if (event->button() == Qt::RightButton)
        m_panning = false;
    if (event->button() != Qt::LeftButton || !m_rubberBand)
        return;
    m_rubberBand = false;
    m_bandEnd = pos;
    update();
    const QPoint drag = m_bandEnd - m_bandStart;
    if (std::abs(drag.x()) <= MinimumBandSize || std::abs(drag.y()) <= MinimumBandSize)
        return;
    if (drag.x() > 0 && drag.y() > 0)
        zoomToRectangle(QRect(m_bandStart, m_bandEnd));
    else
        undoZoom();
}

void ChartWidget::zoomToRectangle(const QRect &rectangle)
{
    const ChartLayout layout = computeLayout(m_chart, QRectF(rect()), this);
    m_history.recordStep(m_chart);
    for (AxisId id : AllAxes) {
        const AxisMapping &m = layout.mapping(id);
        const double a = isHorizontal(id) ? m.toValue(rectangle.left()) : m.toValue(rectangle.bottom());
        const double b = isHorizontal(id) ? m.toValue(rectangle.right()) : m.toValue(rectangle.top());
        m_chart.setAxisRange(id, std::min(a, b), std::max(a, b));
    }
    emit zoomed();
    update();
}

void ChartWidget::panBy(const QPoint &delta)
{
    const ChartLayout layout = computeLayout(m_chart, QRectF(rect()), this);
    m_history.recordIfFirst(m_chart);
    for (AxisId id : AllAxes) {
        const double moved = isHorizontal(id) ? delta.x() : delta.y();
        // The range moves against the pointer so that the curves follow it.
        const double shift = -moved * layout.mapping(id).valuePerPixel();
        const AxisRange r = m_chart.range(id);
        m_chart.setAxisRange(id, r.minimum + shift, r.maximum + shift);
    }
    emit scrolled();
    update();
}

void ChartWidget::wheelEvent(QWheelEvent *event)
{
    const QPointF pos = event->position();
    const int delta = event->angleDelta().y();
    if (!m_zoomEnabled || delta == 0 || !plotRect().contains(pos.toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    // Turning the wheel away from the user zooms in.
    zoomAround(pos, std::pow(WheelStepFactor, delta / WheelNotch));
}

void ChartWidget::keyPressEvent(QKeyEvent *event)
{
    const QRect plot = plotRect();
    const int dx = std::max(1, plot.width() / ArrowStepDivisor);
    const int dy = std::max(1, plot.height() / ArrowStepDivisor);
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    bool handled = modifiers == Qt::NoModifier;
    if (handled) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            handled = m_zoomEnabled;
            if (handled)
                zoomPercent(110);
            break;
        case Qt::Key_Minus:
            handled = m_zoomEnabled;
            if (handled)
                zoomPercent(90);
            break;
        // The curves move against the arrow, as if the view were carried along it.
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            handled = m_panEnabled;
            if (!handled)
                break;
            const int key = event->key();
            panBy(QPoint(key == Qt::Key_Left ? dx : key == Qt::Key_Right ? -dx : 0,
                         key == Qt::Key_Up ? dy : key == Qt::Key_Down ? -dy : 0));
            break;
        }
        case Qt::Key_Backspace:
            handled = m_zoomEnabled || m_panEnabled;
            if (handled)
                undoZoomStep();
            break;
        case Qt::Key_Home:
            handled = m_zoomEnabled || m_panEnabled;
            if (handled)
                undoZoom();
            break;
        default:
            handled = false;
            break;
        }
    }
    if (handled)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ChartWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void ChartWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace zorvan
