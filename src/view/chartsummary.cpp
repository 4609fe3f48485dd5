#include "view/chartsummary.h"

#include "app/language/language.h"
#include "chart/chartwidget.h"
#include "format/daytime.h"
#include "hrm/commands/ids.h"
#include "view/mainchart.h"

#include <algorithm>

namespace zorvan {

namespace {

QString baseName(QStringView chart)
{
    return LanguageTable::of(LanguageWindow::VektaForm).text(LanguageKind::AccessibleNames, chart, Language::language());
}

void setName(ChartWidget &chart, const QString &name)
{
    if (chart.accessibleName() != name)
        chart.setAccessibleName(name);
}

// The number of points of `series` with x in [from, to].
int pointsBetween(const Series &series, double from, double to)
{
    const std::vector<double> &x = series.xValues();
    if (series.isSortedByX())
        return int(std::upper_bound(x.begin(), x.end(), to) - std::lower_bound(x.begin(), x.end(), from));
    return int(std::count_if(x.begin(), x.end(), [&](double v) { return v >= from && v <= to; }));
}

QString mainChartSummary(const ChartWidget &chart)
{
    const QString name = baseName(u"Chart1");
    const double from = chart.axisMinimum(AxisId::Bottom);
    const double to = chart.axisMaximum(AxisId::Bottom);
    for (int index : {MainSeries::Series1, MainSeries::Series9, MainSeries::Series10}) {
        const Series &curve = chart.series(index);
        if (curve.isActive() && !curve.isEmpty())
            return ids(u"IDS_ChartSummary")
                .arg(name, formatDayFraction(from, pattern::HhMmSs), formatDayFraction(to, pattern::HhMmSs),
                     QString::number(pointsBetween(curve, from, to)));
    }
    return name;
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

} // namespace

void ShowChartSummaries(const ViewControls &c)
{
    setName(*c.Chart1, mainChartSummary(*c.Chart1));
    setName(*c.Chart2, pieSummary(*c.Chart2, u"Chart2"));
    setName(*c.Chart4, pieSummary(*c.Chart4, u"Chart4"));
    const int splitPoints = c.Chart3->series(MainSeries::Series11).count();
    setName(*c.Chart3, splitPoints > 0 ? ids(u"IDS_ChartPoints").arg(baseName(u"Chart3")).arg(splitPoints)
                                       : baseName(u"Chart3"));
}

} // namespace zorvan
