#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Finding and correcting artefacts in a series of R-R intervals (ms), for the
// figures that need an unbroken series (DFA α1, the tachogram).
//
// Four ways of finding them:
// - median, the default: an interval outside 300–2000 ms, or one that differs
//   from the median of the 11 intervals centred on it (itself included, the
//   window cut at the ends, the median of an even count the mean of the middle
//   two) by more than 20 % of that median;
// - none: every beat is kept;
// - threshold: a beat is an artefact when it differs from the same 11-beat
//   median by more than a fixed level in milliseconds;
// - automatic, after Lipponen and Tarvainen (2019): the successive differences
//   dRR and the deviations mRR from the 11-beat median are each divided by a
//   time-varying threshold, 5.2 quartile deviations of their absolute values over
//   the 91 beats centred on the beat (cut at the ends; quartiles interpolated
//   linearly between order statistics); negative mRR count double. A beat whose
//   normalised dRR lies beyond ±1 is ectopic when the neighbouring differences
//   swing back (the S1 test with c1 = 0.13, c2 = 0.17); otherwise the beat, and
//   the next one when its difference is smaller than the one after it, is long,
//   short, missed (its half lies within the mRR threshold of the median) or
//   extra (it and the next together lie within the threshold of the median) by
//   the S2 test and |mRR| > 3. An extra beat marks both intervals it splits.
//
// Correction replaces the value of every beat found by the natural cubic spline
// through the kept beats around it (the ten before and the ten after its run of
// found beats), at the found beat's time; before the first and after the last
// kept beat the nearest kept value is taken. No beat is dropped, so the
// corrected series has the length and the beat times of the recording.
namespace zorvan {

enum class ArtefactMethod { Median, None, Threshold, Automatic };

// The levels of the threshold method, in the order users pick them.
enum class ArtefactLevel { VeryLow, Low, Medium, Strong, VeryStrong };

// Milliseconds of each level: 450, 350, 250, 150 and 50.
double artefactLevelMs(ArtefactLevel level);

// How the artefacts of a recording are found: the method, and the level of the
// threshold method.
struct ArtefactChoice
{
    ArtefactMethod method = ArtefactMethod::Median;
    ArtefactLevel level = ArtefactLevel::Medium;

    bool operator==(const ArtefactChoice &o) const { return method == o.method && level == o.level; }
};

constexpr double kArtefactMinMs = 300.0;
constexpr double kArtefactMaxMs = 2000.0;
constexpr double kArtefactDeviation = 0.20;
constexpr int kArtefactWindow = 11;

enum class BeatKind : std::uint8_t { Normal, Ectopic, Missed, Extra, Long, Short, OverThreshold };

struct ArtefactDetection
{
    std::vector<BeatKind> kinds; // one per interval
    std::size_t found = 0;       // intervals whose kind is not Normal

    bool isArtefact(std::size_t i) const { return kinds[i] != BeatKind::Normal; }
    // found / size in percent; 0 for an empty series.
    double foundPercent() const;
};

ArtefactDetection detectMedianArtefacts(const std::vector<double> &intervalsMs);
ArtefactDetection detectThresholdArtefacts(const std::vector<double> &intervalsMs, double levelMs);
ArtefactDetection detectAutomaticArtefacts(const std::vector<double> &intervalsMs);
ArtefactDetection detectArtefacts(const std::vector<double> &intervalsMs, ArtefactChoice choice);

// The intervals with every artefact replaced as described above. beatTimes
// ascend and have the length of intervalsMs. With no kept beat the intervals
// are returned as they are.
std::vector<double> correctedIntervals(const std::vector<double> &intervalsMs,
                                       const std::vector<double> &beatTimes,
                                       const ArtefactDetection &detection);

} // namespace zorvan
