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

WorkoutView TVektaForm::workoutView(const QString &comment) const
{
    WorkoutView view;
    const int language = Language::language();
    view.language = language == Danish ? ReportLanguage::Danish : ReportLanguage::English;
    view.texts = reportTableTexts(language);
    view.comment = comment;
    view.fileNameText = ui->StaticText1->text();
    view.noteText = ui->StaticText2->text();
    view.date = m_recording.Date;
    view.startTime = m_recording.StartTime;
    view.length = m_recording.Length;
    view.interval = m_recording.Interval;
    view.dataPerPoint = ui->SpinEdit18->value();
    view.pointCountText = ui->Label13->text();
    view.averageHrText = ui->Label31->text();
    view.averageCadenceText = ui->Label58->text();
    view.averageSpeedText = ui->Label89->text();
    view.averageAltitudeText = ui->Label91->text();
    view.averagePowerText = ui->Label92->text();
    view.chartNoticeText = ui->Chart1->notice();
    view.hrvLines = m_hrvTab->reportLines();
    view.alpha1Lines = m_hrvTab->alpha1ReportLines();
    view.trainingLoadText = ui->TrainingLoadLabel->text();
    view.zoneLower = {m_recording.Lower1, m_recording.Lower2, m_recording.Lower3};
    view.zoneUpper = {m_recording.Upper1, m_recording.Upper2, m_recording.Upper3};
    const QLabel *zoneLabels[] = {ui->Label19, ui->Label20, ui->Label21};
    for (std::size_t zone = 0; zone < 3; ++zone) {
        view.zoneTimeTexts[zone] = zoneLabels[zone]->text();
        view.zoneColors[zone] = fontColor(zoneLabels[zone]);
    }
    view.hrSplitLines = ui->HeartRateSplitTable->lines();
    view.speedSplitLines = ui->DistanceSplitTable->lines();
    view.showHr = isShown(*ui->CheckBox4);
    view.showSpeed = isShown(*ui->CheckBox5);
    view.showCadence = isShown(*ui->CheckBox6);
    view.showAltitude = isShown(*ui->CheckBox13);
    view.showPower = isShown(*ui->CheckBox14);
    const Chart &main = ui->Chart1->chart();
    view.mainChart = main;
    view.hrSeries = seriesOf(main, MainSeries::Series1, SeriesKind::Line);
    view.speedSeries = seriesOf(main, MainSeries::Series9, SeriesKind::Line);
    view.cadenceSeries = seriesOf(main, MainSeries::Series10, SeriesKind::Line);
    view.altitudeSeries = seriesOf(main, MainSeries::Series14, SeriesKind::Line);
    view.powerSeries = seriesOf(main, MainSeries::Series15, SeriesKind::Line);
    view.zonePie = seriesOf(ui->Chart2->chart(), MainSeries::Series5, SeriesKind::Pie);
    return view;
}

const ChartWidget &TVektaForm::Chart1() const
{
    return *ui->Chart1;
}

} // namespace zorvan
