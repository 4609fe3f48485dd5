#pragma once

#include "analysis/artefacts.h"
#include "analysis/dfa.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Heart-rate variability of a beat-to-beat recording.
//
// The input is the series of R-R intervals in milliseconds and the time of each
// beat in seconds from the start (beat k ends interval k). HrvSeries is built
// once per recording: it owns both vectors and marks the artefacts. The figures
// are then computed for any stretch [from, to] of the recording; a beat belongs
// to the stretch when from <= its time <= to. Nothing here keeps state between
// calls, so the stretch can follow the chart's zoom.
//
// Definitions:
// - Artefact: an interval found by the chosen way of artefacts.h; by default
//   one outside [300, 2000] ms, or one that differs from the median of the 11
//   intervals centred on it by more than 20 % of that median. Marking uses the
//   whole recording, whatever stretch is shown. Kept intervals are "NN". The
//   corrected series has every artefact replaced from the spline of the NN
//   intervals; DFA α1 (dfa.h) and the tachogram use it.
// - beats / artefacts: intervals of the stretch, all of them / marked ones.
//   Every other figure uses the NN intervals only.
// - meanNn: their mean; meanHeartRate = 60000 / meanNn (beats per minute).
// - sdnn: sample standard deviation (divisor n − 1) of the NN intervals.
// - Successive differences d = NN(i+1) − NN(i) are taken only between two
//   intervals that follow each other in the recording and are both NN: an
//   artefact between two beats removes both differences it takes part in, so
//   no difference ever spans a gap.
// - rmssd: root mean square of d; pnn50: share of |d| > 50 ms, in percent.
// - sd1, sd2: spread of the Poincaré plot (NN(i), NN(i+1)) across and along the
//   line of identity: sd1 = SD(d) / √2 over the differences above and
//   sd2 = √(2·sdnn² − sd1²), with SD the sample standard deviation.
// - Spectrum, when the stretch holds at least kMinSpectrumSeconds of recording
//   (the sum of all its intervals, artefacts included): the NN values at their
//   beat times are interpolated with a natural cubic spline at kResampleHz, starting at the
//   first NN beat; the least-squares line is removed from the samples. Welch's
//   method: Hann-windowed (periodic) segments of kSegmentSeconds with 50 %
//   overlap, trailing samples that fill no whole segment left out; a stretch
//   shorter than one segment is one segment of all its samples. Each segment's
//   one-sided power spectral density is 2·|X(k)|² / (fs · Σw²) in ms²/Hz (bin 0,
//   and the fs/2 bin of an even length, not doubled); the segments' densities
//   are averaged. Bins run from 0 to fs/2 at fs / segment length.
// - lf, hf: density × bin width summed over the bins with 0.04 <= f < 0.15 Hz and
//   0.15 <= f < 0.40 Hz, in ms²; lfHf = lf / hf, absent when hf is 0.
namespace zorvan {

class HrvSeries
{
public:
    HrvSeries() = default;
    // intervalsMs and beatTimes have the same length; beat times ascend.
    HrvSeries(std::vector<double> intervalsMs, std::vector<double> beatTimes, ArtefactChoice artefacts = {});

    std::size_t size() const { return m_intervals.size(); }
    bool isEmpty() const { return m_intervals.empty(); }
    const std::vector<double> &intervalsMs() const { return m_intervals; }
    const std::vector<double> &beatTimes() const { return m_times; }
    bool isArtefact(std::size_t i) const { return m_detection.isArtefact(i); }
    const ArtefactDetection &artefacts() const { return m_detection; }
    ArtefactChoice artefactChoice() const { return m_choice; }
    // The intervals with every artefact replaced from the spline of the others.
    const std::vector<double> &correctedMs() const { return m_corrected; }

    // The beats [first, last) whose time lies in [from, to].
    std::pair<std::size_t, std::size_t> beatsIn(double from, double to) const;

private:
    std::vector<double> m_intervals;
    std::vector<double> m_times;
    ArtefactChoice m_choice;
    ArtefactDetection m_detection;
    std::vector<double> m_corrected;
};
constexpr double kMinSpectrumSeconds = 120.0;
constexpr double kResampleHz = 4.0;
constexpr double kSegmentSeconds = 256.0;
constexpr double kLfLow = 0.04;
constexpr double kLfHigh = 0.15;
constexpr double kHfHigh = 0.40;

struct HrvSpectrum
{
    double binWidth = 0.0;      // Hz; bin k lies at k × binWidth
    std::vector<double> power;  // ms²/Hz, bins 0 .. segment length / 2
    double lf = 0.0;            // ms²
    double hf = 0.0;            // ms²
    std::optional<double> lfHf;
};

struct HrvFigures
{
    std::size_t beats = 0;
    std::size_t artefacts = 0;
    std::optional<double> meanNn;        // ms
    std::optional<double> meanHeartRate; // beats per minute
    std::optional<double> sdnn;          // ms, at least two NN intervals
    std::optional<double> rmssd;         // ms, at least one difference
    std::optional<double> pnn50;         // percent, at least one difference
    std::optional<double> sd1;           // ms, at least two differences
    std::optional<double> sd2;           // ms, with sd1 and sdnn
    std::optional<HrvSpectrum> spectrum; // stretches of kMinSpectrumSeconds or more
    // DFA α1 of the stretch's corrected intervals, with at least 32 of them.
    std::optional<double> alpha1;
};

HrvFigures computeHrv(const HrvSeries &series, double from, double to);

// α1 over the whole recording (dfa.h): windows of the corrected intervals, with
// the share of corrected beats in each.
std::vector<Alpha1Window> alpha1Windows(const HrvSeries &series, Alpha1Settings settings = {});

// The points of the Poincaré plot of the stretch: (NN(i), NN(i+1)) for the
// same pairs as the successive differences, in ms.
std::vector<std::pair<double, double>> poincarePoints(const HrvSeries &series, double from, double to);

} // namespace zorvan
