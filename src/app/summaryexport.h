#pragma once

// The summary of many workout files as CSV, for --export-summary: one row per
// file in the order given, read in parallel, UTF-8 with a point as the
// decimal mark. A file that cannot be read gives a row with its name and the
// reason in the last column.
//
// Columns: file, format, sport, start (UTC, ISO 8601; empty for a device's own
// clock and for HRM files, whose start is a local time: then the file's Date
// and StartTime as written), elapsed_s, moving_s, distance_km, avg_hr_bpm,
// max_hr_bpm, avg_speed_kmh, min_altitude_m, max_altitude_m, ascent_m,
// avg_power_w, laps, rr_count, error. The figures of FIT, TCX and GPX files are
// those of formats/activitysummary.h; an HRM file gives its format, start and
// length, the rest empty.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorvan {

struct SummaryTable
{
    QByteArray csv;
    int failed = 0; // rows with an error
};

// `files` as given on the command line (exact bytes), read as absolute names.
SummaryTable summaryTable(const QStringList &files);

} // namespace zorvan
