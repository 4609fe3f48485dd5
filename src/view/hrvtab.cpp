/*
 * Computes heart-rate variability figures for a stretch of beats and shows them as labels, a
 * scatter of successive intervals and a power spectrum. New beats first show their whole span;
 * later calls choose another stretch, and a repeated one costs nothing. The figures of the current
 * stretch are kept, and the labels, the spectrum and the report lines are all drawn from them, so
 * they agree with each other.
 */
#include "view/hrvtab.h"

#include "chart/chartwidget.h"

#include "ui_hrvtab.h"

#include <QLabel>

#include <algorithm>

namespace zorvan {

namespace {

constexpr int PoincareSeries = 0; // HrvChart1: the pairs
constexpr int IdentitySeries = 1; // HrvChart1: the line NN(i+1) = NN(i)
constexpr int SpectrumSeries = 0; // HrvChart2
constexpr double SpectrumTopHz = 0.5;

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

// The pairs must be added before the identity line, since PoincareSeries and IdentitySeries are
// positions in the order of adding.
Chart poincareDesign()
{
    Chart chart = plainChart(QStringLiteral("NN(i) (ms)"), QStringLiteral("NN(i+1) (ms)"));
    Series pairs;
    pairs.setColor(QColor(0, 0, 200));
    pairs.setLineVisible(false);
    pairs.setPointMarks(PointMarks::Circle);
    pairs.setMarkSize(2);
    chart.addSeries(pairs);
    Series identity;
    identity.setColor(QColor(160, 160, 160));
    chart.addSeries(identity);
    return chart;
}

// The bottom axis is fixed at 0 to SpectrumTopHz, the same limit at which showSpectrum stops
// adding points. The shaded bands share the edge kLfHigh, so they meet without a gap.
Chart spectrumDesign()
{
    Chart chart = plainChart(QStringLiteral("Hz"), QStringLiteral("ms²/Hz"));
    Series power;
    power.setColor(QColor(128, 0, 0));
    power.setLineWidth(1.5);
    chart.addSeries(power);
    chart.setShadedBands({{kLfLow, kLfHigh, QColor(255, 214, 150)}, {kLfHigh, kHfHigh, QColor(170, 215, 255)}});
    chart.setAxisRange(AxisId::Bottom, 0.0, SpectrumTopHz);
    chart.axis(AxisId::Bottom).setValueFormat(QStringLiteral("0.00"));
    return chart;
}

} // namespace

HrvTab::HrvTab(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::HrvTab>())
{
    ui->setupUi(this);
    for (ChartWidget *chart : {ui->HrvChart1, ui->HrvChart2}) {
        chart->setZoomEnabled(false);
        chart->setPanEnabled(false);
        chart->setMinimumSize(150, 150);
    }
    // Both designs have to be in place before clear(), which addresses their series by index.
    ui->HrvChart1->setChart(poincareDesign());
    ui->HrvChart2->setChart(spectrumDesign());
    clear();
}

// Defined here because unique_ptr needs the complete Ui::HrvTab to delete it, and ui_hrvtab.h is
// included in this source.
HrvTab::~HrvTab() = default;

ChartWidget *HrvTab::poincareChart() const
{
    return ui->HrvChart1;
}

ChartWidget *HrvTab::spectrumChart() const
{
    return ui->HrvChart2;
}

void HrvTab::setBeats(std::vector<double> intervalsMs, std::vector<double> beatTimes)
{
    m_series = HrvSeries(std::move(intervalsMs), std::move(beatTimes));
    // Forgets the last stretch. Otherwise new beats with the same first and last time would match
    // it, and showStretch would return with the old figures still on show.
    m_shown.reset();
    if (!m_series.isEmpty())
        showStretch(m_series.beatTimes().front(), m_series.beatTimes().back());
}

// Default figures replace the computed ones and go through showFigures, so the labels change along
// with the emptied charts. Forgetting the stretch lets the next showStretch compute again.
void HrvTab::clear()
{
    m_series = HrvSeries();
    m_figures = HrvFigures();
    m_shown.reset();
    ui->HrvChart1->series(PoincareSeries).clear();
    ui->HrvChart1->series(IdentitySeries).clear();
    ui->HrvChart2->series(SpectrumSeries).clear();
    showFigures();
}

void HrvTab::showStretch(double fromSeconds, double toSeconds)
{
    const std::pair<double, double> stretch{fromSeconds, toSeconds};
    // The comparison is exact and skips the computation when the chart reports an unchanged range.
    // After a reset m_shown holds no value and equals no stretch, so the next call goes through.
    if (m_shown == stretch)
        return;
    m_shown = stretch;
    m_figures = computeHrv(m_series, fromSeconds, toSeconds);
    showFigures();
    showPoincare(fromSeconds, toSeconds);
    showSpectrum();
}

void HrvTab::showFigures()
{
    const HrvFigureTexts t = hrvFigureTexts(m_figures);
    const std::pair<QLabel *, const QString *> values[] = {
        {ui->HrvBeatsValue, &t.beats}, {ui->HrvArtefactsValue, &t.artefacts}, {ui->HrvMeanNnValue, &t.meanNn},
        {ui->HrvMeanHrValue, &t.meanHeartRate}, {ui->HrvSdnnValue, &t.sdnn}, {ui->HrvRmssdValue, &t.rmssd},
        {ui->HrvPnn50Value, &t.pnn50}, {ui->HrvSd1Value, &t.sd1}, {ui->HrvSd2Value, &t.sd2},
        {ui->HrvLfValue, &t.lf}, {ui->HrvHfValue, &t.hf}, {ui->HrvLfHfValue, &t.lfHf},
    };
    for (const auto &[label, text] : values)
        label->setText(*text);
    // The note explains an empty spectrum chart, so it appears only when there are beats but no
    // spectrum could be had from them. Without beats it stays hidden.
    ui->HrvSpectrumNote->setVisible(!m_figures.spectrum && m_figures.beats > 0);
}

void HrvTab::showPoincare(double fromSeconds, double toSeconds)
{
    Chart &chart = ui->HrvChart1->chart();
    Series &pairs = chart.series(PoincareSeries);
    pairs.clear();
    const std::vector<std::pair<double, double>> points = poincarePoints(m_series, fromSeconds, toSeconds);
    pairs.reserve(int(points.size()));
    double low = 0.0, high = 0.0;
    for (const auto &[x, y] : points) {
        pairs.add(x, y);
        // The first pair sets both bounds, since starting from 0.0 would stretch the range down to
        // zero. Both coordinates go into the same bounds because the two axes share one range.
        low = pairs.count() == 1 ? std::min(x, y) : std::min({low, x, y});
        high = pairs.count() == 1 ? std::max(x, y) : std::max({high, x, y});
    }
    // Both axes over the same range, so that the identity line runs at 45 degrees.
    const double room = std::max(10.0, (high - low) * 0.05);
    Series &identity = chart.series(IdentitySeries);
    identity.clear();
    // Without pairs both series stay empty and the axes keep their last range.
    if (points.empty())
        return;
    identity.add(low - room, low - room);
    identity.add(high + room, high + room);
    chart.setAxisRange(AxisId::Bottom, low - room, high + room);
    chart.setAxisRange(AxisId::Left, low - room, high + room);
}

void HrvTab::showSpectrum()
{
    Chart &chart = ui->HrvChart2->chart();
    Series &power = chart.series(SpectrumSeries);
    power.clear();
    if (!m_figures.spectrum) {
        chart.setAxisRange(AxisId::Left, 0.0, 1.0);
        return;
    }
    const HrvSpectrum &s = *m_figures.spectrum;
    double top = 0.0;
    for (std::size_t k = 0; k < s.power.size(); ++k) {
        // Bin k stands for the frequency k · binWidth. With a width of 0.125, bins 0 to 4 are
        // drawn and bin 5, at 0.625, ends the loop.
        const double f = double(k) * s.binWidth;
        if (f > SpectrumTopHz)
            break;
        power.add(f, s.power[k]);
        // Bins below kLfLow are drawn but do not count for the scale, so a high peak there may run
        // off the top instead of flattening the bands of interest.
        if (f >= kLfLow)
            top = std::max(top, s.power[k]);
    }
    // Leaves ten percent of headroom above the highest counted bin. A spectrum of zeros gets the
    // range 0 to 1, as an axis needs some height.
    chart.setAxisRange(AxisId::Left, 0.0, top > 0.0 ? top * 1.1 : 1.0);
}

// The figures in three lines of four, for the report: beats, artefacts, mean NN and mean
// heart rate; SDNN, RMSSD, pNN50 and SD1; SD2, LF, HF and LF/HF. Each figure is named as the
// tab names it, in the active language, its unit (the caption's part in parentheses) after the
// value; a figure the tab leaves open ("–") goes without its unit.
QStringList HrvTab::reportLines() const
{
    if (!hasBeats())
        return {};
    // The order has to match the order of values from hrvValues, since caption and value are
    // paired by position alone.
    const QLabel *const captions[] = {
        ui->HrvBeatsCaption, ui->HrvArtefactsCaption, ui->HrvMeanNnCaption, ui->HrvMeanHrCaption,
        ui->HrvSdnnCaption,  ui->HrvRmssdCaption,     ui->HrvPnn50Caption,  ui->HrvSd1Caption,
        ui->HrvSd2Caption,   ui->HrvLfCaption,        ui->HrvHfCaption,     ui->HrvLfHfCaption,
    };
    HrvRow captionTexts;
    for (std::size_t i = 0; i < HrvFigureCount; ++i)
        captionTexts[i] = captions[i]->text();
    return hrvReportLines(captionTexts, hrvValues(hrvFigureTexts(m_figures)));
}

} // namespace zorvan
