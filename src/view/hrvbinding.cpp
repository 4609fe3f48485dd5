#include "view/hrvbinding.h"

#include "chart/chartwidget.h"
#include "workout/workoutbuild.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"

#include <QCheckBox>
#include <QTabWidget>

namespace zorvan {

namespace {

// The chart's day fractions of the tab's recording, as seconds from its start.
double secondsOf(const HrvTab &tab, double dayFraction)
{
    return (dayFraction - tab.clockOffset()) * 86400.0;
}

void setTabPresent(QWidget &tab, bool present)
{
    QWidget *stack = tab.parentWidget();
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(&tab) >= 0)
        tabs->setTabVisible(tabs->indexOf(&tab), present);
}

} // namespace

void bindHrvTab(const ViewControls &c, const Recording &r, std::vector<double> intervalsMs,
                std::vector<double> beatTimes)
{
    if (!c.hrvTab)
        return;
    HrvTab &tab = *c.hrvTab;
    tab.setClockOffset(r.ClockOffset);
    if (intervalsMs.empty()) {
        tab.clear();
        c.mainChartWidget->series(MainSeries::ArtefactMarks).clear();
        c.mainChartWidget->series(MainSeries::ArtefactMarks).setActive(false);
        c.mainChartWidget->series(MainSeries::Alpha1Curve).clear();
        followAlpha1Check(c);
        setTabPresent(tab, false);
        return;
    }
    tab.setBeats(std::move(intervalsMs), std::move(beatTimes));
    showHrvOnChart(c);
    setTabPresent(tab, true);
    followHrvStretch(c);
}

void followHrvStretch(const ViewControls &c)
{
    if (!c.hrvTab || !c.hrvTab->hasBeats())
        return;
    // Unzoomed, the chart spans only the beats it draws, and the heart-rate filter may
    // leave out many of a resting recording; the figures then cover every beat.
    if (c.mainChartWidget->chart().axis(AxisId::Bottom).isAutomatic()) {
        const std::vector<double> &times = c.hrvTab->series().beatTimes();
        c.hrvTab->showStretch(times.front(), times.back());
        return;
    }
    c.hrvTab->showStretch(secondsOf(*c.hrvTab, c.mainChartWidget->axisMinimum(AxisId::Bottom)),
                          secondsOf(*c.hrvTab, c.mainChartWidget->axisMaximum(AxisId::Bottom)));
}

void followHeartRateCurve(const ViewControls &c)
{
    Series &marks = c.mainChartWidget->series(MainSeries::ArtefactMarks);
    marks.setActive(!marks.isEmpty() && c.mainChartWidget->chart().series(MainSeries::mainHeartRateSeries).isActive());
}

void showHrvOnChart(const ViewControls &c)
{
    if (!c.hrvTab)
        return;
    const HrvTab &tab = *c.hrvTab;
    markArtefacts(c.mainChartWidget->series(MainSeries::ArtefactMarks), tab.series(), tab.clockOffset(),
                  c.mainChartWidget->series(MainSeries::mainHeartRateSeries).isActive());
    fillAlpha1Curve(c.mainChartWidget->series(MainSeries::Alpha1Curve), tab.alpha1Windows(), tab.clockOffset(), false);
    followAlpha1Check(c);
}

void followAlpha1Check(const ViewControls &c)
{
    const bool beats = c.hrvTab && c.hrvTab->hasBeats();
    if (c.alpha1Check)
        c.alpha1Check->setEnabled(beats);
    Series &curve = c.mainChartWidget->series(MainSeries::Alpha1Curve);
    curve.setActive(beats && c.alpha1Check && c.alpha1Check->isChecked() && !curve.isEmpty());
    c.mainChartWidget->update();
}

} // namespace zorvan
