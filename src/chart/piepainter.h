#pragma once

// Drawing of pie series, used by the renderer. Values are slice sizes; non-positive values
// take no room. In 3D the pie is a tilted disc (elevation 360 is seen from straight above,
// 270 from the side) with a rim whose height follows the depth percent; rotation turns the
// first slice's start.

#include "chart/chartmodel.h"

#include <QPainter>
#include <QRectF>

namespace zorvan {

struct PieGeometry
{
    QRectF top;        // ellipse of the upper face
    double rim = 0;    // height of the rim below it
    double startAngle = 0; // degrees, counter-clockwise from three o'clock
};

PieGeometry pieGeometry(const QRectF &area, const View3D &view, bool roomForMarks);

// The mark of a slice of `value` out of `total`: the share in percent
// (value × 100 / total) written with the series' percent pattern.
QString pieMarkText(const Series &series, double value, double total);

void drawPie(QPainter &painter, const QRectF &area, const Series &series, const View3D &view, double unit);

} // namespace zorvan
