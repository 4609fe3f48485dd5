// Frame cost of the main chart: three curves and six zone lines painted into a 1600 x 900
// image with antialiasing, for a small and a huge recording, zoomed in, in 2D and 3D, with the
// curves as doubles and as the program keeps them (compact); and the
// size of a report chart written to a PDF page.

#include "chart/chartrenderer.h"
#include "sampleworkout.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <map>

using namespace zorvan;

namespace {

const Chart &workout(int points)
{
    static std::map<int, Chart> charts;
    auto it = charts.find(points);
    if (it == charts.end()) {
        Chart chart = sample::workoutChart(points);
        for (int i = 0; i < chart.seriesCount(); ++i)
            chart.series(i).setActive(true);
        it = charts.emplace(points, chart).first;
    }
    return it->second;
}

void paintFrames(benchmark::State &state, const Chart &chart, qreal pixelRatio = 1.0)
{
    QImage image(QSize(1600, 900) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // The chart paints its own background over the whole image, so the image is not cleared
    // between frames.
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        paint(painter, QRectF(0, 0, 1600, 900), chart);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Frame3D(benchmark::State &state)
{
    paintFrames(state, workout(static_cast<int>(state.range(0))));
}

void BM_Frame2D(benchmark::State &state)
{
    Chart chart = workout(static_cast<int>(state.range(0)));
    chart.view3D().enabled = false;
    paintFrames(state, chart);
}

// The curves as the program keeps them: values as tenths in 16-bit codes, times on the
// sample grid (2 bytes a point instead of 16).
void BM_Frame2DCompact(benchmark::State &state)
{
    const int points = static_cast<int>(state.range(0));
    Chart chart = workout(points);
    chart.view3D().enabled = false;
    for (int curve = 0; curve < 3; ++curve) {
        Series &series = chart.series(curve);
        Series::Codes codes(static_cast<size_t>(series.count()));
        for (int i = 0; i < series.count(); ++i)
            codes[static_cast<size_t>(i)] = static_cast<std::uint16_t>(std::lround(series.y(i) * 10));
        const QColor color = series.pointColor(0);
        series.setCodedPoints(XGrid{2 * 3600.0 / points, 86400.0, 0}, {}, std::move(codes), 0.1, color);
    }
    paintFrames(state, chart);
}

// A high-DPI screen: the same 1600 x 900 widget at twice the pixels.
void BM_Frame3DHighDpi(benchmark::State &state)
{
    paintFrames(state, workout(static_cast<int>(state.range(0))), 2.0);
}

void BM_FrameZoomedOnePercent(benchmark::State &state)
{
    Chart chart = workout(static_cast<int>(state.range(0)));
    const AxisRange full = chart.range(AxisId::Bottom);
    const double middle = (full.minimum + full.maximum) / 2;
    chart.setAxisRange(AxisId::Bottom, middle, middle + full.span() / 100);
    paintFrames(state, chart);
}

// Bytes of a landscape A4 page holding the report's large chart (259.3 x 134.9 mm).
void BM_PdfChartPage(benchmark::State &state)
{
    const Chart &chart = workout(static_cast<int>(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        const double perMm = writer.resolution() / 25.4;
        paint(painter, QRectF(10 * perMm, 10 * perMm, 259.3 * perMm, 134.9 * perMm), chart);
        painter.end();
        bytes = buffer.size();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(BM_Frame3D)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2D)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2DCompact)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame3DHighDpi)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameZoomedOnePercent)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfChartPage)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return zorvan::runBenchmarks(argc, argv);
}
