#include "view/chartsummary.h"

#include "workout/channels.h"

#include "analysis/hrv.h"
#include "chart/chartwidget.h"
#include "base/daytime.h"
#include "ui/language/ids.h"
#include "ui/language/language.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"

#include <QLocale>

#include <algorithm>

namespace zorvan {

namespace {

QString baseName(QStringView chart)
{
    return LanguageTable::of(LanguageWindow::MainWindow).text(LanguageKind::AccessibleNames, chart, Language::language());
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
    QStringView nameId;
    int decimals;
};

// The main chart's curves in the order of their check boxes: the channels, then α1.
constexpr std::array<Curve, kAllChannelCount + 1> kCurves = [] {
    std::array<Curve, kAllChannelCount + 1> curves{};
    for (std::size_t ch = 0; ch < kChannels.size(); ++ch)
        curves[ch] = {kChannels[ch].mainSeries, kChannels[ch].summaryId, kChannels[ch].summaryDecimals};
    curves[kChannels.size()] = {MainSeries::Alpha1Curve, u"IDS_SummaryAlpha1", 2};
    return curves;
}();

// "a", "a and b", "a, b and c".
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + u' ' + ids(u"IDS_SummaryAnd") + u' ' +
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
        names << ids(curve.nameId);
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
        figures << ids(u"IDS_CurveSummary")
                       .arg(names.back(), locale.toString(low, 'f', curve.decimals),
                            locale.toString(high, 'f', curve.decimals),
                            locale.toString(sum / (end - first), 'f', curve.decimals));
    }
    if (names.isEmpty())
        return baseName(u"mainChartWidget");
    QString curves = listed(names);
    curves[0] = curves[0].toUpper();
    QString text = ids(u"IDS_ChartSummary")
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
    return series.isEmpty() ? baseName(key) : ids(u"IDS_ChartPoints").arg(baseName(key)).arg(series.count());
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
    return ids(u"IDS_SpectrumSummary").arg(baseName(u"hrvSpectrumChart"), QLocale().toString(power.x(top), 'f', 2));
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
