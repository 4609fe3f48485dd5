#pragma once

// The interactive chart: owns one chart model, paints it with the renderer and handles the
// mouse. Every press, move and release is first announced through mousePressed / mouseMoved /
// mouseReleased and only then used for the widget's own gestures:
//  - left button: rubber band; released more than 16 pixels wide and high, dragged right and
//    down, it zooms all four axes to the rectangle (zoomed()); dragged any other way it undoes
//    the zoom; 16 pixels or less in either direction does nothing;
//  - right button inside the plot rectangle: panning, the axes follow the pointer (scrolled());
//    leaving the plot rectangle ends it;
//  - wheel over the plot rectangle: zooms every axis around the value under the pointer,
//    one step per notch (zoomed());
//  - undoZoom() restores the axis state recorded by the first zoom or pan since the last
//    undo and always emits undoZoomed().
// With keyboard focus (click or Tab): + and - zoom like zoomPercent(110) and (90), the arrow
// keys pan by a tenth of the plot (scrolled()), Backspace takes back the latest zoom
// (undoZoomStep()), Home undoes like undoZoom(). A chart with neither zoom nor pan takes no focus.
// Positions are widget pixels (device independent). Axis values are data units.
// For assistive technology the widget is a chart (QAccessible::Chart), named by its accessible
// name and described by its accessible description: whoever knows what the chart shows sets
// them, and a screen reader hears a new name as soon as it is set.

#include "chart/chartmodel.h"
#include "chart/zoomhistory.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace zorvan {

class ChartWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool zoomEnabled READ isZoomEnabled WRITE setZoomEnabled)
    Q_PROPERTY(bool panEnabled READ isPanEnabled WRITE setPanEnabled)

public:
    explicit ChartWidget(QWidget *parent = nullptr);

    // The model. The non-const access schedules a repaint, so edits through it show.
    const Chart &chart() const { return m_chart; }
    Chart &chart();
    void setChart(const Chart &chart);

    // Series shortcuts (index as returned by Chart::addSeries).
    Series &series(int index) { return chart().series(index); }
    const Series &series(int index) const { return m_chart.series(index); }

    // Axes: the range currently shown, automatic bounds derived from the data on request.
    double axisMinimum(AxisId id) const { return m_chart.range(id).minimum; }
    double axisMaximum(AxisId id) const { return m_chart.range(id).maximum; }
    bool setAxisMinimum(AxisId id, double value);
    bool setAxisMaximum(AxisId id, double value);
    void setAxisAutomatic(AxisId id, bool automatic);
    bool isAxisAutomatic(AxisId id) const { return m_chart.axis(id).isAutomatic(); }
    void setAxisGridVisible(AxisId id, bool visible);
    void setAxisLabelColor(AxisId id, const QColor &color);

    // The front plot rectangle in widget pixels, for the widget's current size.
    QRect plotRect() const;

    // Look.
    void setView3D(bool enabled);
    bool isView3D() const { return m_chart.view3D().enabled; }
    void setDepthPercent(int percent);
    int depthPercent() const { return m_chart.view3D().depthPercent; }
    void setOrthogonal(bool orthogonal);
    void setGradient(bool visible, const QColor &start, const QColor &end);
    void setBackgroundImage(const QImage &image);
    void clearBackgroundImage() { setBackgroundImage(QImage()); }
    void setBackgroundPlacement(PicturePlacement placement);

    // Zoom and undo.
    void undoZoom();
    // Takes back the latest zoom only (after it, the pans made since); with no zoom to take
    // back, the same as undoZoom(). Emits undoZoomed().
    void undoZoomStep();
    // Zooms every axis by `factor` (0.5 halves the spans) keeping the values under `position`
    // (widget pixels) where they are.
    void zoomAround(const QPointF &position, double factor);
    // Zoom every axis by P percent (110 narrows to 80 percent of the span, 90 widens to 120).
    void zoomPercent(double percent);
    bool isZoomEnabled() const { return m_zoomEnabled; }
    void setZoomEnabled(bool enabled);
    bool isPanEnabled() const { return m_panEnabled; }
    void setPanEnabled(bool enabled);

    // A line of text over the middle of the plot, for a chart that has nothing to show
    // (empty: none). Painted on the screen only, not in toImage().
    QString notice() const { return m_notice; }
    void setNotice(const QString &text);

    // The widget as it looks now, at its size, without the rubber band.
    QImage toImage() const;

    QSize sizeHint() const override { return {640, 400}; }

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void zoomed();
    void scrolled();
    void undoZoomed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateFocusPolicy();
    void zoomToRectangle(const QRect &rectangle);
    void panBy(const QPoint &delta);

    Chart m_chart;
    ZoomHistory m_history;
    bool m_zoomEnabled = true;
    bool m_panEnabled = true;
    bool m_rubberBand = false;
    QPoint m_bandStart;
    QPoint m_bandEnd;
    bool m_panning = false;
    QPoint m_panLast;
    QString m_notice;
};

} // namespace zorvan
