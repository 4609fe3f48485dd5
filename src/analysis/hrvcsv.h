#pragma once

#include "analysis/dfa.h"
#include "analysis/hrv.h"

#include <QByteArray>

#include <vector>

// The heart-rate variability of a recording as CSV text for other tools: UTF-8,
// comma separated, a point as decimal mark whatever the locale, LF line ends.
//
// Three tables, each with a header row, separated by one empty line:
//   figure,value        one row per figure of `figures` (names below); a
//                       figure that is not available has an empty value
//   beat,time_s,rr_ms,artefact
//                       one row per beat of `series`: its number from 1, its
//                       time in seconds from the start, its interval in ms and
//                       1 when it is an artefact, else 0
//   time_s,alpha1,mean_hr_bpm,artefact_percent
//                       α1 over the recording (dfa.h): one row per window, at
//                       the window's end, with the window's mean heart rate and
//                       share of corrected beats
// Figure names: beats, artefacts, mean_nn_ms, mean_hr_bpm, sdnn_ms, rmssd_ms,
// pnn50_percent, sd1_ms, sd2_ms, lf_ms2, hf_ms2, lf_hf, then corrected_percent
// (the artefacts' share of the beats), alpha1, aerobic_threshold_bpm and
// anaerobic_threshold_bpm (where α1 crosses 0.75 and 0.5), threshold_r2 and
// threshold_windows (the fit behind them; empty without a fit).
namespace zorvan {

QByteArray hrvCsv(const HrvSeries &series, const HrvFigures &figures, Alpha1Settings alpha1 = {});

// The same from α1 windows and thresholds already found for `series`.
QByteArray hrvCsv(const HrvSeries &series, const HrvFigures &figures, const std::vector<Alpha1Window> &windows,
                  const Alpha1Thresholds &thresholds);

// The digits the CSV writes for a value: as QByteArray::number(value, 'f',
// decimals) (decimals from 0 to 22) and QByteArray::number(value, 'g', 12)
// give them, without their per-call allocation. `out` holds at least
// kCsvNumberRoom bytes; the end of the digits is returned.
inline constexpr int kCsvNumberRoom = 340;
char *writeFixed(char *out, double value, int decimals);
char *writeGeneral12(char *out, double value);

} // namespace zorvan
