// The view of what the main window shows, taken from its own controls and state.
#include "app/mainwindow.h"

#include "chart/chartwidget.h"
#include "report/reportform.h"
#include "ui/colors.h"
#include "ui/language/language.h"
#include "workout/workoutcharts.h"
#include "view/hrvtab.h"
#include "view/splittable.h"

#include "ui_mainwindow.h"


namespace zorvan {
namespace {

// A curve the window shows: its box is checked and enabled (the file has the channel).
bool isShown(const QCheckBox &box)
{
    return box.isChecked() && box.isEnabled();
}

Series seriesOf(const Chart &chart, int index, SeriesKind kind)
{
    return index < chart.seriesCount() ? chart.series(index) : Series(kind);
}

} // namespace

WorkoutView MainWindow::workoutView(const QString &comment) const
{
    WorkoutView view;
    const int language = Language::language();
    view.language = language == Danish ? ReportLanguage::Danish : ReportLanguage::English;
    view.texts = reportTableTexts(language);
    view.comment = comment;
    view.fileNameText = ui->selectedFileText->text();
    view.noteText = ui->fileNoteText->text();
    view.date = m_recording.Date;
    view.startTime = m_recording.StartTime;
    view.length = m_recording.Length;
    view.interval = m_recording.Interval;
    view.dataPerPoint = ui->dataPerPointSpin->value();
    view.pointCountText = ui->pointCountLabel->text();
    view.averageHrText = ui->averageHeartRateLabel->text();
    view.averageCadenceText = ui->averageCadenceLabel->text();
    view.averageSpeedText = ui->averageSpeedLabel->text();
    view.averageAltitudeText = ui->averageAltitudeLabel->text();
    view.averagePowerText = ui->averagePowerLabel->text();
    view.chartNoticeText = ui->mainChartWidget->notice();
    view.hrvLines = m_hrvTab->reportLines();
    view.alpha1Lines = m_hrvTab->alpha1ReportLines();
    view.trainingLoadText = ui->trainingLoadLabel->text();
    view.zoneLower = {m_recording.Lower1, m_recording.Lower2, m_recording.Lower3};
    view.zoneUpper = {m_recording.Upper1, m_recording.Upper2, m_recording.Upper3};
    const QLabel *zoneLabels[] = {ui->zone1TimeLabel, ui->zone2TimeLabel, ui->zone3TimeLabel};
    for (std::size_t zone = 0; zone < 3; ++zone) {
        view.zoneTimeTexts[zone] = zoneLabels[zone]->text();
        view.zoneColors[zone] = fontColor(zoneLabels[zone]);
    }
    view.hrSplitLines = ui->heartRateSplitsTable->lines();
    view.speedSplitLines = ui->distanceSplitsTable->lines();
    view.showHr = isShown(*ui->heartRateCheck);
    view.showSpeed = isShown(*ui->speedCheck);
    view.showCadence = isShown(*ui->cadenceCheck);
    view.showAltitude = isShown(*ui->altitudeCheck);
    view.showPower = isShown(*ui->powerCheck);
    const Chart &main = ui->mainChartWidget->chart();
    view.mainChart = main;
    view.hrSeries = seriesOf(main, MainSeries::mainHeartRateSeries, SeriesKind::Line);
    view.speedSeries = seriesOf(main, MainSeries::mainSpeedSeries, SeriesKind::Line);
    view.cadenceSeries = seriesOf(main, MainSeries::mainCadenceSeries, SeriesKind::Line);
    view.altitudeSeries = seriesOf(main, MainSeries::mainAltitudeSeries, SeriesKind::Line);
    view.powerSeries = seriesOf(main, MainSeries::mainPowerSeries, SeriesKind::Line);
    view.zonePie = seriesOf(ui->zonePieChart->chart(), MainSeries::zonePieSeries, SeriesKind::Pie);
    return view;
}

const ChartWidget &MainWindow::mainChartWidget() const
{
    return *ui->mainChartWidget;
}

} // namespace zorvan
