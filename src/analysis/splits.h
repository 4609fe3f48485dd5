#pragma once

#include "base/numbers.h"
#include "base/textlines.h"
#include "formats/hrm/samplelayout.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// ReadSplits: the laps of the [IntTimes] section with their splits, distances
// and speeds, for the split-time tables. Times are day fractions, distances km,
// speeds km/h. Totals and speeds are worked out from the distances as read;
// only the texts are rounded.
namespace zorvan {

struct SplitRow
{
    QString timeText;        // time since the start at the end of the lap, "h:mm:ss"
    double split = 0.0;      // this lap's duration: its time minus the previous lap's
    QString heartRateText;   // the lap row after its first tab, unchanged
    bool distanceComplete = false; // whether the five fields below were computed
    double lapKm = 0.0;      // the lap's distance
    QString lapKmText;       // lapKm rounded for the table, "#00.0"
    double totalKm = 0.0;    // lap distances so far, this one included
    double splitSpeed = 0.0; // lapKm over the split
    double averageSpeed = 0.0; // total km over the time since the start
    // The lap's sport in the text of a multi-sport watch's file (its [IntNotes],
    // see hrm/activitytext.h) as sportName gives it ("cycling"); else empty.
    QString sport;
};

struct SplitResult
{
    std::vector<SplitRow> rows;
    double totalKm = 0.0;
    std::optional<double> averageSpeed; // of the last row whose distance part is complete
};

// Every line after "[IntTimes]" up to "[IntNotes]" (to the end without it) is
// tried as the first row of a lap; the distance row is two lines below it. In
// a text converted from a watch's file, the lines "N<tab>sport" of [IntNotes]
// give lap N its sport.
SplitResult ReadSplits(const TextLines &lines, const QLocale &locale = fileTextLocale());

// The same for a file of the given layout. Own files read as above. In a
// device recording each lap is layout.lapRows rows, of which only the first
// is read (time and heart rates), and the lap's distance is the integral of
// the speed samples of [HRData] from the previous lap's time to this one's
// (each sample's speed holding for one interval from its time, sample k at
// k × Interval; lap times in the whole seconds the split uses). Without a speed
// column, or for R-R samples, the distance part stays incomplete.
SplitResult ReadSplits(const TextLines &lines, const SampleLayout &layout, const QLocale &locale = fileTextLocale());
// The same from the file's 8-bit bytes, with the same result.
SplitResult ReadSplits(const ByteLines &lines, const SampleLayout &layout, const QLocale &locale = fileTextLocale());

} // namespace zorvan
