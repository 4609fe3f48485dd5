#include "analysis/artefacts.h"

#include "analysis/spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvan {
namespace {

constexpr std::size_t kMedianHalf = kArtefactWindow / 2;
constexpr std::size_t kQuartileHalf = 45; // the 91-beat quartile deviation
constexpr double kThresholdFactor = 5.2;
constexpr double kEctopicSlope = 0.13;    // c1
constexpr double kEctopicOffset = 0.17;   // c2
constexpr double kLongShortLimit = 3.0;   // normalised mRR
constexpr std::size_t kSplineNeighbours = 10;

// The values of a window that slides over a series one step at a time, kept
// sorted so that order statistics are at hand. Adding or removing a value costs
// a search and a move of at most the window's length.
class SortedWindow
{
public:
    explicit SortedWindow(std::size_t capacity) { m_values.reserve(capacity + 1); }
    void add(double v) { m_values.insert(m_values.begin() + std::ptrdiff_t(countBelow(v, true)), v); }
    void remove(double v) { m_values.erase(m_values.begin() + std::ptrdiff_t(countBelow(v, false))); }
    // remove(out) and add(in) in one pass over the values between the two places.
    void replace(double out, double in)
    {
        double *x = m_values.data();
        const std::size_t size = m_values.size();
        std::size_t at = countBelow(out, false);
        if (in > out) {
            for (; at + 1 < size && x[at + 1] < in; ++at)
                x[at] = x[at + 1];
        } else {
            for (; at > 0 && x[at - 1] > in; --at)
                x[at] = x[at - 1];
        }
        x[at] = in;
    }

    double median() const
    {
        const std::size_t n = m_values.size();
        return n % 2 ? m_values[n / 2] : 0.5 * (m_values[n / 2 - 1] + m_values[n / 2]);
    }
    // Linear interpolation between order statistics at (n − 1) p.
    double quantile(double p) const
    {
        const double h = double(m_values.size() - 1) * p;
        const std::size_t lo = std::size_t(h);
        if (lo + 1 >= m_values.size())
            return m_values.back();
        return m_values[lo] + (h - double(lo)) * (m_values[lo + 1] - m_values[lo]);
    }

private:
    // How many values lie below v (or at most v): a binary search whose steps
    // pick the half without a branch, since the comparisons are unpredictable.
    std::size_t countBelow(double v, bool orEqual) const
    {
        const double *first = m_values.data();
        std::size_t length = m_values.size();
        if (length == 0)
            return 0;
        while (length > 1) {
            const std::size_t half = length / 2;
            const bool below = orEqual ? first[half - 1] <= v : first[half - 1] < v;
            first = below ? first + half : first;
            length -= half;
        }
        const bool below = orEqual ? *first <= v : *first < v;
        return std::size_t(first - m_values.data()) + (below ? 1 : 0);
    }

    std::vector<double> m_values;
};

// For every i the statistic of values[i − half .. i + half], the window cut at
// the ends of the series.
template <typename Statistic>
std::vector<double> centred(const std::vector<double> &values, std::size_t half, Statistic statistic)
{
    const std::size_t n = values.size();
    std::vector<double> out(n);
    SortedWindow window(2 * half + 1);
    for (std::size_t j = 0; j < std::min(n, half + 1); ++j)
        window.add(values[j]);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = statistic(window);
        const bool in = i + half + 1 < n, leaves = i >= half;
        if (in && leaves)
            window.replace(values[i - half], values[i + half + 1]);
        else if (in)
            window.add(values[i + half + 1]);
        else if (leaves)
            window.remove(values[i - half]);
    }
    return out;
}

std::vector<double> medians(const std::vector<double> &values, std::size_t half)
{
    return centred(values, half, [](const SortedWindow &w) { return w.median(); });
}

// 5.2 quartile deviations of |a| and of |b| around each beat, at least 1 ms so
// that a series without any spread does not divide by zero. The two windows
// slide in one loop: each step's search waits on the step before, so two
// independent ones keep the processor busy.
std::pair<std::vector<double>, std::vector<double>> thresholds(const std::vector<double> &a,
                                                               const std::vector<double> &b)
{
    const std::size_t n = a.size();
    const std::size_t half = kQuartileHalf;
    std::vector<double> ta(n), tb(n);
    SortedWindow wa(2 * half + 1), wb(2 * half + 1);
    const auto threshold = [](const SortedWindow &w) {
        return std::max(1.0, kThresholdFactor * 0.5 * (w.quantile(0.75) - w.quantile(0.25)));
    };
    for (std::size_t j = 0; j < std::min(n, half + 1); ++j) {
        wa.add(std::abs(a[j]));
        wb.add(std::abs(b[j]));
    }
    for (std::size_t i = 0; i < n; ++i) {
        ta[i] = threshold(wa);
        tb[i] = threshold(wb);
        const bool in = i + half + 1 < n, out = i >= half;
        if (in && out) {
            wa.replace(std::abs(a[i - half]), std::abs(a[i + half + 1]));
            wb.replace(std::abs(b[i - half]), std::abs(b[i + half + 1]));
        } else if (in) {
            wa.add(std::abs(a[i + half + 1]));
            wb.add(std::abs(b[i + half + 1]));
        } else if (out) {
            wa.remove(std::abs(a[i - half]));
            wb.remove(std::abs(b[i - half]));
        }
    }
    return {std::move(ta), std::move(tb)};
}

ArtefactDetection countFound(std::vector<BeatKind> kinds)
{
    ArtefactDetection d;
    d.found = std::size_t(std::count_if(kinds.begin(), kinds.end(), [](BeatKind k) { return k != BeatKind::Normal; }));
    d.kinds = std::move(kinds);
    return d;
}

} // namespace

double artefactLevelMs(ArtefactLevel level)
{
    switch (level) {
    case ArtefactLevel::VeryLow: return 450.0;
    case ArtefactLevel::Low: return 350.0;
    case ArtefactLevel::Medium: return 250.0;
    case ArtefactLevel::Strong: return 150.0;
    case ArtefactLevel::VeryStrong: return 50.0;
    }
    return 250.0;
}

double ArtefactDetection::foundPercent() const
{
    return kinds.empty() ? 0.0 : 100.0 * double(found) / double(kinds.size());
}

ArtefactDetection detectMedianArtefacts(const std::vector<double> &rr)
{
    const std::vector<double> median = medians(rr, kMedianHalf);
    std::vector<BeatKind> kinds(rr.size(), BeatKind::Normal);
    for (std::size_t i = 0; i < rr.size(); ++i)
        if (rr[i] < kArtefactMinMs || rr[i] > kArtefactMaxMs
            || std::abs(rr[i] - median[i]) > kArtefactDeviation * median[i])
            kinds[i] = BeatKind::OverThreshold;
    return countFound(std::move(kinds));
}

ArtefactDetection detectThresholdArtefacts(const std::vector<double> &rr, double levelMs)
{
    const std::vector<double> median = medians(rr, kMedianHalf);
    std::vector<BeatKind> kinds(rr.size(), BeatKind::Normal);
    for (std::size_t i = 0; i < rr.size(); ++i)
        if (std::abs(rr[i] - median[i]) > levelMs)
            kinds[i] = BeatKind::OverThreshold;
    return countFound(std::move(kinds));
}

ArtefactDetection detectAutomaticArtefacts(const std::vector<double> &rr)
{
    const std::size_t n = rr.size();
    std::vector<BeatKind> kinds(n, BeatKind::Normal);
    if (n < 3)
        return countFound(std::move(kinds));

    // Successive differences (the first beat has none to judge it by) and the
    // deviations from the local median, each over its own moving threshold.
    std::vector<double> drr(n, 0.0);
    for (std::size_t i = 1; i < n; ++i)
        drr[i] = rr[i] - rr[i - 1];
    const std::vector<double> median = medians(rr, kMedianHalf);
    std::vector<double> mrr(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double m = rr[i] - median[i];
        mrr[i] = m < 0.0 ? 2.0 * m : m;
    }
    const auto [th1, th2] = thresholds(drr, mrr);
    std::vector<double> d(n), m(n);
    for (std::size_t i = 0; i < n; ++i) {
        d[i] = drr[i] / th1[i];
        m[i] = mrr[i] / th2[i];
    }
    const auto at = [&](std::size_t i) { return i < n ? d[i] : 0.0; };

    for (std::size_t i = 0; i < n; ++i) {
        if (kinds[i] != BeatKind::Normal)
            continue;
        if (std::abs(d[i]) > 1.0) {
            const double before = i > 0 ? d[i - 1] : 0.0;
            const double after = at(i + 1);
            const double s12 = d[i] > 0.0 ? std::max(before, after) : std::min(before, after);
            if ((d[i] > 1.0 && s12 < -kEctopicSlope * d[i] - kEctopicOffset)
                || (d[i] < -1.0 && s12 > -kEctopicSlope * d[i] + kEctopicOffset)) {
                kinds[i] = BeatKind::Ectopic;
                continue;
            }
        }
        if (!(std::abs(d[i]) > 1.0 || std::abs(m[i]) > kLongShortLimit))
            continue;
        std::size_t candidates[2] = {i, i};
        std::size_t count = 1;
        if (i + 1 < n && std::abs(at(i + 1)) < std::abs(at(i + 2)))
            candidates[count++] = i + 1;
        for (std::size_t c = 0; c < count; ++c) {
            const std::size_t j = candidates[c];
            if (kinds[j] != BeatKind::Normal)
                continue;
            const double s22 = d[j] >= 0.0 ? std::min(at(j + 1), at(j + 2)) : std::max(at(j + 1), at(j + 2));
            const bool isLong = d[j] > 1.0 && s22 < -1.0;
            const bool isShort = d[j] < -1.0 && s22 > 1.0;
            const bool isOff = std::abs(m[j]) > kLongShortLimit;
            if (!isLong && !isShort && !isOff)
                continue;
            const bool halfFits = std::abs(rr[j] / 2.0 - median[j]) < th2[j];
            const bool pairFits = j + 1 < n && std::abs(rr[j] + rr[j + 1] - median[j]) < th2[j];
            if (isShort && pairFits) {
                kinds[j] = BeatKind::Extra;
                kinds[j + 1] = BeatKind::Extra;
            } else if (isLong && halfFits) {
                kinds[j] = BeatKind::Missed;
            } else {
                kinds[j] = rr[j] > median[j] ? BeatKind::Long : BeatKind::Short;
            }
        }
    }
    return countFound(std::move(kinds));
}

ArtefactDetection detectArtefacts(const std::vector<double> &rr, ArtefactChoice choice)
{
    switch (choice.method) {
    case ArtefactMethod::Median: return detectMedianArtefacts(rr);
    case ArtefactMethod::None: return countFound(std::vector<BeatKind>(rr.size(), BeatKind::Normal));
    case ArtefactMethod::Threshold: return detectThresholdArtefacts(rr, artefactLevelMs(choice.level));
    case ArtefactMethod::Automatic: return detectAutomaticArtefacts(rr);
    }
    return countFound(std::vector<BeatKind>(rr.size(), BeatKind::Normal));
}

std::vector<double> correctedIntervals(const std::vector<double> &rr, const std::vector<double> &beatTimes,
                                       const ArtefactDetection &detection)
{
    std::vector<double> out = rr;
    const std::size_t n = rr.size();
    if (detection.found == 0 || detection.kinds.size() != n || beatTimes.size() != n)
        return out;
    std::vector<double> times, values;
    times.reserve(2 * kSplineNeighbours);
    values.reserve(2 * kSplineNeighbours);
    for (std::size_t first = 0; first < n;) {
        if (!detection.isArtefact(first)) {
            ++first;
            continue;
        }
        std::size_t last = first; // the run of artefacts [first, last)
        while (last < n && detection.isArtefact(last))
            ++last;
        // The kept beats on either side of the run, in time order.
        times.clear();
        values.clear();
        std::size_t before = first;
        for (std::size_t taken = 0; before > 0 && taken < kSplineNeighbours; --before)
            if (!detection.isArtefact(before - 1))
                ++taken;
        for (std::size_t i = before; i < first; ++i)
            if (!detection.isArtefact(i) && (times.empty() || beatTimes[i] > times.back())) {
                times.push_back(beatTimes[i]);
                values.push_back(rr[i]);
            }
        for (std::size_t i = last, taken = 0; i < n && taken < kSplineNeighbours; ++i)
            if (!detection.isArtefact(i)) {
                ++taken;
                if (times.empty() || beatTimes[i] > times.back()) {
                    times.push_back(beatTimes[i]);
                    values.push_back(rr[i]);
                }
            }
        if (times.size() == 1) {
            for (std::size_t i = first; i < last; ++i)
                out[i] = values.front();
        } else if (times.size() >= 2) {
            const double start = times.front(), end = times.back();
            const NaturalSpline spline(times, values);
            for (std::size_t i = first; i < last; ++i)
                out[i] = spline.at(std::clamp(beatTimes[i], start, end));
        }
        first = last;
    }
    return out;
}

} // namespace zorvan
