// The high-contrast look, seen in the pixels drawn: the captions of the designed
// workout chart (blue, green and yellow on a cyan-to-teal gradient) against what
// they stand on, measured with the web accessibility guidelines' formula.
#include "chart/chartlayout.h"
#include "chart/chartrenderer.h"
#include "workout/workoutcharts.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>

using namespace zorvan;

namespace {

double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double wcagContrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast of any pixel of `area` against `background`: a caption's
// solid glyph strokes, where its large type covers whole pixels.
double captionContrast(const QImage &image, const QRect &area, QRgb background)
{
    double strongest = 1;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            strongest = std::max(strongest, wcagContrast(image.pixel(x, y), background));
    return strongest;
}

Chart designedChart()
{
    Chart chart = workoutChartTemplate();
    const QFont large(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
    chart.axis(AxisId::Left).setLabelFont(large);
    chart.axis(AxisId::Right).setLabelFont(large);
    chart.legend().font = large;
    chart.setAxisRange(AxisId::Bottom, 0, 1);
    Series hr;
    hr.setTitle(QStringLiteral("HR"));
    hr.setColor(QColor(0, 0, 255));
    hr.add(0, 100);
    hr.add(1, 150);
    chart.addSeries(hr);
    Series speed;
    speed.setVerticalAxis(VerticalAxis::Right);
    speed.setColor(QColor(0, 128, 0));
    speed.add(0, 30);
    speed.add(1, 40);
    chart.addSeries(speed);
    Series altitude; // a light colour on a scale of its own
    altitude.setColor(QColor(255, 255, 0));
    altitude.setOwnScale(OwnScale{false, 0, 400});
    altitude.add(0, 100);
    altitude.add(1, 300);
    chart.addSeries(altitude);
    return chart;
}

struct Measured
{
    double leftLabels = 99;  // the weakest of the left axis's labels
    double ownScale = 99;    // the weakest label of the own scale
    QRgb besideLabels = 0;   // what the left labels stand on, by the chart's edge
};

Measured measure(const Chart &chart)
{
    const QSize size(1000, 700);
    const QImage image = renderImage(chart, size).convertToFormat(QImage::Format_RGB32);
    const ChartLayout layout = computeLayout(chart, QRectF(QPointF(0, 0), QSizeF(size)), &image);
    const double u = layout.unit;
    Measured m;
    const AxisMapping &left = layout.mapping(AxisId::Left);
    for (double value : layout.axisLabels(AxisId::Left).ticks.major) {
        const int y = int(left.toPixel(value));
        // Clear of the ticks by the plot; the chart's own edge shows what the label stands on.
        const QRect band(int(layout.outer.left()), y - int(8 * u), int(layout.plot.left() - 9 * u - layout.outer.left()),
                         int(16 * u));
        const QRgb under = image.pixel(2, y);
        m.besideLabels = under;
        m.leftLabels = std::min(m.leftLabels, captionContrast(image, band, under));
    }
    const OwnScaleLayout &scale = layout.ownScales.at(0);
    const double from = layout.backPlane().right() + scale.offset + 12 * u;
    for (double value : scale.labels.ticks.major) {
        const int y = int(scale.mapping.toPixel(value));
        const QRect band(int(from), y - int(8 * u), int(layout.outer.right() - from), int(16 * u));
        m.ownScale = std::min(m.ownScale, captionContrast(image, band, image.pixel(image.width() - 3, y)));
    }
    return m;
}

} // namespace

TEST(HighContrastChart, CaptionsReachTheGuidelinesContrastOnAPlainPanel)
{
    Chart chart = designedChart();
    const Measured designed = measure(chart);
    EXPECT_LT(designed.leftLabels, 4.5) << "blue on the dark end of the gradient: the fault the look mends";
    EXPECT_LT(designed.ownScale, 4.5) << "yellow on cyan";

    chart.setHighContrast(true);
    const Measured high = measure(chart);
    EXPECT_GE(high.leftLabels, 4.5);
    EXPECT_GE(high.ownScale, 4.5);
    EXPECT_EQ(high.besideLabels, qRgb(255, 255, 255)) << "the gradient stays inside the plot";
}

TEST(HighContrastChart, CaptionShadesKeepTheirHue)
{
    Chart chart = designedChart();
    chart.setHighContrast(true);
    for (const QColor &color : {QColor(255, 255, 0), QColor(0, 128, 0), QColor(0, 200, 255)}) {
        const QColor shade = captionColor(chart, color);
        EXPECT_GE(wcagContrast(shade.rgb(), qRgb(255, 255, 255)), 4.5) << color.name().toStdString();
        EXPECT_NEAR(shade.hsvHue(), color.hsvHue(), 4) << color.name().toStdString();
    }
    EXPECT_EQ(captionColor(chart, QColor(0, 0, 255)), QColor(0, 0, 255)) << "blue on white needs no change";
    chart.setHighContrast(false);
    EXPECT_EQ(captionColor(chart, QColor(255, 255, 0)), QColor(255, 255, 0)) << "the designed look is left alone";
}
