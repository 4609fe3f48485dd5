/*
 * Cuts single rows of a lap record at their tabs and reads a time or a distance; the caller picks
 * the row.
 */
#include "laps.h"

#include "base/daytime.h"
#include "base/numbers.h"

namespace zorvan {

std::optional<LapTimeRow> readLapTimeRow(QStringView row)
{
    const qsizetype tab = row.indexOf(u'\t');
    QStringView timeText = tab < 0 ? row : row.left(tab);
    const qsizetype dot = timeText.indexOf(u'.');
    if (dot >= 0)
        timeText = timeText.left(dot);
    const auto seconds = parseTimeOfDay(timeText);
    if (!seconds)
        return std::nullopt;
    // For "000:05:12.3", a tab and "150" this is 312 seconds and "150", a view into `row`.
    return LapTimeRow{*seconds, tab < 0 ? row : row.mid(tab + 1)};
}

std::optional<double> readLapDistance(QStringView row, const QLocale &locale)
{
    return readLapDistance(row, NumberSymbols(locale));
}

std::optional<double> readLapDistance(QStringView row, const NumberSymbols &symbols)
{
    QStringView rest = row;
    // Four tabs skip four fields: "0", "0", "0", "0", "52" leaves "52", returned unscaled.
    for (int i = 0; i < 4; ++i) {
        const qsizetype tab = rest.indexOf(u'\t');
        if (tab < 0)
            break;
        rest = rest.mid(tab + 1);
    }
    return textToReal(rest, symbols);
}

} // namespace zorvan
