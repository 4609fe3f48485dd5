#include "chart/chartlayout.h"
#include "workout/workoutcharts.h"
#include "chart/chartrenderer.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvan;

namespace {

constexpr QSize ImageSize(400, 300);

// A flat white 2D chart with a bottom axis 0..1 and a left axis 0..100.
Chart plainChart()
{
    Chart chart;
    chart.legend().visible = false;
    chart.setAxisRange(AxisId::Bottom, 0, 1);
    chart.setAxisRange(AxisId::Left, 0, 100);
    for (AxisId id : AllAxes)
        chart.axis(id).setGridVisible(false);
    return chart;
}

bool near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether a pixel of about the colour lies within `radius` pixels of the point.
bool colourNear(const QImage &image, QPointF at, QColor colour, int radius = 2)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
            if (image.rect().contains(p) && near(image.pixelColor(p), colour))
                return true;
        }
    return false;
}

int countColour(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixelColor(x, y), colour) ? 1 : 0;
    return n;
}

QPointF where(const Chart &chart, double x, double y, AxisId vertical = AxisId::Left)
{
    const ChartLayout layout = computeLayout(chart, QRectF(QPointF(0, 0), QSizeF(ImageSize)));
    return {layout.mapping(AxisId::Bottom).toPixel(x), layout.mapping(vertical).toPixel(y)};
}

} // namespace

TEST(Renderer, SeriesColourLiesWhereItsPointsAre)
{
    Chart chart = plainChart();
    Series hr;
    hr.setColor(Qt::red);
    hr.add(0.1, 20);
    hr.add(0.5, 80);
    hr.add(0.9, 40);
    chart.addSeries(hr);
    Series speed;
    speed.setVerticalAxis(VerticalAxis::Right);
    speed.add(0.2, 5, QColor(0, 160, 0));
    speed.add(0.8, 5, QColor(0, 160, 0));
    chart.addSeries(speed);
    chart.setAxisRange(AxisId::Right, 0, 10);

    for (bool threeD : {false, true}) {
        chart.view3D().enabled = threeD;
        const QImage image = renderImage(chart, ImageSize);
        const ChartLayout layout = computeLayout(chart, QRectF(image.rect()));
        // In 3D the first series stands at the front plane.
        EXPECT_TRUE(colourNear(image, where(chart, 0.5, 80), Qt::red)) << threeD;
        EXPECT_TRUE(colourNear(image, where(chart, 0.3, 50), Qt::red)) << threeD; // on the segment
        const QPointF speedAt = where(chart, 0.5, 5, AxisId::Right) + layout.depth / 2;
        EXPECT_TRUE(colourNear(image, speedAt, QColor(0, 160, 0), 3)) << threeD;
        EXPECT_FALSE(colourNear(image, where(chart, 0.5, 20), Qt::red)) << threeD;
    }
}

TEST(Renderer, InactiveSeriesIsNotDrawn)
{
    Chart chart = plainChart();
    Series s;
    s.setColor(Qt::red);
    s.add(0, 50);
    s.add(1, 50);
    chart.addSeries(s);
    EXPECT_GT(countColour(renderImage(chart, ImageSize), Qt::red), 100);
    chart.series(0).setActive(false);
    EXPECT_EQ(countColour(renderImage(chart, ImageSize), Qt::red), 0);
}

TEST(Renderer, HugeSeriesStillShowsAnIsolatedSpike)
{
    Chart chart = plainChart();
    Series s;
    s.setColor(Qt::blue);
    const int n = 1000000;
    s.reserve(n);
    for (int i = 0; i < n; ++i)
        s.add(double(i) / n, i == 654321 ? 90 : 10);
    chart.addSeries(s);
    const QImage image = renderImage(chart, ImageSize);
    EXPECT_TRUE(colourNear(image, where(chart, 0.654321, 90), Qt::blue, 1));
    EXPECT_TRUE(colourNear(image, where(chart, 0.654321, 60), Qt::blue, 1)); // the spike's flank
    EXPECT_FALSE(colourNear(image, where(chart, 0.3, 90), Qt::blue, 1));
    // On a high-DPI image, in device pixels.
    const QImage sharp = renderImage(chart, ImageSize, 2.0);
    EXPECT_TRUE(colourNear(sharp, where(chart, 0.654321, 88) * 2, Qt::blue, 2));
    EXPECT_FALSE(colourNear(sharp, where(chart, 0.3, 90) * 2, Qt::blue, 2));
    // Zoomed in, the spike is found through the binary search of the visible range.
    chart.setAxisRange(AxisId::Bottom, 0.6543, 0.6544);
    EXPECT_TRUE(colourNear(renderImage(chart, ImageSize), where(chart, 0.654321, 90), Qt::blue, 1));
}

TEST(Renderer, GradientRunsFromStartAtTheBottomToEndAtTheTop)
{
    Chart chart = plainChart();
    chart.gradient() = Gradient{true, QColor(0, 255, 255), QColor(0, 128, 128)};
    const QImage image = renderImage(chart, ImageSize);
    EXPECT_TRUE(near(image.pixelColor(2, ImageSize.height() - 1), QColor(0, 255, 255), 8));
    EXPECT_TRUE(near(image.pixelColor(2, 0), QColor(0, 128, 128), 8));
    EXPECT_TRUE(near(image.pixelColor(2, ImageSize.height() / 2), QColor(0, 192, 192), 10));
}

// A 20 x 20 picture, red on the left half and blue on the right, on a chart without axes.
class PicturePlacementTest : public ::testing::Test
{
protected:
    QImage render(PicturePlacement placement)
    {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x)
                picture.setPixelColor(x, y, Qt::red);
        Chart chart;
        chart.setAxesVisible(false);
        chart.legend().visible = false;
        chart.background() = BackgroundPicture{picture, placement};
        return renderImage(chart, QSize(100, 60));
    }
};

TEST_F(PicturePlacementTest, CenterKeepsItsOwnSizeInTheMiddle)
{
    const QImage image = render(PicturePlacement::Center);
    EXPECT_TRUE(near(image.pixelColor(45, 30), Qt::red, 10));
    EXPECT_TRUE(near(image.pixelColor(55, 30), Qt::blue, 10));
    EXPECT_TRUE(near(image.pixelColor(5, 5), Qt::white, 10));
}

TEST_F(PicturePlacementTest, StretchFillsTheChart)
{
    const QImage image = render(PicturePlacement::Stretch);
    EXPECT_TRUE(near(image.pixelColor(5, 5), Qt::red, 10));
    EXPECT_TRUE(near(image.pixelColor(45, 55), Qt::red, 10));
    EXPECT_TRUE(near(image.pixelColor(55, 5), Qt::blue, 10));
    EXPECT_TRUE(near(image.pixelColor(95, 55), Qt::blue, 10));
}

TEST_F(PicturePlacementTest, TileRepeatsFromTheTopLeft)
{
    const QImage image = render(PicturePlacement::Tile);
    for (int x : {5, 25, 45, 85})
        EXPECT_TRUE(near(image.pixelColor(x, 45), Qt::red, 10)) << x;
    for (int x : {15, 35, 95})
        EXPECT_TRUE(near(image.pixelColor(x, 5), Qt::blue, 10)) << x;
}

TEST(Renderer, PieSlicesShowTheirColoursAndAnEmptyPieIsDrawnSafely)
{
    Chart pie = pieChartTemplate();
    pie.series(0).add(0, 1, Qt::red);
    pie.series(0).add(0, 1, Qt::blue);
    pie.series(0).add(0, 0, Qt::green); // an empty slice takes no room
    const QImage image = renderImage(pie, QSize(112, 89));
    EXPECT_GT(countColour(image, Qt::red), 300);
    EXPECT_GT(countColour(image, Qt::blue), 300);
    EXPECT_EQ(countColour(image, QColor(0, 255, 0)), 0);

    Chart empty = pieChartTemplate();
    empty.series(0).add(0, 0, Qt::red);
    EXPECT_EQ(countColour(renderImage(empty, QSize(112, 89)), Qt::red), 0);
}

TEST(Renderer, BadInputPaintsWithoutCrashing)
{
    Chart chart = workoutChartTemplate();
    Series s;
    s.add(0, NAN);
    s.add(INFINITY, 5);
    s.add(-1, 1e300);
    chart.addSeries(s);
    chart.addSeries(Series());
    for (AxisId id : AllAxes)
        chart.setAxisAutomatic(id, true);
    EXPECT_FALSE(renderImage(chart, ImageSize).isNull());
    EXPECT_FALSE(renderImage(Chart(), QSize(1, 1)).isNull());
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    paint(painter, QRectF(), chart); // an empty rectangle paints nothing
}

TEST(Renderer, ReportPageStaysSmallWhateverTheNumberOfPoints)
{
    Chart chart = workoutChartTemplate();
    for (int k = 0; k < 3; ++k) {
        Series s;
        s.setVerticalAxis(k == 0 ? VerticalAxis::Left : VerticalAxis::Right);
        const int n = 1000000;
        s.reserve(n);
        for (int i = 0; i < n; ++i)
            s.add(i / 86400.0, 100 + 40 * std::sin(i * 0.001 * (k + 1)) + (i % 7) * 3, QColor(0, 0, 255));
        chart.addSeries(s);
    }
    chart.setAxisAutomatic(AxisId::Bottom, true);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&writer);
    const double perMm = writer.resolution() / 25.4;
    paint(painter, QRectF(10 * perMm, 10 * perMm, 259.3 * perMm, 134.9 * perMm), chart);
    painter.end();
    EXPECT_LT(buffer.size(), 150 * 1024);
}

TEST(Renderer, PainterInOtherUnitsGetsTheSameDrawingAsDeviceUnits)
{
    // A report lays pages out in millimetres: the chart must come out as if drawn in pixels.
    Chart chart = plainChart();
    Series s;
    s.setColor(Qt::red);
    s.add(0, 10);
    s.add(1, 90);
    chart.addSeries(s);
    QImage image(ImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(4, 4);
    paint(painter, QRectF(0, 0, ImageSize.width() / 4.0, ImageSize.height() / 4.0), chart);
    painter.end();
    EXPECT_TRUE(colourNear(image, where(chart, 0.5, 50), Qt::red));
    EXPECT_TRUE(colourNear(image, where(chart, 0.25, 30), Qt::red));
    // One-pixel lines stay thin: a fourfold pen would colour far more pixels.
    EXPECT_LT(countColour(image, Qt::red), 3 * countColour(renderImage(chart, ImageSize), Qt::red));
}

TEST(Renderer, PrintAreaLeavesFifteenPercentOnEverySide)
{
    const QRectF area = insideMargins(QRectF(0, 0, 1000, 600));
    EXPECT_EQ(area, QRectF(150, 90, 700, 420));
    EXPECT_EQ(insideMargins(QRectF(10, 20, 100, 100), 0), QRectF(10, 20, 100, 100));
}

TEST(Layout, ThreeDBackPlaneIsOffsetAndOnlyPerspectiveShrinksIt)
{
    Chart chart = plainChart();
    chart.view3D().enabled = true;
    chart.setDepthPercent(30);
    const QRectF area(0, 0, 600, 400);
    chart.view3D().orthogonal = true;
    const ChartLayout oblique = computeLayout(chart, area);
    EXPECT_GT(oblique.depth.x(), 0);
    EXPECT_LT(oblique.depth.y(), 0); // the back plane lies up and to the right
    EXPECT_DOUBLE_EQ(oblique.backPlane().width(), oblique.plot.width());
    EXPECT_EQ(oblique.project(oblique.plot.center(), 0.5), oblique.plot.center() + oblique.depth / 2);

    chart.view3D().orthogonal = false;
    const ChartLayout perspective = computeLayout(chart, area);
    EXPECT_LT(perspective.backPlane().width(), perspective.plot.width() * 0.95);
    EXPECT_LT(perspective.backPlane().height(), perspective.plot.height() * 0.95);
    EXPECT_TRUE(area.contains(perspective.backPlane()));
    // The front plane is the same whatever the projection: zoom and pan work on it.
    EXPECT_EQ(perspective.project(perspective.plot.topLeft(), 0), perspective.plot.topLeft());

    chart.view3D().enabled = false;
    const ChartLayout flat = computeLayout(chart, area);
    EXPECT_EQ(flat.backPlane(), flat.plot);
}

TEST(Renderer, SeriesWithItsOwnScaleIsDrawnAgainstItAndLabelledBesideTheRightAxis)
{
    Chart chart = plainChart();
    Series heartRate;
    heartRate.setColor(Qt::blue);
    heartRate.add(0, 40);
    heartRate.add(1, 60);
    chart.addSeries(heartRate);
    Series altitude;
    altitude.setColor(Qt::red);
    altitude.add(0.1, 150);
    altitude.add(0.9, 150);
    altitude.setOwnScale(OwnScale{false, 100, 200});
    chart.addSeries(altitude);

    // The left axis's automatic range ignores the own-scale series.
    chart.setAxisAutomatic(AxisId::Left, true);
    EXPECT_EQ(chart.range(AxisId::Left).maximum, 60);

    const ChartLayout layout = computeLayout(chart, QRectF(QPointF(0, 0), QSizeF(ImageSize)));
    ASSERT_EQ(layout.ownScales.size(), 1u);
    const OwnScaleLayout &scale = layout.ownScales.front();
    EXPECT_EQ(scale.seriesIndex, 1);
    EXPECT_DOUBLE_EQ(scale.mapping.toPixel(150), layout.plot.center().y());
    EXPECT_FALSE(scale.labels.texts.isEmpty());

    const QImage image = renderImage(chart, ImageSize);
    EXPECT_TRUE(colourNear(image, QPointF(layout.mapping(AxisId::Bottom).toPixel(0.5), layout.plot.center().y()),
                           Qt::red));
    // The scale's axis line, in the curve's colour, right of the plot.
    int redRightOfPlot = 0;
    for (int x = int(layout.plot.right()) + 2; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, int(layout.plot.top()) + 10);
        redRightOfPlot += c.red() - c.green() > 60 ? 1 : 0;
    }
    EXPECT_GT(redRightOfPlot, 0);

    // Automatic: the series' own data bounds; an empty series shows no scale.
    chart.series(1).setOwnScale(OwnScale{});
    EXPECT_EQ(chart.ownScaleRange(1)->minimum, 150);
    chart.series(1).clear();
    EXPECT_TRUE(computeLayout(chart, QRectF(QPointF(0, 0), QSizeF(ImageSize))).ownScales.empty());
}

// The guides of an own scale are dashed lines across the plot at their levels, in the
// series colour, drawn only while the scale is; a level outside the scale is left out.
TEST(Renderer, OwnScaleGuidesAreDashedLinesAtTheirLevels)
{
    Chart chart = plainChart();
    Series alpha1;
    alpha1.setColor(QColor(200, 0, 120));
    alpha1.add(0.0, 1.4);
    alpha1.add(0.05, 1.4);
    alpha1.setOwnScale(OwnScale{false, 0.0, 1.5});
    alpha1.setScaleGuides({0.75, 0.5, 2.0});
    chart.addSeries(alpha1);
    const ChartLayout layout = computeLayout(chart, QRectF(QPointF(0, 0), QSizeF(ImageSize)));
    ASSERT_EQ(layout.ownScales.size(), 1u);
    const AxisMapping &scale = layout.ownScales.front().mapping;
    // Coloured and plain stretches along the row of each level, right of the short curve.
    auto runs = [&](const QImage &image, double level) {
        const int y = int(std::floor(scale.toPixel(level)));
        int coloured = 0, plain = 0;
        for (int x = int(layout.plot.center().x()); x < int(layout.plot.right()) - 2; ++x) {
            if (near(image.pixelColor(x, y), QColor(200, 0, 120), 60))
                ++coloured;
            else
                ++plain;
        }
        return std::pair{coloured, plain};
    };
    const QImage image = renderImage(chart, ImageSize);
    for (double level : {0.75, 0.5}) {
        SCOPED_TRACE(level);
        const auto [coloured, plain] = runs(image, level);
        EXPECT_GT(coloured, 10);
        EXPECT_GT(plain, 10) << "dashed, not solid";
    }
    EXPECT_EQ(runs(image, 1.0).first, 0) << "no line between the levels";

    chart.series(0).setActive(false);
    EXPECT_EQ(runs(renderImage(chart, ImageSize), 0.75).first, 0) << "hidden with its series";
}

// Marks without a line: two far points have no segment between them, and a cloud of many
// points is drawn whatever its size.
TEST(Renderer, ScatterDrawsEveryMarkAndNoLine)
{
    Chart chart = plainChart();
    Series cloud;
    cloud.setColor(Qt::blue);
    cloud.setLineVisible(false);
    cloud.setPointMarks(PointMarks::Circle);
    cloud.add(0.1, 10);
    cloud.add(0.9, 90);
    for (int i = 0; i < 20000; ++i) // unsorted x, many times the plot's width
        cloud.add(0.5 + 0.1 * std::sin(i * 0.7), 50 + 10 * std::cos(i * 1.3));
    chart.addSeries(cloud);
    const QImage image = renderImage(chart, ImageSize);
    EXPECT_TRUE(colourNear(image, where(chart, 0.1, 10), Qt::blue));
    EXPECT_TRUE(colourNear(image, where(chart, 0.9, 90), Qt::blue));
    EXPECT_TRUE(colourNear(image, where(chart, 0.5, 50), Qt::blue));
    EXPECT_FALSE(colourNear(image, where(chart, 0.25, 30), Qt::blue)); // on the segment a line would have
}

TEST(Renderer, ShadedBandsFillTheirStretchOfTheBottomAxis)
{
    Chart chart = plainChart();
    const QColor lf(255, 200, 120), hf(120, 200, 255);
    chart.setShadedBands({{0.2, 0.4, lf}, {0.4, 0.7, hf}});
    const QImage image = renderImage(chart, ImageSize);
    for (double y : {5.0, 50.0, 95.0}) {
        EXPECT_TRUE(colourNear(image, where(chart, 0.3, y), lf, 0)) << y;
        EXPECT_TRUE(colourNear(image, where(chart, 0.6, y), hf, 0)) << y;
        EXPECT_TRUE(colourNear(image, where(chart, 0.1, y), Qt::white, 0)) << y;
        EXPECT_TRUE(colourNear(image, where(chart, 0.8, y), Qt::white, 0)) << y;
    }
}

// In the legend a line series shows a stroke and a scatter its mark.
TEST(Renderer, LegendShowsAScattersMarkInsteadOfAStroke)
{
    Chart chart = plainChart();
    chart.legend().visible = true;
    for (bool line : {true, false}) {
        Series s;
        s.setColor(line ? QColor(0, 0, 255) : QColor(255, 0, 0));
        s.setTitle(line ? "Line" : "Marks");
        s.setLineVisible(line);
        s.setPointMarks(PointMarks::Circle);
        s.add(0.5, 50);
        chart.addSeries(s);
    }
    const QImage image = renderImage(chart, ImageSize);
    const ChartLayout layout = computeLayout(chart, QRectF(image.rect()));
    ASSERT_EQ(layout.legendEntries.size(), 2u);
    const double symbol = chart.legend().symbolWidth;
    for (const LegendEntry &e : layout.legendEntries) {
        const QColor colour = e.seriesIndex == 0 ? QColor(0, 0, 255) : QColor(255, 0, 0);
        const double cy = e.box.center().y();
        EXPECT_TRUE(colourNear(image, QPointF(e.box.left() + symbol / 2, cy), colour, 0)) << e.seriesIndex;
        EXPECT_EQ(colourNear(image, QPointF(e.box.left() + 4, cy), colour, 0), e.seriesIndex == 0) << e.seriesIndex;
    }
}

TEST(Layout, AxesWithoutDataStartAtZeroAndRiseInDistinctSteps)
{
    for (bool dateTime : {true, false}) {
        Chart chart;
        chart.axis(AxisId::Bottom).setDateTime(dateTime);
        chart.axis(AxisId::Bottom).setDateTimeFormat(QStringLiteral("h:mm:ss"));
        chart.setAxisAutomatic(AxisId::Bottom, true);
        const ChartLayout layout = computeLayout(chart, QRectF(0, 0, 600, 400));
        QStringList texts = layout.labels[size_t(AxisId::Bottom)].texts;
        ASSERT_GE(texts.size(), 2) << dateTime;
        EXPECT_EQ(layout.ranges[size_t(AxisId::Bottom)].minimum, 0) << dateTime;
        EXPECT_EQ(texts.front(), dateTime ? QStringLiteral("0:00:00") : QStringLiteral("0")) << dateTime;
        EXPECT_EQ(texts.removeDuplicates(), 0) << texts.join(u' ').toStdString();
    }
}

TEST(Renderer, GridLinesLieOnTheRowsAndColumnsOfTheirTicksInOnePixel)
{
    // The whole range and a zoomed stretch of it.
    const struct
    {
        double left[2];
        double bottom[2];
    } ranges[] = {{{-70, 250}, {0, 0.5}}, {{117.5, 163.25}, {0.1234, 0.1567}}};
    for (bool threeD : {false, true}) {
        for (const auto &range : ranges) {
            for (const QSize size : {QSize(400, 300), QSize(1000, 760), QSize(1280, 1000)}) {
                SCOPED_TRACE(testing::Message() << (threeD ? "3D " : "2D ") << size.width() << "x"
                                                << size.height() << " from " << range.left[0]);
                Chart chart = plainChart();
                chart.setAxisRange(AxisId::Left, range.left[0], range.left[1]);
                chart.setAxisRange(AxisId::Bottom, range.bottom[0], range.bottom[1]);
                for (AxisId id : {AxisId::Left, AxisId::Bottom}) {
                    chart.axis(id).setGridVisible(true);
                    chart.axis(id).setGridColor(Qt::black);
                }
                chart.view3D().enabled = threeD;
                chart.setDepthPercent(15);
                const QImage image = renderImage(chart, size);
                const ChartLayout layout = computeLayout(chart, QRectF(image.rect()));
                const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };

                const int column = int(layout.plot.left() + layout.plot.width() * 0.37);
                const std::vector<double> &rows = layout.axisLabels(AxisId::Left).ticks.major;
                ASSERT_GE(rows.size(), 3u);
                for (double v : rows) {
                    const int y = int(std::floor(layout.mapping(AxisId::Left).toPixel(v)));
                    if (y <= layout.plot.top() + 1 || y >= layout.plot.bottom() - 1)
                        continue;
                    EXPECT_TRUE(dark(column, y)) << "grid row of " << v;
                    EXPECT_FALSE(dark(column, y - 1) || dark(column, y + 1)) << "a single row for " << v;
                }
                const int row = int(layout.plot.top() + layout.plot.height() * 0.41);
                for (double v : layout.axisLabels(AxisId::Bottom).ticks.major) {
                    const int x = int(std::floor(layout.mapping(AxisId::Bottom).toPixel(v)));
                    if (x <= layout.plot.left() + 1 || x >= layout.plot.right() - 1)
                        continue;
                    EXPECT_TRUE(dark(x, row)) << "grid column of " << v;
                    EXPECT_FALSE(dark(x - 1, row) || dark(x + 1, row)) << "a single column for " << v;
                }
            }
        }
    }
}

// A series with a bar width is drawn as filled bars from 0 to each point's y,
// that wide in data units; nothing of it stands above a bar's top or between bars.
TEST(Renderer, BarsFillFromZeroToTheirValue)
{
    Chart chart = plainChart();
    Series bars;
    bars.setColor(QColor(0, 0, 200));
    bars.setBarWidth(0.2);
    bars.add(0.25, 60);
    bars.add(0.75, 30);
    chart.addSeries(bars);
    const QImage image = renderImage(chart, ImageSize);
    const QColor blue(0, 0, 200);
    EXPECT_TRUE(colourNear(image, where(chart, 0.25, 30), blue, 0));
    EXPECT_TRUE(colourNear(image, where(chart, 0.30, 55), blue, 0)) << "bars are filled across their width";
    EXPECT_TRUE(colourNear(image, where(chart, 0.75, 5), blue, 0));
    EXPECT_FALSE(colourNear(image, where(chart, 0.25, 70), blue, 2));
    EXPECT_FALSE(colourNear(image, where(chart, 0.75, 40), blue, 2));
    EXPECT_FALSE(colourNear(image, where(chart, 0.5, 10), blue, 2)) << "nothing between the bars";
}
