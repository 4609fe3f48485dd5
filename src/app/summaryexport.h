#pragma once

// The summary of many workout files as CSV, for --export-summary: one row per
// file, read in parallel, UTF-8 with a point as the decimal mark. A file that
// cannot be read gives a row with its name and the reason in the last column.
//
// Columns: file, format, sport (for HRM files the note), start (UTC, ISO 8601,
// for FIT, TCX and GPX files; empty for a device's own clock; for HRM files the
// local time of the file's Date and StartTime, ISO 8601 without a zone),
// elapsed_s, moving_s (the timer time; for HRM files both are the recorded
// time), distance_km, avg_hr_bpm, max_hr_bpm, avg_speed_kmh, min_altitude_m,
// max_altitude_m, ascent_m, avg_power_w, laps, rr_count, trimp_banister,
// trimp_edwards, error. The figures of FIT, TCX and GPX files are those of
// formats/activitysummary.h, those of HRM files and the training load of every
// file those of the season (analysis/seasonfigures.h, analysis/trainingload.h).
// A damaged activity file's error column says how many records were read.
#include "analysis/filterlimits.h"
#include "analysis/trainingload.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorvan {

struct SummaryTable
{
    QByteArray csv;
    int failed = 0; // rows with an error
    int rows = 0;
};

// The files of the paths given: a file as it stands, a folder as every workout
// file under it (by their names' suffixes, as the season reads a folder), in
// path order.
QStringList summaryFiles(const QStringList &paths);

// One row for each of `files` (as given on the command line, exact bytes, read
// as absolute names) in their order; the load with `athlete` where a file does
// not give the heart rates, the averages of HRM files within `limits` as the
// info panel takes them.
SummaryTable summaryTable(const QStringList &files, const AthleteProfile &athlete, const FilterLimits &limits);

} // namespace zorvan
