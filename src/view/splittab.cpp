#include "view/splittab.h"

#include "analysis/splits.h"
#include "chart/chartwidget.h"
#include "format/daytime.h"
#include "format/numbers.h"
#include "view/mainchart.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace zorvan {

void FillSplitTimes(const ViewControls &c, const TextLines &lines, const SampleLayout &layout)
{
    using namespace MainSeries;
    Series &speeds = c.Chart3->series(Series11);
    Series &average = c.Chart3->series(Series12);
    speeds.clear();
    average.clear();

    const SplitResult splits = ReadSplits(lines, layout);
    QStringList hrLines;
    QStringList distanceLines;
    const QChar tab = u'\t';
    for (const SplitRow &row : splits.rows) {
        const QString lapTimes = row.timeText + tab + formatDayFraction(row.split, pattern::HhMmSs) + tab;
        hrLines << lapTimes + row.heartRateText;
        if (!row.distanceComplete)
            continue;
        distanceLines << lapTimes + row.lapKmText + tab + formatNumber(row.totalKm, pattern::Int1Dec) + tab +
                             formatNumber(row.splitSpeed, pattern::TwoDigits1Dec) + tab +
                             formatNumber(row.averageSpeed, pattern::TwoDigits1Dec);
        speeds.add(row.totalKm, row.splitSpeed, Qt::black);
    }
    c.Memo2->setPlainText(hrLines.join(u'\n'));
    c.Memo3->setPlainText(distanceLines.join(u'\n'));

    // Without a complete lap the average line lies at 0.
    const double height = splits.averageSpeed.value_or(0.0);
    average.add(0.0, height, Qt::red);
    average.add(splits.totalKm, height, Qt::red);
}

} // namespace zorvan
