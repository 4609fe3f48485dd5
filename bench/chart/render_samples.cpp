// Renders the sample workout in the looks worth checking by eye into PNG files:
// render_samples <output folder>.

#include "chart/chartrenderer.h"
#include "workout/workoutcharts.h"
#include "sampleworkout.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

using namespace zorvan;

namespace {

QImage stripes()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 90), 6));
    p.drawLine(0, 64, 64, 0);
    p.setBrush(QColor(255, 200, 0, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(16, 16), 8, 8);
    return image;
}

void save(const Chart &chart, const QSize &size, const QString &path)
{
    if (!renderImage(chart, size).save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    Chart chart = sample::workoutChart(7200);
    for (int i = 3; i < chart.seriesCount(); ++i)
        chart.series(i).setActive(true);
    chart.axis(AxisId::Left).setGridVisible(true);

    save(chart, {800, 600}, out.filePath(QStringLiteral("chart-3d.png")));
    save(chart, {1600, 900}, out.filePath(QStringLiteral("chart-3d-1600.png")));
    Chart flat = chart;
    flat.view3D().enabled = false;
    save(flat, {800, 600}, out.filePath(QStringLiteral("chart-2d.png")));
    save(flat, {1600, 900}, out.filePath(QStringLiteral("chart-2d-1600.png")));
    Chart deep = chart;
    deep.setDepthPercent(40);
    deep.view3D().orthogonal = false;
    save(deep, {800, 600}, out.filePath(QStringLiteral("chart-3d-deep.png")));
    Chart picture = chart;
    picture.background().image = stripes();
    picture.background().placement = PicturePlacement::Tile;
    save(picture, {800, 600}, out.filePath(QStringLiteral("chart-picture-tile.png")));
    picture.background().placement = PicturePlacement::Center;
    picture.gradient().visible = false;
    save(picture, {800, 600}, out.filePath(QStringLiteral("chart-picture-center.png")));
    Chart big = sample::workoutChart(1000000);
    save(big, {1600, 900}, out.filePath(QStringLiteral("chart-million.png")));

    // The split-time chart: speed per lap over the distance, with the average line.
    Chart laps;
    laps.legend().background = QColor(192, 192, 192);
    laps.legend().frameVisible = false;
    laps.legend().symbolWidth = 40;
    laps.axis(AxisId::Bottom).setTitle(QStringLiteral("Distance"));
    laps.axis(AxisId::Bottom).setGridVisible(false);
    laps.axis(AxisId::Left).setTitle(QStringLiteral("km/t"));
    Series lapSpeed;
    lapSpeed.setTitle(QStringLiteral("Speed"));
    lapSpeed.setColor(Qt::black);
    lapSpeed.setPointMarks(PointMarks::Circle);
    lapSpeed.setMarkSize(2);
    const double speeds[] = {28.8, 31.2, 30.1, 33.4, 29.7};
    for (int i = 0; i < 5; ++i)
        lapSpeed.add(5.0 * (i + 1), speeds[i], Qt::black);
    laps.addSeries(lapSpeed);
    Series average;
    average.setTitle(QStringLiteral("Average"));
    average.setColor(Qt::red);
    average.add(0, 30.6, Qt::red);
    average.add(25, 30.6, Qt::red);
    laps.addSeries(average);
    for (AxisId id : AllAxes)
        laps.setAxisAutomatic(id, true);
    save(laps, {153, 201}, out.filePath(QStringLiteral("laps-small.png")));
    save(laps, {460, 600}, out.filePath(QStringLiteral("laps-large.png")));

    Chart pie = pieChartTemplate();
    pie.series(0).add(0, 30, QColor(0, 200, 0));
    pie.series(0).add(0, 50, QColor(255, 255, 0));
    pie.series(0).add(0, 20, QColor(255, 0, 0));
    save(pie, {112, 89}, out.filePath(QStringLiteral("pie-small.png")));
    pie.series(0).setMarksVisible(true);
    save(pie, {400, 300}, out.filePath(QStringLiteral("pie-marks.png")));
    return 0;
}
