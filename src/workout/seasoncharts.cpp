/*
 * Turns the rows of a season into three filled chart values; nothing is drawn here. The charts are
 * built one after the other in the same steps: the shared template, the styled series, the points
 * from an analysis function over `rows`, then the left axis from the extremes met on the way and
 * the bottom axis from the first and last day. Series are filled before they are added, and the
 * order of adding is what the SeasonSeries numbers in the header stand for, so the two must change
 * together.
 */
#include "workout/seasoncharts.h"

#include "workout/seasontexts.h"

#include <algorithm>

namespace zorvan {

namespace {

Chart seasonChartTemplate()
{
    Chart chart;
    chart.legend().visible = true;
    chart.legend().position = LegendPosition::Top;
    chart.margins() = Margins{2, 2, 2, 3};
    Axis &bottom = chart.axis(AxisId::Bottom);
    bottom.setCalendar(true);
    bottom.setDateTimeFormat(QStringLiteral("d MMM"));
    bottom.setIncrement(1);
    chart.axis(AxisId::Left).setGridVisible(true);
    chart.axis(AxisId::Right).setVisible(false);
    return chart;
}

Series line(const QString &title, const QColor &color, double width = 2)
{
    Series s(SeriesKind::Line);
    s.setTitle(title);
    s.setColor(color);
    s.setLineWidth(width);
    return s;
}

// The bottom axis over [first, last] days with half a day to spare on each side.
void spanDays(Chart &chart, double first, double last)
{
    // At least one day is spanned even when both ends fall together: first = last = 100 gives 99.5
    // to 101.5.
    chart.setAxisRange(AxisId::Bottom, first - 0.5, std::max(first + 1.0, last) + 0.5);
}

} // namespace

SeasonCharts seasonCharts(const std::vector<WorkoutFigures> &rows, int language, const QDate &lastDay)
{
    SeasonCharts charts;

    charts.weeklyLoadTitle = seasonText(SeasonText::WeeklyLoadTitle, language);
    charts.weeklyLoad = seasonChartTemplate();
    Series bars = line(seasonText(SeasonText::Trimp, language), QColor(40, 110, 190));
    bars.setBarWidth(6.0);
    const std::vector<WeeklyLoad> weeks = weeklyLoads(rows);
    double highest = 0;
    for (const WeeklyLoad &w : weeks) {
        // Monday + 3 is the Thursday, the middle of the day numbers Monday to Monday + 6 that make
        // up the week.
        bars.add(double(w.monday.toJulianDay()) + 3.0, w.load);
        highest = std::max(highest, w.load);
    }
    charts.weeklyLoad.addSeries(bars);
    // The floor of 10 keeps the axis from having no height when there is no load; a highest week
    // of 200 gives 0 to 220.
    charts.weeklyLoad.setAxisRange(AxisId::Left, 0, std::max(10.0, highest * 1.1));
    if (!weeks.empty())
        spanDays(charts.weeklyLoad, double(weeks.front().monday.toJulianDay()),
                 double(weeks.back().monday.toJulianDay()) + 6);

    charts.fitnessTitle = seasonText(SeasonText::FitnessTitle, language);
    charts.fitness = seasonChartTemplate();
    Series fitness = line(seasonText(SeasonText::Fitness, language), QColor(30, 90, 200));
    Series fatigue = line(seasonText(SeasonText::Fatigue, language), QColor(200, 40, 90));
    Series form = line(seasonText(SeasonText::Form, language), QColor(40, 150, 60));
    const std::vector<DailyLoad> days = dailyLoads(rows, lastDay);
    // Zero stays on the axis: `low` only falls when form turns negative, so a lowest form of -20
    // puts the lower end at -22.
    double low = 0, high = 10;
    for (const DailyLoad &d : days) {
        const double x = double(d.day.toJulianDay());
        fitness.add(x, d.chronic);
        fatigue.add(x, d.acute);
        form.add(x, d.form);
        low = std::min({low, d.form});
        high = std::max({high, d.chronic, d.acute});
    }
    for (Series *s : {&fitness, &fatigue, &form})
        charts.fitness.addSeries(*s);
    charts.fitness.setAxisRange(AxisId::Left, low * 1.1, high * 1.1);
    if (!days.empty())
        spanDays(charts.fitness, double(days.front().day.toJulianDay()), double(days.back().day.toJulianDay()));

    charts.hrvTitle = seasonText(SeasonText::HrvTitle, language);
    charts.hrv = seasonChartTemplate();
    Series readings = line(seasonText(SeasonText::HrvReading, language), QColor(90, 90, 90));
    readings.setLineVisible(false);
    readings.setPointMarks(PointMarks::Circle);
    readings.setMarkSize(3);
    Series mean = line(seasonText(SeasonText::HrvMean, language), QColor(30, 90, 200));
    Series bandLow = line(seasonText(SeasonText::HrvBandLow, language), QColor(140, 180, 230), 1);
    Series bandHigh = line(seasonText(SeasonText::HrvBandHigh, language), QColor(140, 180, 230), 1);
    // One legend entry serves the pair, since the lower line's title already reads ± 1 SD.
    bandHigh.setShownInLegend(false);
    const std::vector<HrvTrendPoint> trend = morningHrvTrend(rows);
    double top = 10;
    for (const HrvTrendPoint &p : trend) {
        // The time of day as a fraction sets readings of one day apart: 06:00 adds 0.25.
        const double x = double(p.day.toJulianDay()) + p.time.msecsSinceStartOfDay() / 86400000.0;
        readings.add(x, p.rmssd);
        mean.add(x, p.rollingMean);
        // A point without a band adds nothing to either band line. The upper value is read on the
        // test of the lower one, so the two must be set together.
        if (p.bandLow) {
            bandLow.add(x, *p.bandLow);
            bandHigh.add(x, *p.bandHigh);
        }
        top = std::max({top, p.rmssd, p.bandHigh.value_or(0.0)});
    }
    for (Series *s : {&bandLow, &bandHigh, &mean, &readings})
        charts.hrv.addSeries(*s);
    charts.hrv.setAxisRange(AxisId::Left, 0, top * 1.1);
    if (!trend.empty())
        spanDays(charts.hrv, double(trend.front().day.toJulianDay()), double(trend.back().day.toJulianDay()));
    return charts;
}

} // namespace zorvan
