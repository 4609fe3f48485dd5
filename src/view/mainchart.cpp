#include "view/mainchart.h"

#include "chart/chartwidget.h"

namespace zorvan {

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
    for (int index : {Series1, Series2, Series3, Series4, Series6, Series7, Series8, Series14, Series15,
                      Alpha1Curve})
        Chart1.series(index).clear();
    Chart2.series(Series5).clear();
}

} // namespace zorvan
