#include "view/mainchart.h"

#include "chart/chartwidget.h"

namespace zorvan {

namespace {

Series lineSeries(const QString &title, const QColor &color, VerticalAxis axis, bool active, bool inLegend)
{
    Series series(SeriesKind::Line);
    series.setTitle(title);
    series.setColor(color);
    series.setVerticalAxis(axis);
    series.setActive(active);
    series.setShownInLegend(inLegend);
    series.setPointMarks(PointMarks::None);
    return series;
}

} // namespace

Chart mainChartDesign()
{
    Chart chart = workoutChartTemplate();
    // The form's own gradient; every rebuild replaces it by the colours of BitBtn11 and BitBtn12.
    chart.gradient() = Gradient{true, QColor(128, 255, 255), QColor(64, 128, 128)};
    chart.addSeries(lineSeries(QStringLiteral("HR"), QColor(0, 0, 255), VerticalAxis::Left, true, true));
    chart.addSeries(lineSeries(QStringLiteral("Speed"), QColor(0, 128, 0), VerticalAxis::Right, false, true));
    chart.addSeries(
        lineSeries(QStringLiteral("Cadence"), QColor(128, 0, 0), VerticalAxis::Right, false, true));
    const QColor zoneColors[] = {QColor(0, 128, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    for (int bound = 0; bound < 2; ++bound)
        for (const QColor &color : zoneColors)
            chart.addSeries(lineSeries(QString(), color, VerticalAxis::Left, false, false));
    Series artefacts = lineSeries(QStringLiteral("Artefacts"), QColor(255, 0, 0), VerticalAxis::Left, false, true);
    artefacts.setLineVisible(false);
    artefacts.setPointMarks(PointMarks::Circle);
    artefacts.setMarkSize(3);
    chart.addSeries(artefacts);
    for (const auto &[title, color] : {std::pair{"Altitude", QColor(128, 0, 128)},
                                       std::pair{"Power", QColor(255, 128, 0)}}) {
        Series series = lineSeries(QLatin1String(title), color, VerticalAxis::Right, false, true);
        series.setOwnScale(OwnScale{});
        chart.addSeries(series);
    }
    return chart;
}

Chart zonePieDesign()
{
    return pieChartTemplate();
}

namespace {

// The heart-zone pie's own percent format; the band pie keeps the template's.
Chart heartZonePieDesign()
{
    Chart chart = zonePieDesign();
    chart.series(0).setPercentFormat(QStringLiteral("##0 %"));
    return chart;
}

} // namespace

Chart splitChartDesign()
{
    Chart chart;
    chart.legend().visible = true;
    chart.legend().position = LegendPosition::Top;
    chart.legend().background = QColor(192, 192, 192);
    chart.legend().frameVisible = false;
    chart.legend().symbolWidth = 40;
    chart.view3D().enabled = false;
    Axis &bottom = chart.axis(AxisId::Bottom);
    bottom.setGridVisible(false);
    bottom.setTitle(QStringLiteral("Distance"));
    chart.axis(AxisId::Left).setTitle(QStringLiteral("km/t"));
    chart.axis(AxisId::Right).setVisible(false);
    chart.axis(AxisId::Top).setVisible(false);

    Series speed = lineSeries(QStringLiteral("Speed"), Qt::black, VerticalAxis::Left, true, true);
    speed.setPointMarks(PointMarks::Circle);
    speed.setMarkSize(2);
    chart.addSeries(speed);
    chart.addSeries(lineSeries(QStringLiteral("Average"), Qt::red, VerticalAxis::Left, true, true));
    return chart;
}

void setUpCharts(ChartWidget &Chart1, ChartWidget &Chart2, ChartWidget &Chart3, ChartWidget &Chart4)
{
    Chart1.setChart(mainChartDesign());
    Chart2.setChart(heartZonePieDesign());
    Chart4.setChart(zonePieDesign());
    for (ChartWidget *pie : {&Chart2, &Chart4}) {
        pie->setZoomEnabled(false);
        pie->setPanEnabled(false);
    }
    Chart3.setChart(splitChartDesign());
    Chart3.setZoomEnabled(false);
    Chart3.setPanEnabled(false);
}

void clearInfoPanelSeries(ChartWidget &Chart1, ChartWidget &Chart2)
{
    using namespace MainSeries;
    for (int index : {Series1, Series2, Series3, Series4, Series6, Series7, Series8, Series14, Series15})
        Chart1.series(index).clear();
    Chart2.series(Series5).clear();
}

} // namespace zorvan
