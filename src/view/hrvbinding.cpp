/*
 * Passes heart-rate variability between the build, the HRV tab and the main chart. After a build,
 * bindHrvTab fills or empties the tab; after a change in the tab, showHrvOnChart redraws the main
 * chart's marks and α1 curve from it. Both end in followAlpha1Check, which decides whether the
 * curve is active.
 */
#include "view/hrvbinding.h"

#include "chart/chartwidget.h"
#include "workout/workoutbuild.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"

#include <QCheckBox>
#include <QTabWidget>

namespace zorvan {

namespace {

// QTabWidget keeps its pages in an inner stack, so the tab widget is the grandparent. A page
// placed anywhere else is left alone.
void setTabPresent(QWidget &tab, bool present)
{
    QWidget *stack = tab.parentWidget();
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(&tab) >= 0)
        tabs->setTabVisible(tabs->indexOf(&tab), present);
}

} // namespace

void bindHrvTab(const ViewControls &c, const Recording &r, WorkoutHrv hrv)
{
    if (!c.hrvTab)
        return;
    HrvTab &tab = *c.hrvTab;
    // Set before setHrv, which places its points in time with this offset.
    tab.setClockOffset(r.ClockOffset);
    const bool present = !hrv.isEmpty();
    if (present)
        tab.setHrv(std::move(hrv));
    else
        tab.clear();
    followAlpha1Check(c);
    setTabPresent(tab, present);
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
    // Last, because the curve is activated only if it has points by now.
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
