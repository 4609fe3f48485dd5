#pragma once

#include "analysis/hrv.h"

#include <QString>
#include <QStringList>

#include <array>

// The heart-rate variability figures as texts: as the HRV tab shows them and as
// the report lists them, worked out without any widget.
namespace zorvan {

// The figures in the default locale: an en dash for a figure that is not available.
struct HrvFigureTexts
{
    QString beats, artefacts, meanNn, meanHeartRate, sdnn, rmssd, pnn50, sd1, sd2, lf, hf, lfHf;
};
HrvFigureTexts hrvFigureTexts(const HrvFigures &figures);

// The twelve figures in the report's order: beats, artefacts, mean NN, mean heart
// rate, SDNN, RMSSD, pNN50, SD1, SD2, LF, HF, LF/HF.
inline constexpr std::size_t HrvFigureCount = 12;
using HrvRow = std::array<QString, HrvFigureCount>;

HrvRow hrvValues(const HrvFigureTexts &texts);

// The element names of the figures' captions on the HRV tab, in the same order;
// the tab's form gives their texts.
extern const std::array<const char *, HrvFigureCount> HrvCaptionNames;

// Those captions in the interface language (the HRV tab's own texts).
HrvRow hrvCaptions();

// The figures in three lines, four a line: "caption value unit", where a caption
// "Mean NN (ms)" gives its unit after the value and a missing value reads "–". An
// empty caption takes the English one.
QStringList hrvReportLines(const HrvRow &captions, const HrvRow &values);

// The corrected beats of a recording as the tab shows them: "12 (1.3 %)".
QString correctedBeatsText(const ArtefactDetection &detection);
// Whether so many beats are corrected that α1 is unreliable (over 5 %).
bool correctionTooHigh(const ArtefactDetection &detection);

// What the thresholds from α1 read in the interface language. With a fit:
// "Aerobic threshold ≈ 152 bpm (α1 0.75)", "Anaerobic threshold ≈ 168 bpm (α1 0.5)"
// and "r² 0.83 over 24 windows"; without one, `aerobic` says why and the others are empty.
struct ThresholdTexts
{
    QString aerobic;
    QString anaerobic;
    QString fit;
};
ThresholdTexts thresholdTexts(const Alpha1Thresholds &thresholds);

// α1 of the stretch and the thresholds as the report lists them: "DFA α1 0.87" (the
// caption of the tab, "–" without α1), then the lines of thresholdTexts that
// are not empty: the two thresholds and the fit, or the reason there are none.
QStringList alpha1ReportLines(const std::optional<double> &alpha1, const Alpha1Thresholds &thresholds);

} // namespace zorvan
