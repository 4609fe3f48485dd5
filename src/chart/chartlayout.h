#pragma once

// Where each part of a chart goes inside a rectangle, computed before any drawing: the
// legend box, the front plot rectangle, the 3D depth offset and the axis mappings. The widget
// uses the same computation to answer "where is the plot rectangle" without painting.
//
// Coordinates are those of the rectangle passed in (widget pixels, image pixels or printer
// device units); `unit` is the size of one screen pixel in them (1 on screens and images,
// dpi / 96 on printers), used for line widths, gaps and tick lengths.

#include "chart/axislabels.h"
#include "chart/chartmodel.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QPaintDevice;

namespace zorvan {

// Linear map between an axis range and a pixel span. For vertical axes the pixel start is the
// bottom of the plot, so larger values go up.
struct AxisMapping
{
    double minimum = 0;
    double maximum = 1;
    double pixelStart = 0;
    double pixelEnd = 1;

    double toPixel(double value) const;
    double toValue(double pixel) const;
    // Value change for a pointer movement of the given pixels.
    double valuePerPixel() const;
};

struct LegendEntry
{
    int seriesIndex = 0;
    QString title;
    QColor color;
    QRectF box; // where the entry (symbol and text) is drawn
};

// A series' own scale as laid out: its mapping onto the plot height, its ticks and labels,
// and how far right of the back plane's right edge its axis line stands.
struct OwnScaleLayout
{
    int seriesIndex = 0;
    AxisMapping mapping;
    AxisLabels labels;
    double offset = 0;
};

struct ChartLayout
{
    QRectF outer;                  // the rectangle given, less the chart margins
    QRectF legend;                 // empty when no legend is drawn
    std::vector<LegendEntry> legendEntries;
    QRectF plot;                   // the front plane of the plot area
    QPointF depth;                 // offset from the front plane to the back plane (0 in 2D)
    double shrink = 0;             // how much smaller the back plane is (perspective; 0 oblique)
    std::array<AxisMapping, 4> axes; // indexed by AxisId
    std::array<AxisRange, 4> ranges; // the ranges the mappings use (AxisRange as shown)
    std::array<AxisLabels, 4> labels; // ticks and label texts of each shown axis
    std::vector<OwnScaleLayout> ownScales; // in series order, left to right
    double unit = 1;

    const AxisMapping &mapping(AxisId id) const { return axes[static_cast<size_t>(id)]; }
    const AxisLabels &axisLabels(AxisId id) const { return labels[static_cast<size_t>(id)]; }
    // Where a point of the front plane lies at depth z (0 front, 1 back).
    QPointF project(const QPointF &front, double z) const
    {
        const QPointF centre = plot.center();
        return centre + (front - centre) * (1 - shrink * z) + depth * z;
    }
    // The vertical mapping series `index` of `chart` is drawn with: its own scale's or its axis's.
    const AxisMapping &verticalMapping(const Chart &chart, int index) const;
    QRectF backPlane() const { return QRectF(project(plot.topLeft(), 1), project(plot.bottomRight(), 1)); }
};

// Whether the axis is drawn: visible, on a chart with axes, and for the right axis only while
// an active series uses it.
bool isAxisShown(const Chart &chart, AxisId id);

// The own scales the chart draws: those of active line series with points.
std::vector<int> shownOwnScales(const Chart &chart);

// `device` supplies font metrics and the resolution; nullptr means a screen of 96 dpi.
ChartLayout computeLayout(const Chart &chart, const QRectF &rect, const QPaintDevice *device = nullptr);

} // namespace zorvan
