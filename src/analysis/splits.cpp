#include "splits.h"

#include "format/daytime.h"
#include "format/numbers.h"
#include "hrm/laps.h"

namespace zorvan {

SplitResult ReadSplits(const TextLines &lines, const QLocale &locale)
{
    SplitResult result;
    const NumberSymbols symbols(locale);
    bool inLaps = false;
    int previousSeconds = 0;
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView line = lines.line(i);
        if (inLaps) {
            if (const auto lap = readLapTimeRow(line)) {
                SplitRow row;
                const double time = lap->seconds / kSecondsPerDay;
                row.split = (lap->seconds - previousSeconds) / kSecondsPerDay;
                previousSeconds = lap->seconds;
                row.timeText = formatDayFraction(time, pattern::HMmSs);
                row.heartRateText = lap->heartRates.toString();

                const auto distance = i + 2 < n ? readLapDistance(lines.line(i + 2), symbols) : std::nullopt;
                if (distance) {
                    const QString lapKmText = formatNumber(*distance / 10.0, pattern::TwoDigits1Dec, symbols);
                    // The total is made of the distances as shown, so the columns add up.
                    const double lapKm = textToReal(lapKmText, symbols).value_or(0.0);
                    result.totalKm += lapKm;
                    if (row.split != 0.0 && time != 0.0) {
                        row.distanceComplete = true;
                        row.lapKmText = lapKmText;
                        row.totalKm = result.totalKm;
                        row.splitSpeed = lapKm / (row.split * 24.0);
                        row.averageSpeed = result.totalKm / (time * 24.0);
                        result.averageSpeed = row.averageSpeed;
                    }
                }
                result.rows.push_back(std::move(row));
            }
        }
        // Both section names have ten characters and start with "["; these two
        // tests spare the comparison on nearly every line.
        if (line.size() == 10 && line[0] == u'[') {
            if (line == u"[IntTimes]")
                inLaps = true;
            else if (line == u"[IntNotes]")
                inLaps = false;
        }
    }
    return result;
}

} // namespace zorvan
