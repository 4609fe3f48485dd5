#include "analysis/hrv.h"

#include "analysis/hrvspectrum.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvan {
namespace {

// Welford's running mean and sum of squared deviations.
struct Spread
{
    std::size_t n = 0;
    double mean = 0.0;
    double m2 = 0.0;

    void add(double x)
    {
        ++n;
        const double delta = x - mean;
        mean += delta / double(n);
        m2 += delta * (x - mean);
    }
    std::optional<double> sampleSd() const
    {
        if (n < 2)
            return std::nullopt;
        return std::sqrt(m2 / double(n - 1));
    }
};

} // namespace

HrvSeries::HrvSeries(std::vector<double> intervalsMs, std::vector<double> beatTimes, ArtefactChoice artefacts)
    : m_intervals(std::move(intervalsMs)), m_times(std::move(beatTimes)), m_choice(artefacts)
{
    m_times.resize(m_intervals.size(), m_times.empty() ? 0.0 : m_times.back());
    m_detection = detectArtefacts(m_intervals, m_choice);
    m_corrected = correctedIntervals(m_intervals, m_times, m_detection);
}

std::pair<std::size_t, std::size_t> HrvSeries::beatsIn(double from, double to) const
{
    const auto first = std::lower_bound(m_times.begin(), m_times.end(), from);
    const auto last = std::upper_bound(first, m_times.end(), to);
    return {std::size_t(first - m_times.begin()), std::size_t(last - m_times.begin())};
}

HrvFigures computeHrv(const HrvSeries &series, double from, double to)
{
    HrvFigures f;
    const auto [first, last] = series.beatsIn(from, to);
    const std::vector<double> &nn = series.intervalsMs();
    const std::vector<double> &times = series.beatTimes();
    f.beats = last - first;

    Spread intervals, differences;
    double recordedMs = 0.0;
    double squares = 0.0;
    std::size_t over50 = 0;
    std::vector<double> keptTimes, keptValues;
    keptTimes.reserve(f.beats);
    keptValues.reserve(f.beats);
    for (std::size_t i = first; i < last; ++i) {
        recordedMs += nn[i];
        if (series.isArtefact(i)) {
            ++f.artefacts;
            continue;
        }
        intervals.add(nn[i]);
        // The spline needs strictly rising knots.
        if (keptTimes.empty() || times[i] > keptTimes.back()) {
            keptTimes.push_back(times[i]);
            keptValues.push_back(nn[i]);
        }
        if (i > first && !series.isArtefact(i - 1)) {
            const double d = nn[i] - nn[i - 1];
            differences.add(d);
            squares += d * d;
            if (std::abs(d) > 50.0)
                ++over50;
        }
    }

    if (intervals.n > 0) {
        f.meanNn = intervals.mean;
        f.meanHeartRate = 60000.0 / intervals.mean;
    }
    f.sdnn = intervals.sampleSd();
    if (differences.n > 0) {
        f.rmssd = std::sqrt(squares / double(differences.n));
        f.pnn50 = 100.0 * double(over50) / double(differences.n);
    }
    if (const std::optional<double> sdsd = differences.sampleSd(); sdsd && f.sdnn) {
        f.sd1 = *sdsd / std::sqrt(2.0);
        f.sd2 = std::sqrt(std::max(0.0, 2.0 * *f.sdnn * *f.sdnn - *f.sd1 * *f.sd1));
    }
    if (recordedMs >= kMinSpectrumSeconds * 1000.0)
        f.spectrum = hrvSpectrum(std::move(keptTimes), std::move(keptValues));
    f.alpha1 = dfaAlpha1(series.correctedMs().data() + first, last - first);
    return f;
}

std::vector<std::pair<double, double>> poincarePoints(const HrvSeries &series, double from, double to)
{
    const auto [first, last] = series.beatsIn(from, to);
    const std::vector<double> &nn = series.intervalsMs();
    std::vector<std::pair<double, double>> points;
    points.reserve(last - first);
    for (std::size_t i = first + 1; i < last; ++i) {
        if (!series.isArtefact(i) && !series.isArtefact(i - 1))
            points.emplace_back(nn[i - 1], nn[i]);
    }
    return points;
}

std::vector<Alpha1Window> alpha1Windows(const HrvSeries &series, Alpha1Settings settings)
{
    std::vector<bool> corrected(series.size());
    for (std::size_t i = 0; i < series.size(); ++i)
        corrected[i] = series.isArtefact(i);
    return alpha1Windows(series.correctedMs(), series.beatTimes(), corrected, settings.windowSeconds,
                         settings.stepSeconds);
}

} // namespace zorvan
