#include "view/chartinteraction.h"

#include "chart/chartwidget.h"
#include "base/daytime.h"
#include "base/numbers.h"

#include <QCoreApplication>
#include <QLabel>

namespace zorvan {

std::optional<CursorValues> cursorValues(const QRect &plot, const AxisRange &bottom, const AxisRange &left,
                                         const AxisRange &right, const QPoint &pointer)
{
    if (plot.width() <= 0)
        return std::nullopt;
    const double across = double(pointer.x() - plot.left()) / plot.width();
    // A plot without height maps every row as its top would be: the division
    // would give no number at all.
    const double down = plot.height() > 0 ? double(pointer.y() - plot.top()) / plot.height() : 0.0;
    CursorValues v;
    v.time = bottom.minimum + bottom.span() * across;
    v.left = left.maximum - left.span() * down;
    v.right = right.maximum - right.span() * down;
    return v;
}

void showCursorReadout(const ViewControls &c, const QPoint &pointer)
{
    const ChartWidget &chart = *c.mainChartWidget;
    const auto range = [&chart](AxisId id) {
        return AxisRange{chart.axisMinimum(id), chart.axisMaximum(id)};
    };
    const std::optional<CursorValues> v = cursorValues(chart.plotRect(), range(AxisId::Bottom),
                                                       range(AxisId::Left), range(AxisId::Right), pointer);
    if (!v)
        return;
    c.cursorTimeLabel->setText(QCoreApplication::translate("Chartinteraction", "Time: ") + formatDayFraction(v->time, pattern::HhMmSs));
    c.cursorLeftAxisLabel->setText(QCoreApplication::translate("Chartinteraction", "HR: ") + formatNumber(v->left, pattern::OptionalInt));
    c.cursorRightAxisLabel->setText(QCoreApplication::translate("Chartinteraction", "Speed/cad.: ") + formatNumber(v->right, pattern::Optional1Dec));
}

} // namespace zorvan
