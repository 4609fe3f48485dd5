/*
 * Turns the laps of a workout into two series on the lap chart and the lines of two tables.
 * lapChart and both tables must be set; shown may be null, and then no copy is kept.
 */
#include "view/splittab.h"

#include "workout/workoutview.h"

#include "analysis/splits.h"
#include "chart/chartwidget.h"
#include "workout/workoutfigures.h"
#include "view/mainchart.h"
#include "view/splittable.h"

namespace zorvan {

void FillSplitTimes(const ViewControls &c, const TextLines &lines, const SampleLayout &layout)
{
    FillSplitTimes(c, ReadSplits(lines, layout));
}

void FillSplitTimes(const ViewControls &c, const SplitResult &splits)
{
    using namespace MainSeries;
    Series &speeds = c.lapChart->series(lapSpeedSeries);
    Series &average = c.lapChart->series(averageSpeedSeries);
    speeds.clear();
    average.clear();

    for (const SplitRow &row : splits.rows) {
        // A lap without a complete distance gets no point but is still passed on for the tables.
        if (row.distanceComplete)
            speeds.add(row.totalKm, row.splitSpeed, Qt::black);
    }
    const SplitTables tables = splitTables(splits);
    if (c.shown) {
        c.shown->hrSplitLines = tables.heartRateLines;
        c.shown->speedSplitLines = tables.distanceLines;
    }
    c.heartRateSplits->setLines(tables.heartRateLines, tables.heartRateSports);
    c.distanceSplits->setLines(tables.distanceLines, tables.distanceSports);

    // Without a complete lap the average line lies at 0.
    const double height = splits.averageSpeed.value_or(0.0);
    // Two points make a level line: a total of 10 and an average of 30 give (0, 30) and (10, 30).
    average.add(0.0, height, Qt::red);
    average.add(splits.totalKm, height, Qt::red);
}

} // namespace zorvan
