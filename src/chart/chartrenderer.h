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

// `rect` is in the painter's current coordinates; a scaling or moving world transform (a
// page laid out in millimetres) is honoured, fonts keep their point sizes on the device.
void paint(QPainter &painter, const QRectF &rect, const Chart &chart);

// The least contrast of the captions of a high-contrast chart against its caption
// background: what the web accessibility guidelines ask of ordinary text.
inline constexpr double CaptionContrast = 4.5;

// What the captions of `chart` stand on while it is high contrast: its panel colour made
// opaque, or white where the panel is transparent.
QColor captionBackground(const Chart &chart);

// The colour a caption of `color` is drawn in: itself, or on a high-contrast chart the
// least-changed shade of the same hue that reaches CaptionContrast on captionBackground.
QColor captionColor(const Chart &chart, const QColor &color);

// The page less a margin of `percent` of its width at the left and right and of its height
// at the top and bottom: where "print the chart only" puts it.
QRectF insideMargins(const QRectF &page, double percent = 15);

// The chart drawn into a new image of the given size (device independent pixels) at the
// given pixel ratio.
QImage renderImage(const Chart &chart, const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace zorvan
