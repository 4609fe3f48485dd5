#pragma once

#include "base/numbers.h"

#include <QLocale>
#include <QStringView>

#include <optional>

// The lap records between [IntTimes] and [IntNotes]. A lap is a record of rows;
// row 1 starts with the time since the start at the end of the lap, followed by
// the heart rates at the lap (actual, lowest, average, highest) after tabs; row
// 3 (two lines below row 1) holds the lap's distance in tenths of a km.
namespace zorvan {

struct LapTimeRow
{
    int seconds = 0;         // time since the start, whole seconds, below 24 hours
    QStringView heartRates;  // row 1 after its first tab (the whole row without a tab)
};

// Row 1 of a lap: the text before the first tab, cut at a ".", read as "h:mm:ss"
// with any number of hour digits ("000:05:12.3" reads 0:05:12). Gives nothing
// for a row that does not start with a time.
std::optional<LapTimeRow> readLapTimeRow(QStringView row);

// Row 3 of a lap: the text after its fourth tab (after its last tab when it has
// fewer, the whole row without one), read as a real number in the locale.
std::optional<double> readLapDistance(QStringView row, const QLocale &locale = fileTextLocale());
std::optional<double> readLapDistance(QStringView row, const NumberSymbols &symbols);

} // namespace zorvan
