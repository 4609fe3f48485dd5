#include "view/chartsummary.h"

#include "workout/channels.h"

#include "analysis/hrv.h"
#include "chart/chartwidget.h"
#include "base/daytime.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace zorvan {

namespace {

// The name a chart has in its form, before the summary of what it shows: the same source
// texts in the same contexts as the forms' accessible names.
QString baseName(QStringView chart)
{
    static const struct
    {
        const char *chart;
        const char *context;
        const char *name;
    } names[] = {
        {"mainChartWidget", "zorvan::MainWindow", QT_TRANSLATE_NOOP("zorvan::MainWindow", "Heart rate, speed and cadence chart")},
        {"zonePieChart", "zorvan::MainWindow", QT_TRANSLATE_NOOP("zorvan::MainWindow", "Heart rate zone pie chart")},
        {"lapChart", "zorvan::MainWindow", QT_TRANSLATE_NOOP("zorvan::MainWindow", "Split times chart")},
        {"bandPieChart", "zorvan::MainWindow", QT_TRANSLATE_NOOP("zorvan::MainWindow", "Cadence or speed band pie chart")},
        {"hrvPoincareChart", "zorvan::HrvTab", QT_TRANSLATE_NOOP("zorvan::HrvTab", "Poincaré plot of the NN intervals")},
        {"hrvSpectrumChart", "zorvan::HrvTab", QT_TRANSLATE_NOOP("zorvan::HrvTab", "Spectrum of the NN intervals")},
        {"hrvTachogramChart", "zorvan::HrvTab", QT_TRANSLATE_NOOP("zorvan::HrvTab", "Tachogram")},
        {"hrvAlpha1Chart", "zorvan::HrvTab", QT_TRANSLATE_NOOP("zorvan::HrvTab", "DFA α1 over the workout")},
    };
    for (const auto &entry : names) {
        if (chart == QLatin1String(entry.chart))
            return QCoreApplication::translate(entry.context, entry.name);
    }
    return {};
}

void setName(ChartWidget &chart, const QString &name)
{
    if (chart.accessibleName() != name)
        chart.setAccessibleName(name);
}

// The indices [first, end) of the points of `series` with x in [from, to].
std::pair<int, int> pointsBetween(const Series &series, double from, double to)
{
    if (series.isSortedByX())
        return {series.lowerBoundX(from), series.upperBoundX(to)};
    const auto inside = [&](int i) { return series.x(i) >= from && series.x(i) <= to; };
    int first = 0;
    while (first < series.count() && !inside(first))
        ++first;
    if (first == series.count())
        return {0, 0};
    int end = series.count();
    while (!inside(end - 1))
        --end;
    return {first, end};
}

struct Curve
{
    int series;
    const char *name; // in the context "Chartsummary"
    int decimals;
};

// The main chart's curves in the order of their check boxes: the channels, then α1.
constexpr std::array<Curve, kAllChannelCount + 1> kCurves = [] {
    std::array<Curve, kAllChannelCount + 1> curves{};
    for (std::size_t ch = 0; ch < kChannels.size(); ++ch)
        curves[ch] = {kChannels[ch].mainSeries, kChannels[ch].summaryName, kChannels[ch].summaryDecimals};
    curves[kChannels.size()] = {MainSeries::Alpha1Curve, QT_TRANSLATE_NOOP("Chartsummary", "DFA α1"), 2};
    return curves;
}();

// "a", "a and b", "a, b and c".
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + u' ' + QCoreApplication::translate("Chartsummary", "and") + u' ' +
           items.back();
}

QString mainChartSummary(const ChartWidget &chart)
{
    const double from = chart.axisMinimum(AxisId::Bottom);
    const double to = chart.axisMaximum(AxisId::Bottom);
    const QLocale locale;
    QStringList names, figures;
    int points = -1;
    for (const Curve &curve : kCurves) {
        const Series &series = chart.series(curve.series);
        if (!series.isActive() || series.isEmpty())
            continue;
        const auto [first, end] = pointsBetween(series, from, to);
        names << QCoreApplication::translate("Chartsummary", curve.name);
        if (points < 0)
            points = end - first;
        if (end <= first)
            continue;
        double low = series.y(first), high = low, sum = 0;
        for (int i = first; i < end; ++i) {
            const double v = series.y(i);
            low = std::min(low, v);
            high = std::max(high, v);
            sum += v;
        }
        figures << QCoreApplication::translate("Chartsummary", "%1 %2 to %3, average %4")
                       .arg(names.back(), locale.toString(low, 'f', curve.decimals),
                            locale.toString(high, 'f', curve.decimals),
                            locale.toString(sum / (end - first), 'f', curve.decimals));
    }
    if (names.isEmpty())
        return baseName(u"mainChartWidget");
    QString curves = listed(names);
    curves[0] = curves[0].toUpper();
    QString text = QCoreApplication::translate("Chartsummary", "%1 over %2 to %3, %4 points")
                       .arg(curves, formatDayFraction(from, pattern::HMmSs), formatDayFraction(to, pattern::HMmSs),
                            QString::number(points));
    if (!figures.isEmpty())
        text += QStringLiteral("; ") + figures.join(QStringLiteral("; "));
    return text;
}

// A slice is named by its label, or by its number when it has none.
QString pieSummary(const ChartWidget &pie, QStringView key)
{
    const Series &slices = pie.series(0);
    double total = 0;
    for (double value : slices.yValues())
        total += value;
    QString text = baseName(key);
    for (int i = 0; total > 0 && i < slices.count(); ++i) {
        const QString label = slices.pointLabel(i).isEmpty() ? QString::number(i + 1) : slices.pointLabel(i);
        text += QStringLiteral(", %1: %2 %").arg(label, QString::number(qRound(100 * slices.y(i) / total)));
    }
    return text;
}

QString pointsSummary(const Series &series, QStringView key)
{
    return series.isEmpty() ? baseName(key) : QCoreApplication::translate("Chartsummary", "%1, %2 points").arg(baseName(key)).arg(series.count());
}

// The frequency of the highest power from the lowest HRV band up.
QString spectrumSummary(const Series &power)
{
    int top = -1;
    for (int i = 0; i < power.count(); ++i) {
        if (power.x(i) >= kLfLow && (top < 0 || power.y(i) > power.y(top)))
            top = i;
    }
    if (top < 0)
        return baseName(u"hrvSpectrumChart");
    return QCoreApplication::translate("Chartsummary", "%1, highest at %2 Hz").arg(baseName(u"hrvSpectrumChart"), QLocale().toString(power.x(top), 'f', 2));
}

} // namespace

void ShowChartSummaries(const ViewControls &c)
{
    setName(*c.mainChartWidget, mainChartSummary(*c.mainChartWidget));
    setName(*c.zonePieChart, pieSummary(*c.zonePieChart, u"zonePieChart"));
    setName(*c.bandPieChart, pieSummary(*c.bandPieChart, u"bandPieChart"));
    setName(*c.lapChart, pointsSummary(c.lapChart->series(MainSeries::lapSpeedSeries), u"lapChart"));
    if (c.hrvTab) {
        const HrvTab &hrv = *c.hrvTab;
        setName(*hrv.poincareChart(), pointsSummary(hrv.poincarePairs(), u"hrvPoincareChart"));
        setName(*hrv.spectrumChart(), spectrumSummary(hrv.spectrumChart()->series(0)));
        setName(*hrv.tachogramChart(), pointsSummary(hrv.tachogramIntervals(), u"hrvTachogramChart"));
        setName(*hrv.alpha1Chart(), pointsSummary(hrv.alpha1Chart()->series(0), u"hrvAlpha1Chart"));
    }
}

} // namespace zorvan
