#pragma once

// The renderer: paints a chart model into any QPainter, inside the rectangle given, in that
// painter's coordinates (widget pixels, image pixels, printer device units). Stateless: the
// same call serves the widget, bitmap export and printing.
//
// Series with more points than the plot has device pixel columns are drawn through a
// per-column minimum/maximum reduction, so a frame costs in proportion to the plot width.

#include "chart/chartlayout.h"
#include "chart/chartmodel.h"

#include <QPainter>
#include <QRectF>

namespace zorvan {

void paint(QPainter &painter, const QRectF &rect, const Chart &chart);

// The chart drawn into a new image of the given size (device independent pixels) at the
// given pixel ratio.
QImage renderImage(const Chart &chart, const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace zorvan
