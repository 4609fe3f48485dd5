#pragma once

// The chart model: plain values describing what a chart shows (series, four axes, legend,
// 3D view, walls, margins, background gradient and picture). It owns no window and paints
// nothing; the renderer (chartrenderer.h) turns it into pixels and the widget
// (chartwidget.h) edits it in response to the mouse.
//
// Units: x and y of points are data units (x of time series is a day fraction, 1.0 = 24 h).
// Margins are percent of the chart rectangle. Depth is percent (1 to 80).
//
// Series store their points compactly: colours as runs (a colour applies from a point index
// until the next run starts) and labels sparsely. Points added one by one keep x and y as
// doubles (16 bytes a point); a curve handed over whole (Series::setPoints) keeps its y as
// floats or as 16-bit codes with a scale and, where its points lie on a time grid, its x as
// grid numbers (4 bytes a point, none while the numbers run 1, 2, 3 ...), so that a curve
// of a million samples costs 2 to 4 MB. Each series keeps a summary of its y
// values per block of 64 points, built on first use after a change, which lets the renderer
// reduce a huge series to a few points per pixel column without visiting every point.

#include "base/defaultinit.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zorvan {

enum class AxisId { Left = 0, Right = 1, Top = 2, Bottom = 3 };
constexpr std::array<AxisId, 4> AllAxes = {AxisId::Left, AxisId::Right, AxisId::Top, AxisId::Bottom};
constexpr bool isHorizontal(AxisId id) { return id == AxisId::Top || id == AxisId::Bottom; }

enum class SeriesKind { Line, Pie };
enum class VerticalAxis { Left, Right };
enum class PointMarks { None, Circle };

// One point as it is added or read back. An invalid colour means "the series colour".
struct ChartPoint
{
    double x = 0;
    double y = 0;
    QString label;
    QColor color;
};

// A value scale of a series' own, for a quantity that shares no axis with the others
// (altitude in metres, power in watts): the series is drawn from `minimum` at the bottom of
// the plot to `maximum` at its top, against an axis of its own beside the right axis, in the
// series colour. Automatic: the series' own data bounds. Zooming and panning move the time
// axis under such a series but leave its scale as set.
struct OwnScale
{
    bool automatic = true;
    double minimum = 0;
    double maximum = 0;
};

// The x of points on an even grid: point number k (counted from 1) lies at
// step × k / divisor + offset, computed in that order so that a time of k samples of
// `step` seconds, as a day fraction (divisor 86400), comes out exactly as the builder of
// the curve worked it out.
struct XGrid
{
    double step = 1;
    double divisor = 1;
    double offset = 0;
    double at(std::int32_t number) const { return step * double(number) / divisor + offset; }
};

// Minimum and maximum of y over one block of consecutive points.
struct BlockSummary
{
    static constexpr int BlockSize = 64;
    std::vector<double> minimum;
    std::vector<double> maximum;
    double overallMinimum = 0;
    double overallMaximum = 0;
};

class Series
{
public:
    explicit Series(SeriesKind kind = SeriesKind::Line) : m_kind(kind) {}

    SeriesKind kind() const { return m_kind; }

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    bool isShownInLegend() const { return m_inLegend; }
    void setShownInLegend(bool shown) { m_inLegend = shown; }
    VerticalAxis verticalAxis() const { return m_axis; }
    void setVerticalAxis(VerticalAxis axis) { m_axis = axis; }
    // A series with a scale of its own is on neither vertical axis (nor in their data ranges).
    const std::optional<OwnScale> &ownScale() const { return m_ownScale; }
    void setOwnScale(const std::optional<OwnScale> &scale) { m_ownScale = scale; }
    bool hasOwnScale() const { return m_ownScale.has_value(); }
    // Levels of the own scale marked by dashed lines across the plot in the series colour
    // while the scale is shown (α1's 0.75 and 0.5).
    const std::vector<double> &scaleGuides() const { return m_guides; }
    void setScaleGuides(std::vector<double> levels) { m_guides = std::move(levels); }
    PointMarks pointMarks() const { return m_marks; }
    void setPointMarks(PointMarks marks) { m_marks = marks; }
    // Half the width of a point mark, in pixels.
    double markSize() const { return m_markSize; }
    void setMarkSize(double pixels) { m_markSize = pixels; }
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double pixels) { m_lineWidth = pixels; }
    // A series without its line is a scatter of its point marks: every mark is drawn
    // whatever the number of points, one per pixel.
    bool isLineVisible() const { return m_lineVisible; }
    void setLineVisible(bool visible) { m_lineVisible = visible; }
    // A width above 0 draws the series as bars instead of a line: each point a filled bar
    // from 0 up (or down) to its y, that wide in bottom-axis data units and centred on its x.
    double barWidth() const { return m_barWidth; }
    void setBarWidth(double dataUnits) { m_barWidth = dataUnits > 0 ? dataUnits : 0; }
    bool isBars() const { return m_barWidth > 0; }

    // Pie only: whether slice marks (percentages) are drawn, and the number
    // pattern of the share in percent ("##0%" writes 37.5 as 38%).
    bool areMarksVisible() const { return m_marksVisible; }
    void setMarksVisible(bool visible) { m_marksVisible = visible; }
    QString percentFormat() const { return m_percentFormat; }
    void setPercentFormat(const QString &pattern) { m_percentFormat = pattern; }

    int count() const { return m_points->count; }
    bool isEmpty() const { return m_points->count == 0; }
    void clear();
    void reserve(int count);
    // A pie slice is a point whose y is the slice value.
    void add(double x, double y, const QColor &color = QColor(), const QString &label = QString());
    void add(const ChartPoint &point) { add(point.x, point.y, point.color, point.label); }
    // Replaces every point by a whole curve in one colour: point i at grid.at(numbers[i]),
    // or at grid.at(i + 1) when `numbers` is empty (they must then ascend and be as many
    // as the values), with the value y[i].
    void setPoints(const XGrid &grid, std::vector<std::int32_t> numbers, std::vector<float> y,
                        const QColor &color = QColor());
    // The same for a curve whose points lie at times of their own (as many as y).
    void setPoints(std::vector<double> x, std::vector<float> y, const QColor &color = QColor());
    // Values kept as 16-bit codes: y[i] = float(code[i] × scale), so that a curve of sums of
    // whole samples keeps 2 bytes a point and reads back exactly what its builder worked out.
    using Codes = std::vector<std::uint16_t, DefaultInitAllocator<std::uint16_t>>;
    void setCodedPoints(const XGrid &grid, std::vector<std::int32_t> numbers, Codes codes, double scale,
                        const QColor &color = QColor());
    ChartPoint point(int index) const;
    double x(int index) const
    {
        const Points &p = *m_points;
        const size_t i = static_cast<size_t>(index);
        if (!p.grid)
            return p.x[i];
        return p.grid->at(p.numbers.empty() ? std::int32_t(index + 1) : p.numbers[i]);
    }
    double y(int index) const
    {
        const Points &p = *m_points;
        const size_t i = static_cast<size_t>(index);
        switch (p.yForm) {
        case YForm::Doubles: break;
        case YForm::Floats: return double(p.yFloat[i]);
        case YForm::Codes: return double(float(double(p.yCodes[i]) * p.yScale));
        }
        return p.y[i];
    }
    QColor pointColor(int index) const;
    QString pointLabel(int index) const;
    // Copies of every x and y, for small series and checks; large ones are read by index.
    std::vector<double> xValues() const;
    std::vector<double> yValues() const;
    // True while every x is at least the x before it, which allows binary search.
    bool isSortedByX() const { return m_points->sorted; }
    // For a series sorted by x: the first index in [first, end) whose x is not below
    // `value` (lowerBoundX) or lies above it (upperBoundX), end when there is none.
    int lowerBoundX(double value, int first, int end) const;
    int upperBoundX(double value, int first, int end) const;
    int lowerBoundX(double value) const { return lowerBoundX(value, 0, count()); }
    int upperBoundX(double value) const { return upperBoundX(value, 0, count()); }
    // Bytes the points take (their arrays' capacity), for memory figures.
    std::size_t pointBytes() const;

    // Colour runs: (first point index, colour), ascending; an invalid colour = series colour.
    const std::vector<std::pair<int, QColor>> &colorRuns() const { return m_points->colorRuns; }
    // The line is broken before the point added next: no segment joins it to
    // the one before (a stretch without values). Marks and readouts are as before.
    void breakLine();
    // The line breaks before each of `breaks` (ascending point indices), in place
    // of those it had; for points set all at once.
    void setLineBreaks(std::vector<int> breaks);
    // The indices before which the line is broken, ascending.
    const std::vector<int> &lineBreaks() const { return m_points->lineBreaks; }
    // The point range [first, end) that one colour run covers.
    std::pair<int, int> runRange(int run) const;

    // Empties this series and copies every point of the other one (x, y, label, colour).
    void copyPointsFrom(const Series &other);
    // Whether both series read the same stored points (copies not changed since).
    bool sharesPointsWith(const Series &other) const { return m_points == other.m_points; }

    // Built on first use after a change; shared between copies of an unchanged series.
    const BlockSummary &blockSummary() const;
    // Smallest and largest x and y over all points; nullopt when empty.
    std::optional<std::pair<double, double>> xRange() const;
    std::optional<std::pair<double, double>> yRange() const;

private:
    void dataChanged() { m_summary.reset(); }

    SeriesKind m_kind;
    QString m_title;
    QColor m_color = Qt::red;
    bool m_active = true;
    bool m_inLegend = true;
    VerticalAxis m_axis = VerticalAxis::Left;
    std::optional<OwnScale> m_ownScale;
    std::vector<double> m_guides;
    PointMarks m_marks = PointMarks::None;
    double m_markSize = 3;
    double m_lineWidth = 1;
    bool m_lineVisible = true;
    double m_barWidth = 0;
    bool m_marksVisible = false;
    QString m_percentFormat = QStringLiteral("##0%");

    enum class YForm { Doubles, Floats, Codes };
    // The points, shared by the copies of a series until one of them changes: a
    // chart copied for a report or a picture costs no copy of its curves.
    struct Points
    {
        int count = 0;
        // x: doubles, or grid numbers on `grid` (none while they run 1, 2, 3 ...).
        std::optional<XGrid> grid;
        std::vector<double> x;
        std::vector<std::int32_t> numbers;
        // y: doubles, or floats or scaled codes for a curve handed over whole.
        YForm yForm = YForm::Doubles;
        std::vector<double> y;
        std::vector<float> yFloat;
        Codes yCodes;
        double yScale = 0;
        std::vector<std::pair<int, QColor>> colorRuns;
        std::vector<std::pair<int, QString>> labels; // sparse, ascending index
        std::vector<int> lineBreaks;                 // ascending indices that start a new line
        bool sorted = true;
    };
    static const std::shared_ptr<const Points> &noPoints();
    // The points of this series alone, copied first when they are shared.
    Points &ownPoints();
    // Turns compact x and y back into doubles, before points are added one by one.
    static void widen(Points &p);
    std::shared_ptr<const Points> m_points = noPoints();
    mutable std::shared_ptr<const BlockSummary> m_summary;
};

// Result of an axis range query: what the axis currently spans.
struct AxisRange
{
    double minimum = 0;
    double maximum = 0;
    double span() const { return maximum - minimum; }
};

// The automatic state and range of an axis, as the zoom history records it.
struct AxisState
{
    bool automatic = true;
    bool automaticMinimum = true;
    bool automaticMaximum = true;
    double minimum = 0;
    double maximum = 0;
};

class Axis
{
public:
    AxisState state() const { return m_state; }
    void setState(const AxisState &state) { m_state = state; }
    bool isAutomatic() const { return m_state.automatic; }
    // Stored bounds; while an automatic flag is on, the chart uses the data bound instead
    // (Chart::range).
    double minimum() const { return m_state.minimum; }
    double maximum() const { return m_state.maximum; }
    // What an automatic bound takes in place of the data bounds of the series on the axis:
    // the whole of the data as the owner sees it, whichever series are shown. Nothing: the
    // data bounds. Not part of the state that zooming records and restores.
    const std::optional<AxisRange> &automaticExtent() const { return m_automaticExtent; }
    void setAutomaticExtent(const std::optional<AxisRange> &extent) { m_automaticExtent = extent; }

    // Label step: 0 lets the ticker choose; otherwise the smallest step allowed.
    double increment() const { return m_increment; }
    void setIncrement(double step) { m_increment = step < 0 ? 0 : step; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isGridVisible() const { return m_grid; }
    void setGridVisible(bool visible) { m_grid = visible; }
    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor &color) { m_gridColor = color; }
    bool areLabelsVisible() const { return m_labels; }
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font) { m_labelFont = font; }
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &color) { m_labelColor = color; }
    // Number pattern such as "#0.0"; empty gives the shortest natural form.
    QString valueFormat() const { return m_valueFormat; }
    void setValueFormat(const QString &pattern) { m_valueFormat = pattern; }
    // Date-time labels: values are day fractions shown with a pattern such as "h:mm:ss".
    bool isDateTime() const { return m_dateTime; }
    void setDateTime(bool dateTime) { m_dateTime = dateTime; }
    QString dateTimeFormat() const { return m_dateTimeFormat; }
    void setDateTimeFormat(const QString &pattern) { m_dateTimeFormat = pattern; }
    // Values are calendar days (Julian day numbers), labelled as dates with the
    // dateTimeFormat pattern in the default locale ("d MMM").
    bool isCalendar() const { return m_calendar; }
    void setCalendar(bool calendar) { m_calendar = calendar; }
    int minorTickCount() const { return m_minorTicks; }
    void setMinorTickCount(int count) { m_minorTicks = count < 0 ? 0 : count; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QColor lineColor() const { return m_lineColor; }

private:
    friend class Chart;
    AxisState m_state;
    std::optional<AxisRange> m_automaticExtent;
    double m_increment = 0;
    bool m_visible = true;
    bool m_grid = true;
    QColor m_gridColor = QColor(0, 0, 0, 60);
    bool m_labels = true;
    QFont m_labelFont = QFont(QStringLiteral("Arial"), 8);
    QColor m_labelColor = Qt::black;
    QString m_valueFormat;
    bool m_dateTime = false;
    bool m_calendar = false;
    QString m_dateTimeFormat = QStringLiteral("h:mm:ss");
    int m_minorTicks = 0;
    QString m_title;
    QColor m_lineColor = QColor(90, 90, 90);
};

enum class LegendPosition { Top, Bottom, Left, Right };

struct Legend
{
    bool visible = true;
    LegendPosition position = LegendPosition::Top;
    QColor background = QColor(255, 255, 255, 200);
    QColor textColor = Qt::black;
    QFont font = QFont(QStringLiteral("Arial"), 8);
    bool frameVisible = true;
    QColor frameColor = QColor(120, 120, 120);
    double symbolWidth = 24; // pixels of the colour box before each title
};

// 3D look: the back plane lies `depthPercent` behind the front one. Orthogonal gives an
// oblique projection at 45 degrees; otherwise a perspective view whose direction follows the
// elevation and rotation and whose back plane is smaller.
struct View3D
{
    bool enabled = false;
    int depthPercent = 15; // 1 to 80
    bool orthogonal = true;
    int elevation = 345; // degrees, 270 to 360
    int rotation = 345;  // degrees, 270 to 360
};

struct Wall
{
    bool visible = true;
    QColor color = QColor(192, 192, 192);
    bool transparent = true;
};

struct Walls
{
    Wall back;
    Wall left;
    Wall bottom;
};

// Percent of the chart rectangle kept free on each side.
struct Margins
{
    double top = 2;
    double bottom = 2;
    double left = 4;
    double right = 4;
};

// Fills the chart's background from the start colour at the bottom to the end colour at the top.
struct Gradient
{
    bool visible = false;
    QColor start = QColor(0, 255, 255);
    QColor end = QColor(0, 128, 128);
};

enum class PicturePlacement { Center, Stretch, Tile };

struct BackgroundPicture
{
    QImage image; // null = none
    PicturePlacement placement = PicturePlacement::Center;
};

// What the axes, legend, 3D view, gradient and background of a chart are, without its series.
struct ChartSettings
{
    std::array<Axis, 4> axes;
    Legend legend;
    View3D view3D;
    Gradient gradient;
    BackgroundPicture background;
    Walls walls;
    Margins margins;
    QColor panelColor = Qt::white;
    bool frameVisible = false;
    // Captions read at CaptionContrast against a plain background: the gradient and the
    // picture stay inside the plot, and axis labels, titles, own scales and the legend are
    // drawn in shades of their colours that stand out from the panel colour (chartrenderer.h).
    bool highContrast = false;
};

// A stretch of the bottom axis shaded from the floor to the top of the plot, behind the
// series: from and to in bottom-axis data units.
struct ShadedBand
{
    double from = 0;
    double to = 0;
    QColor color;
};

class Chart
{
public:
    Chart();

    // Series, in drawing order. The index is the handle callers keep.
    int addSeries(const Series &series);
    int seriesCount() const { return static_cast<int>(m_series.size()); }
    Series &series(int index) { return m_series[static_cast<size_t>(index)]; }
    const Series &series(int index) const { return m_series[static_cast<size_t>(index)]; }
    const std::vector<Series> &allSeries() const { return m_series; }

    Axis &axis(AxisId id) { return m_settings.axes[static_cast<size_t>(id)]; }
    const Axis &axis(AxisId id) const { return m_settings.axes[static_cast<size_t>(id)]; }

    // What the axis spans now: the stored bounds where it is manual; where it is automatic,
    // the axis's automatic extent when it has one, else the data bounds of the active series
    // on it (0 to 0 when no such series has points).
    AxisRange range(AxisId id) const;
    // Data bounds of the active line series shown on the axis; nullopt without points.
    std::optional<AxisRange> dataRange(AxisId id) const;
    // What the own scale of series `index` spans: its stored bounds, or its data bounds when
    // automatic (0 to 0 without points). Nullopt for a series without an own scale.
    std::optional<AxisRange> ownScaleRange(int index) const;

    // Turns the whole axis (and both bound flags) automatic or manual. Turning it manual
    // keeps the range it shows now as its stored bounds.
    void setAxisAutomatic(AxisId id, bool automatic);
    // Refused (false, nothing changes) when the new minimum lies above the current maximum
    // or the new maximum below the current minimum; equal is accepted. An accepted bound
    // makes that bound manual; an axis that was automatic keeps its other bound as shown.
    bool setAxisMinimum(AxisId id, double value);
    bool setAxisMaximum(AxisId id, double value);
    // Both bounds at once, manual, as a zoom or pan sets them. Requires minimum <= maximum.
    void setAxisRange(AxisId id, double minimum, double maximum);

    std::array<AxisState, 4> axisStates() const;
    void setAxisStates(const std::array<AxisState, 4> &states);

    // Zoom by percentage: P > 100 narrows every axis, P < 100 widens it, centred.
    std::array<AxisRange, 4> percentZoomRanges(double percent) const;

    Legend &legend() { return m_settings.legend; }
    const Legend &legend() const { return m_settings.legend; }
    View3D &view3D() { return m_settings.view3D; }
    const View3D &view3D() const { return m_settings.view3D; }
    void setDepthPercent(int percent);
    Gradient &gradient() { return m_settings.gradient; }
    const Gradient &gradient() const { return m_settings.gradient; }
    BackgroundPicture &background() { return m_settings.background; }
    const BackgroundPicture &background() const { return m_settings.background; }
    Walls &walls() { return m_settings.walls; }
    const Walls &walls() const { return m_settings.walls; }
    Margins &margins() { return m_settings.margins; }
    const Margins &margins() const { return m_settings.margins; }
    QColor panelColor() const { return m_settings.panelColor; }
    void setPanelColor(const QColor &color) { m_settings.panelColor = color; }
    bool isHighContrast() const { return m_settings.highContrast; }
    void setHighContrast(bool on) { m_settings.highContrast = on; }
    bool isFrameVisible() const { return m_settings.frameVisible; }
    void setFrameVisible(bool visible) { m_settings.frameVisible = visible; }
    // Whether the chart draws axes and walls at all (pie charts have none).
    bool areAxesVisible() const { return m_axesVisible; }
    void setAxesVisible(bool visible) { m_axesVisible = visible; }
    const std::vector<ShadedBand> &shadedBands() const { return m_bands; }
    void setShadedBands(std::vector<ShadedBand> bands) { m_bands = std::move(bands); }

    const ChartSettings &settings() const { return m_settings; }
    // Takes over another chart's axes (ranges and automatic flags included), legend, 3D view,
    // gradient, background picture and high contrast; its own series, walls, margins and
    // panel stay.
    void copySettingsFrom(const Chart &other);

private:
    std::vector<Series> m_series;
    std::vector<ShadedBand> m_bands;
    ChartSettings m_settings;
    bool m_axesVisible = true;
};

} // namespace zorvan
