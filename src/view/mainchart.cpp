#include "view/mainchart.h"

#include "workout/channels.h"

#include "chart/chartwidget.h"

namespace zorvan {

void setUpCharts(ChartWidget &mainChartWidget, ChartWidget &zonePieChart, ChartWidget &lapChart, ChartWidget &bandPieChart)
{
    mainChartWidget.setChart(mainChartDesign());
    zonePieChart.setChart(heartZonePieDesign());
    bandPieChart.setChart(zonePieDesign());
    for (ChartWidget *pie : {&zonePieChart, &bandPieChart}) {
        pie->setZoomEnabled(false);
        pie->setPanEnabled(false);
    }
    lapChart.setChart(splitChartDesign());
    lapChart.setZoomEnabled(false);
    lapChart.setPanEnabled(false);
}

void clearInfoPanelSeries(ChartWidget &mainChartWidget, ChartWidget &zonePieChart)
{
    using namespace MainSeries;
    for (const ChannelRow &row : kChannels)
        mainChartWidget.series(row.mainSeries).clear();
    for (int index : {zone1UpperSeries, zone2UpperSeries, zone3UpperSeries, zone1LowerSeries, zone2LowerSeries, zone3LowerSeries, Alpha1Curve})
        mainChartWidget.series(index).clear();
    zonePieChart.series(zonePieSeries).clear();
}

} // namespace zorvan
