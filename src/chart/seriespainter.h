#pragma once

// Drawing of the active line series inside the plot, used by the renderer: in 2D as lines,
// in 3D as ribbons from the series' front to its back edge, each series in its own slice of
// the depth (the first series in front). Huge series go through the column reduction at the
// device's resolution (capped on paper); pens wider than a device pixel are drawn as
// one-pixel passes or in short pieces so that the raster engine keeps its fast path.

#include "chart/chartlayout.h"
#include "chart/chartmodel.h"

#include <QPainter>

namespace zorvan {

void drawLineSeries(QPainter &painter, const Chart &chart, const ChartLayout &layout);

} // namespace zorvan
