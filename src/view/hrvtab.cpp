/*
 * Shows the heart-rate variability of one stretch of a recording as figures and in four charts.
 * setHrv takes the build's result and shows the whole recording; showStretch, the common path for
 * every stretch, remembers the bounds and the figures and then redraws the charts from them. A
 * change of the correction, the α1 window or the step recalculates m_hrv, shows the remembered
 * stretch again and emits seriesChanged last, so that receivers read the new state. Times are held
 * in seconds and drawn as day fractions plus m_clockOffset, so the offset has to be set before the
 * beats.
 */
#include "view/hrvtab.h"

#include "chart/chartwidget.h"
#include "base/numbers.h"
#include "workout/hrvtexts.h"
#include "workout/workoutbuild.h"
#include "workout/workoutcharts.h"

#include "ui_hrvtab.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

// hrvPoincareChart: the ellipse first, so that it is drawn over the pairs.
constexpr int EllipseSeries = 0;  // hrvPoincareChart: the SD1/SD2 ellipse
// These numbers follow the order of the addSeries calls in the design functions below; changing
// one without the other would fill the wrong series.
constexpr int PoincareSeries = 1; // hrvPoincareChart: the pairs
constexpr int IdentitySeries = 2; // hrvPoincareChart: the line NN(i+1) = NN(i)
constexpr int SpectrumSeries = 0; // hrvSpectrumChart
constexpr int TachogramSeries = 0; // hrvTachogramChart: the corrected intervals
constexpr int CorrectedSeries = 1; // hrvTachogramChart: the corrected beats
constexpr int Alpha1Series = 0;    // hrvAlpha1Chart
// The end of the frequency axis and also the point where showSpectrum stops adding values.
constexpr double SpectrumTopHz = 0.5;
// Steps round the ellipse, 5 degrees each.
constexpr int EllipsePoints = 72;
const QColor CorrectedColor(255, 0, 0);
const QColor StretchShade(255, 255, 255);

// The common base of the four designs: no legend, no walls, and only the bottom and left axes.
Chart plainChart(const QString &bottomTitle, const QString &leftTitle)
{
    Chart chart;
    chart.legend().visible = false;
    chart.walls().back.visible = false;
    chart.walls().left.visible = false;
    chart.walls().bottom.visible = false;
    chart.margins() = Margins{4, 4, 4, 4};
    chart.axis(AxisId::Right).setVisible(false);
    chart.axis(AxisId::Top).setVisible(false);
    chart.axis(AxisId::Bottom).setTitle(bottomTitle);
    chart.axis(AxisId::Left).setTitle(leftTitle);
    return chart;
}

Chart poincareDesign()
{
    Chart chart = plainChart(QStringLiteral("NN(i) (ms)"), QStringLiteral("NN(i+1) (ms)"));
    // Flat, so that the ellipse is drawn as one line where it lies.
    chart.view3D().enabled = false;
    Series ellipse;
    ellipse.setColor(QColor(230, 110, 0));
    ellipse.setLineWidth(2);
    chart.addSeries(ellipse);
    Series pairs;
    pairs.setColor(QColor(0, 0, 200));
    // The pairs form a cloud, so only their marks are drawn and no line joins one pair to the
    // next.
    pairs.setLineVisible(false);
    pairs.setPointMarks(PointMarks::Circle);
    pairs.setMarkSize(2);
    chart.addSeries(pairs);
    Series identity;
    identity.setColor(QColor(160, 160, 160));
    chart.addSeries(identity);
    return chart;
}

Chart spectrumDesign()
{
    Chart chart = plainChart(QStringLiteral("Hz"), QStringLiteral("ms²/Hz"));
    Series power;
    power.setColor(QColor(128, 0, 0));
    power.setLineWidth(1.5);
    chart.addSeries(power);
    // The two bands share the edge kLfHigh, so they meet without a gap.
    chart.setShadedBands({{kLfLow, kLfHigh, QColor(255, 214, 150)}, {kLfHigh, kHfHigh, QColor(170, 215, 255)}});
    // Fixed once for good: showSpectrum sets only the left axis.
    chart.setAxisRange(AxisId::Bottom, 0.0, SpectrumTopHz);
    chart.axis(AxisId::Bottom).setValueFormat(QStringLiteral("0.00"));
    return chart;
}

// A time axis like the main chart's: day fractions shown as clock times.
void clockAxis(Chart &chart)
{
    Axis &bottom = chart.axis(AxisId::Bottom);
    bottom.setDateTime(true);
    bottom.setDateTimeFormat(QStringLiteral("h:mm:ss"));
    // One second as a fraction of a day, the smallest step that the format h:mm:ss can tell apart.
    bottom.setIncrement(1.0 / 86400.0);
}

Chart tachogramDesign()
{
    Chart chart = plainChart(QString(), QStringLiteral("R-R (ms)"));
    chart.view3D().enabled = false;
    clockAxis(chart);
    Series intervals;
    intervals.setColor(QColor(0, 0, 200));
    chart.addSeries(intervals);
    Series corrected;
    corrected.setColor(CorrectedColor);
    corrected.setLineVisible(false);
    corrected.setPointMarks(PointMarks::Circle);
    corrected.setMarkSize(3);
    chart.addSeries(corrected);
    return chart;
}

// α1 on the main chart's own scale, with its guides; the left axis stays empty.
Chart alpha1Design()
{
    Chart chart = plainChart(QString(), QString());
    chart.view3D().enabled = false;
    clockAxis(chart);
    chart.axis(AxisId::Left).setVisible(false);
    chart.setPanelColor(QColor(235, 235, 235));
    // A copy of the main chart's series, so both charts draw α1 alike. It is activated here
    // because this chart shows α1 whatever the main window's check box says.
    Series alpha1 = mainChartDesign().series(MainSeries::Alpha1Curve);
    alpha1.setActive(true);
    chart.addSeries(alpha1);
    return chart;
}

} // namespace

HrvTab::HrvTab(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::HrvTab>())
{
    ui->setupUi(this);
    for (ChartWidget *chart : {ui->hrvPoincareChart, ui->hrvSpectrumChart, ui->hrvTachogramChart, ui->hrvAlpha1Chart}) {
        chart->setZoomEnabled(false);
        chart->setPanEnabled(false);
        chart->setMinimumSize(150, 120);
    }
    // The designs add the series that the rest of the class reaches by index, so they must be in
    // place before clear() runs at the end.
    ui->hrvPoincareChart->setChart(poincareDesign());
    ui->hrvSpectrumChart->setChart(spectrumDesign());
    ui->hrvTachogramChart->setChart(tachogramDesign());
    ui->hrvAlpha1Chart->setChart(alpha1Design());
    // Set before the handlers are connected, so that choosing the default level does not start a
    // rebuild.
    ui->artefactLevelCombo->setCurrentIndex(int(ArtefactChoice().level));
    ui->correctionWarningLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    connect(ui->artefactMethodCombo, &QComboBox::currentIndexChanged, this, &HrvTab::rebuildSeries);
    // The level counts only for the threshold method; with any other method there is nothing to
    // work out again.
    connect(ui->artefactLevelCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (artefactChoice().method == ArtefactMethod::Threshold)
            rebuildSeries();
    });
    // Window and step affect α1 alone, so the corrected beats are kept and only the α1 windows are
    // made again.
    for (QSpinBox *spin : {ui->alpha1WindowSpin, ui->alpha1StepSpin})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            rebuildWindows();
            showAgain();
            emit seriesChanged();
        });
    // Each figure is tied to its caption ("sdnnCaptionLabel" to "sdnnValueLabel"), so that
    // assistive technology reads them together.
    for (QLabel *caption : findChildren<QLabel *>(QRegularExpression(QStringLiteral("CaptionLabel$")))) {
        const QString valueName = caption->objectName().chopped(int(qstrlen("CaptionLabel"))) + QStringLiteral("ValueLabel");
        // A caption without a value label of the matching name simply gets no buddy.
        if (auto *value = findChild<QLabel *>(valueName))
            caption->setBuddy(value);
    }
    clear();
}

// Defined here because the unique_ptr can delete Ui::HrvTab only where that type is complete.
HrvTab::~HrvTab() = default;

void HrvTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This puts the form's own texts back into the labels, so the values written at run time
        // have to be written again after it.
        ui->retranslateUi(this);
        showAgain();
        showThresholds();
    }
    QWidget::changeEvent(event);
}

const Series &HrvTab::poincarePairs() const
{
    return ui->hrvPoincareChart->series(PoincareSeries);
}

const Series &HrvTab::tachogramIntervals() const
{
    return ui->hrvTachogramChart->series(TachogramSeries);
}

ChartWidget *HrvTab::poincareChart() const
{
    return ui->hrvPoincareChart;
}

ChartWidget *HrvTab::spectrumChart() const
{
    return ui->hrvSpectrumChart;
}

ChartWidget *HrvTab::tachogramChart() const
{
    return ui->hrvTachogramChart;
}

ChartWidget *HrvTab::alpha1Chart() const
{
    return ui->hrvAlpha1Chart;
}

// The choice is made from the combo boxes' positions, so the order of their items in the form must
// fit artefactChoiceOf.
ArtefactChoice HrvTab::artefactChoice() const
{
    return artefactChoiceOf(ui->artefactMethodCombo->currentIndex(), ui->artefactLevelCombo->currentIndex());
}

Alpha1Settings HrvTab::alpha1Settings() const
{
    return Alpha1Settings{double(ui->alpha1WindowSpin->value()), double(ui->alpha1StepSpin->value())};
}

void HrvTab::setHrv(WorkoutHrv hrv)
{
    m_hrv = std::move(hrv);
    // The old bounds belong to the former recording and must not be applied to the new beats.
    m_shown.reset();
    showWindows();
    showCorrection();
    if (const std::optional<HrvStretch> whole = wholeHrvStretch(m_hrv))
        showStretch(*whole);
}

// The data is emptied before the show functions run, since they read m_hrv and m_figures.
// m_clockOffset is left as it is.
void HrvTab::clear()
{
    m_hrv = WorkoutHrv();
    m_figures = HrvFigures();
    m_shown.reset();
    ui->hrvPoincareChart->series(PoincareSeries).clear();
    ui->hrvPoincareChart->series(IdentitySeries).clear();
    ui->hrvPoincareChart->series(EllipseSeries).clear();
    ui->hrvSpectrumChart->series(SpectrumSeries).clear();
    ui->hrvTachogramChart->series(TachogramSeries).clear();
    ui->hrvTachogramChart->series(CorrectedSeries).clear();
    ui->hrvAlpha1Chart->series(Alpha1Series).clear();
    showFigures();
    showCorrection();
    showThresholds();
}

// The correction changed: the same beats marked and corrected the new way by the build's
// function, the stretch shown again.
void HrvTab::rebuildSeries()
{
    ui->artefactLevelCombo->setEnabled(artefactChoice().method == ArtefactMethod::Threshold);
    // No beats means no series to change, so only the correction's labels are refreshed and no
    // signal is sent.
    if (!hasBeats()) {
        showCorrection();
        return;
    }
    // Starts from intervalsMs() and not from correctedMs(), so one correction is not laid on top
    // of another. The arguments refer to the old m_hrv, which is replaced only after the call has
    // returned.
    m_hrv = makeWorkoutHrv(m_hrv.series.intervalsMs(), m_hrv.series.beatTimes(), artefactChoice(), alpha1Settings());
    showWindows();
    showCorrection();
    showAgain();
    emit seriesChanged();
}

// α1's window or step changed: α1 over the workout again, by the build's function.
void HrvTab::rebuildWindows()
{
    // Replaces the windows and the thresholds together; the series they are made from stays as it
    // is.
    m_hrv.alpha1 = alpha1Over(m_hrv.series, alpha1Settings());
    showWindows();
}

void HrvTab::showWindows()
{
    showThresholds();
    Series &curve = ui->hrvAlpha1Chart->series(Alpha1Series);
    curve.clear();
    curve.reserve(int(m_hrv.alpha1.windows.size()));
    for (const Alpha1Window &window : m_hrv.alpha1.windows)
        curve.add(m_clockOffset + window.time / 86400.0, window.alpha1);
    ui->hrvAlpha1Chart->update();
}

// The figures of the stretch shown, of the series as it is now: the build's own of every
// beat, or those of the stretch worked out again.
void HrvTab::showAgain()
{
    if (!m_shown)
        return;
    // The bounds are copied out before the reset; showStretch then stores them again.
    const auto [from, to] = *m_shown;
    m_shown.reset();
    const std::optional<HrvStretch> whole = wholeHrvStretch(m_hrv);
    if (whole && whole->fromSeconds == from && whole->toSeconds == to)
        showStretch(*whole);
    else
        showStretch(hrvStretchOf(m_hrv.series, from, to));
}

// m_figures must be set before the charts are drawn, because showPoincare takes SD1 and SD2 from
// it and showSpectrum the spectrum.
void HrvTab::showStretch(const HrvStretch &stretch)
{
    const double fromSeconds = stretch.fromSeconds;
    const double toSeconds = stretch.toSeconds;
    m_shown = std::pair{fromSeconds, toSeconds};
    m_figures = stretch.figures;
    showFigures();
    showPoincare(fromSeconds, toSeconds);
    showSpectrum();
    showTachogram(fromSeconds, toSeconds);
    showAlpha1(fromSeconds, toSeconds);
}

void HrvTab::showFigures()
{
    const HrvFigureTexts t = hrvFigureTexts(m_figures);
    // The pairs point at the strings inside `t`, which therefore has to live until the loop is
    // done.
    const std::pair<QLabel *, const QString *> values[] = {
        {ui->beatsValueLabel, &t.beats}, {ui->artefactsValueLabel, &t.artefacts}, {ui->meanNnValueLabel, &t.meanNn},
        {ui->meanHeartRateValueLabel, &t.meanHeartRate}, {ui->sdnnValueLabel, &t.sdnn}, {ui->rmssdValueLabel, &t.rmssd},
        {ui->pnn50ValueLabel, &t.pnn50}, {ui->sd1ValueLabel, &t.sd1}, {ui->sd2ValueLabel, &t.sd2},
        {ui->lfValueLabel, &t.lf}, {ui->hfValueLabel, &t.hf}, {ui->lfHfValueLabel, &t.lfHf},
    };
    for (const auto &[label, text] : values)
        label->setText(*text);
    ui->alpha1ValueLabel->setText(m_figures.alpha1 ? formatNumber(*m_figures.alpha1, pattern::Int2Dec)
                                                 : QStringLiteral("–"));
    // The note is for a stretch that has beats but no spectrum; an empty tab does not show it.
    ui->spectrumNoteLabel->setVisible(!m_figures.spectrum && m_figures.beats > 0);
}

// The corrected beats of the whole recording, and the warning when α1 rests on too many.
void HrvTab::showCorrection()
{
    // Repeated here because setHrv and clear() come this way without passing through
    // rebuildSeries.
    ui->artefactLevelCombo->setEnabled(artefactChoice().method == ArtefactMethod::Threshold);
    ui->correctedBeatsValueLabel->setText(hasBeats() ? correctedBeatsText(m_hrv.series.artefacts()) : QStringLiteral("–"));
    ui->correctionWarningLabel->setVisible(hasBeats() && correctionTooHigh(m_hrv.series.artefacts()));
}

void HrvTab::showThresholds()
{
    const ThresholdTexts texts = thresholdTexts(m_hrv.alpha1.thresholds);
    const std::pair<QLabel *, QString> labels[] = {
        {ui->aerobicThresholdLabel, hasBeats() ? texts.aerobic : QString()},
        {ui->anaerobicThresholdLabel, texts.anaerobic},
        {ui->thresholdFitLabel, texts.fit},
    };
    // An empty text hides its label, so a line with nothing to say takes no room.
    for (const auto &[label, text] : labels) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
}

void HrvTab::showPoincare(double fromSeconds, double toSeconds)
{
    Chart &chart = ui->hrvPoincareChart->chart();
    Series &pairs = chart.series(PoincareSeries);
    pairs.clear();
    const std::vector<std::pair<double, double>> points = poincarePoints(m_hrv.series, fromSeconds, toSeconds);
    pairs.reserve(int(points.size()));
    double low = 0.0, high = 0.0, sumX = 0.0, sumY = 0.0;
    for (const auto &[x, y] : points) {
        pairs.add(x, y);
        // The first pair sets both bounds. Otherwise the starting 0.0 would count as a value, and
        // pairs between 800 and 900 ms would get an axis from about zero.
        low = pairs.count() == 1 ? std::min(x, y) : std::min({low, x, y});
        high = pairs.count() == 1 ? std::max(x, y) : std::max({high, x, y});
        sumX += x;
        sumY += y;
    }
    // Both axes over the same range, so that the identity line runs at 45 degrees.
    const double room = std::max(10.0, (high - low) * 0.05);
    Series &identity = chart.series(IdentitySeries);
    identity.clear();
    Series &ellipse = chart.series(EllipseSeries);
    ellipse.clear();
    // All three series are already empty here, so nothing of the former stretch remains; the axes
    // keep their last range.
    if (points.empty())
        return;
    identity.add(low - room, low - room);
    identity.add(high + room, high + room);
    chart.setAxisRange(AxisId::Bottom, low - room, high + room);
    chart.setAxisRange(AxisId::Left, low - room, high + room);
    if (!m_figures.sd1 || !m_figures.sd2)
        return;
    // Centred on the mean pair; SD2 along the identity line, SD1 across it.
    const double cx = sumX / double(points.size());
    const double cy = sumY / double(points.size());
    // The direction of the identity line is (1, 1)/√2, so dividing here lets the loop add a and b
    // to x and y directly. With SD2 = 80, along is 56.57 and angle 0 gives a point 56.57 to the
    // right and 56.57 up, which is 80 from the centre. In the same way b moves x down and y up,
    // across the line.
    const double along = *m_figures.sd2 / std::sqrt(2.0);
    const double across = *m_figures.sd1 / std::sqrt(2.0);
    ellipse.reserve(EllipsePoints + 1);
    // The last step, k = EllipsePoints, repeats the first point at 360 degrees and closes the
    // ellipse; hence the one extra place reserved.
    for (int k = 0; k <= EllipsePoints; ++k) {
        const double angle = 2.0 * M_PI * double(k) / EllipsePoints;
        const double a = along * std::cos(angle);
        const double b = across * std::sin(angle);
        ellipse.add(cx + a - b, cy + a + b);
    }
}

void HrvTab::showSpectrum()
{
    Chart &chart = ui->hrvSpectrumChart->chart();
    Series &power = chart.series(SpectrumSeries);
    power.clear();
    if (!m_figures.spectrum) {
        chart.setAxisRange(AxisId::Left, 0.0, 1.0);
        return;
    }
    const HrvSpectrum &s = *m_figures.spectrum;
    double top = 0.0;
    for (std::size_t k = 0; k < s.power.size(); ++k) {
        // Entry k of the power lies at k times the bin width; the entries rise in frequency, so
        // the loop can stop at the first one past the axis.
        const double f = double(k) * s.binWidth;
        if (f > SpectrumTopHz)
            break;
        power.add(f, s.power[k]);
        // Power below the LF band is drawn but does not set the scale, so a high value there
        // cannot flatten the LF and HF bands; it may run out at the top.
        if (f >= kLfLow)
            top = std::max(top, s.power[k]);
    }
    // A tenth of room above the highest value, for example 2200 for a peak of 2000. Without any
    // power the axis runs to 1, so that its range is not empty.
    chart.setAxisRange(AxisId::Left, 0.0, top > 0.0 ? top * 1.1 : 1.0);
}

// The corrected intervals of the stretch over time, the corrected ones marked at their
// corrected values.
void HrvTab::showTachogram(double fromSeconds, double toSeconds)
{
    Chart &chart = ui->hrvTachogramChart->chart();
    Series &intervals = chart.series(TachogramSeries);
    Series &corrected = chart.series(CorrectedSeries);
    intervals.clear();
    corrected.clear();
    // A half-open range of indices: `last` is one past the final beat, and first == last means no
    // beat.
    const auto [first, last] = m_hrv.series.beatsIn(fromSeconds, toSeconds);
    intervals.reserve(int(last - first));
    const std::vector<double> &values = m_hrv.series.correctedMs();
    const std::vector<double> &times = m_hrv.series.beatTimes();
    double low = 0.0, high = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double x = m_clockOffset + times[i] / 86400.0;
        intervals.add(x, values[i]);
        if (m_hrv.series.isArtefact(i))
            corrected.add(x, values[i]);
        // The first beat sets both bounds, so the starting 0.0 does not enter the range.
        low = i == first ? values[i] : std::min(low, values[i]);
        high = i == first ? values[i] : std::max(high, values[i]);
    }
    // Both series are empty by now; the chart gets a plain left axis and must still be repainted
    // to drop the old curve.
    if (first >= last) {
        chart.setAxisRange(AxisId::Left, 0.0, 1.0);
        ui->hrvTachogramChart->update();
        return;
    }
    const double room = std::max(10.0, (high - low) * 0.05);
    chart.setAxisRange(AxisId::Left, low - room, high + room);
    // The axis spans the stretch asked for and not just its beats, so a gap at either end remains
    // visible.
    chart.setAxisRange(AxisId::Bottom, m_clockOffset + fromSeconds / 86400.0, m_clockOffset + toSeconds / 86400.0);
    ui->hrvTachogramChart->update();
}

// α1 over the whole workout, the stretch the other charts show shaded.
void HrvTab::showAlpha1(double fromSeconds, double toSeconds)
{
    Chart &chart = ui->hrvAlpha1Chart->chart();
    if (hasBeats()) {
        const std::vector<double> &times = m_hrv.series.beatTimes();
        // front() and back() need at least one beat, which hasBeats() ensures. The end lies at
        // least one second after the start, so a recording with a single beat still gets an axis
        // with some width.
        chart.setAxisRange(AxisId::Bottom, m_clockOffset + times.front() / 86400.0,
                           m_clockOffset + std::max(times.back(), times.front() + 1.0) / 86400.0);
        chart.setShadedBands(
            {{m_clockOffset + fromSeconds / 86400.0, m_clockOffset + toSeconds / 86400.0, StretchShade}});
    } else {
        chart.setShadedBands({});
    }
    ui->hrvAlpha1Chart->update();
}

// The figures in three lines of four, for the report: beats, artefacts, mean NN and mean
// heart rate; SDNN, RMSSD, pNN50 and SD1; SD2, LF, HF and LF/HF. Each figure is named as the
// tab names it, in the active language, its unit (the caption's part in parentheses) after the
// value; a figure the tab leaves open ("–") goes without its unit.
QStringList HrvTab::reportLines() const
{
    if (!hasBeats())
        return {};
    // Made from m_figures, so the report gives the stretch shown at the moment, which need not be
    // the whole recording.
    return hrvReportLines(hrvCaptions(), hrvValues(hrvFigureTexts(m_figures)));
}

QStringList HrvTab::alpha1ReportLines() const
{
    if (!hasBeats())
        return {};
    // The namespace is written out because the member of the same name would hide the free
    // function. α1 is that of the stretch shown, while the thresholds come from the windows over
    // the whole workout.
    return zorvan::alpha1ReportLines(m_figures.alpha1, m_hrv.alpha1.thresholds);
}

} // namespace zorvan
