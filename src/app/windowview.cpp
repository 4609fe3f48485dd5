// The view of what the main window shows, for the report and the previews: the texts kept
// as the window wrote its panels, the recording's header, and the main chart's model.
// Nothing is read back from a label, a memo or a check box.
#include "app/mainwindow.h"

#include "chart/chartwidget.h"
#include "report/workoutexport.h"
#include "workout/channels.h"
#include "workout/workoutcharts.h"
#include "view/hrvtab.h"

#include "ui_mainwindow.h"


namespace zorvan {
namespace {

// Hands back a copy, or an empty series of the given kind when the chart has fewer series. Only
// the upper bound is tested, so the index must not be negative.
Series seriesOf(const Chart &chart, int index, SeriesKind kind)
{
    return index < chart.seriesCount() ? chart.series(index) : Series(kind);
}

} // namespace

WorkoutView MainWindow::workoutView(const QString &comment) const
{
    WorkoutView view = m_shownView;
    view.comment = comment;
    view.date = m_recording.Date;
    view.startTime = m_recording.StartTime;
    view.length = m_recording.Length;
    view.interval = m_recording.Interval;
    view.dataPerPoint = m_dataPerPoint;
    view.hrvLines = m_hrvTab->reportLines();
    view.alpha1Lines = m_hrvTab->alpha1ReportLines();
    view.zoneLower = {m_recording.Lower1, m_recording.Lower2, m_recording.Lower3};
    view.zoneUpper = {m_recording.Upper1, m_recording.Upper2, m_recording.Upper3};
    const Chart &main = ui->mainChartWidget->chart();
    view.mainChart = main;
    for (const ChannelRow &row : kChannels) {
        WorkoutView::ChannelView &channel = view.channel(row.channel);
        channel.series = seriesOf(main, row.mainSeries, SeriesKind::Line);
        // The curve is drawn when its box is ticked and the file has the channel.
        channel.shown = channel.series.isActive();
    }
    view.zonePie = seriesOf(ui->zonePieChart->chart(), MainSeries::zonePieSeries, SeriesKind::Pie);
    return view;
}

const ChartWidget &MainWindow::mainChartWidget() const
{
    return *ui->mainChartWidget;
}

} // namespace zorvan
