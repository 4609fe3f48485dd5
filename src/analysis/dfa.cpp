#include "analysis/dfa.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvan {
namespace {

// Least-squares slope, intercept and r² of y against x.
struct LineFit
{
    double slope = 0.0;
    double intercept = 0.0;
    double r2 = 0.0;
};

template <typename X, typename Y>
LineFit fitLine(std::size_t n, X x, Y y)
{
    double mx = 0.0, my = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        mx += x(i);
        my += y(i);
    }
    mx /= double(n);
    my /= double(n);
    double sxx = 0.0, sxy = 0.0, syy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = x(i) - mx, dy = y(i) - my;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    LineFit f;
    if (sxx > 0.0) {
        f.slope = sxy / sxx;
        f.intercept = my - f.slope * mx;
        f.r2 = syy > 0.0 ? sxy * sxy / (sxx * syy) : 1.0;
    }
    return f;
}

} // namespace

std::optional<double> dfaAlpha1(const double *rr, std::size_t count)
{
    if (count < kDfaMinIntervals)
        return std::nullopt;
    double mean = 0.0;
    for (std::size_t i = 0; i < count; ++i)
        mean += rr[i];
    mean /= double(count);

    // The integrated series.
    std::vector<double> y(count);
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += rr[i] - mean;
        y[i] = sum;
    }

    constexpr std::size_t sizes = kDfaLargestBox - kDfaSmallestBox + 1;
    std::array<double, sizes> logN{}, logF{};
    for (std::size_t n = kDfaSmallestBox; n <= kDfaLargestBox; ++n) {
        const std::size_t boxes = count / n;
        // x centred in the box: −(n − 1)/2 .. (n − 1)/2, Σx² = n (n² − 1) / 12.
        const double half = 0.5 * double(n - 1);
        const double sxx = double(n) * double(n * n - 1) / 12.0;
        double residuals = 0.0;
        for (std::size_t b = 0; b < boxes; ++b) {
            const double *box = y.data() + b * n;
            double my = 0.0;
            for (std::size_t k = 0; k < n; ++k)
                my += box[k];
            my /= double(n);
            double syy = 0.0, sxy = 0.0;
            for (std::size_t k = 0; k < n; ++k) {
                const double dy = box[k] - my;
                syy += dy * dy;
                sxy += (double(k) - half) * dy;
            }
            residuals += std::max(0.0, syy - sxy * sxy / sxx);
        }
        const double f = std::sqrt(residuals / double(boxes * n));
        if (!(f > 0.0))
            return std::nullopt;
        logN[n - kDfaSmallestBox] = std::log(double(n));
        logF[n - kDfaSmallestBox] = std::log(f);
    }
    return fitLine(sizes, [&](std::size_t i) { return logN[i]; }, [&](std::size_t i) { return logF[i]; }).slope;
}

std::vector<Alpha1Window> alpha1Windows(const std::vector<double> &rr, const std::vector<double> &times,
                                        const std::vector<bool> &corrected, double windowSeconds, double stepSeconds)
{
    std::vector<Alpha1Window> out;
    const std::size_t n = std::min(rr.size(), times.size());
    if (n == 0 || !(windowSeconds > 0.0) || !(stepSeconds > 0.0))
        return out;
    // Running counts over the beats, so that each window's mean and artefact
    // share cost nothing beyond its α1.
    std::vector<double> sums(n + 1, 0.0);
    std::vector<std::size_t> fixes(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        sums[i + 1] = sums[i] + rr[i];
        fixes[i + 1] = fixes[i] + (i < corrected.size() && corrected[i] ? 1 : 0);
    }
    std::size_t first = 0, last = 0; // beats [first, last) in the window
    const double end = times[n - 1];
    for (std::size_t step = 0;; ++step) {
        const double t = times[0] + windowSeconds + double(step) * stepSeconds;
        if (t > end + 1e-9)
            break;
        while (last < n && times[last] <= t)
            ++last;
        while (first < last && times[first] <= t - windowSeconds)
            ++first;
        const std::size_t count = last - first;
        const std::optional<double> alpha = dfaAlpha1(rr.data() + first, count);
        if (!alpha)
            continue;
        Alpha1Window w;
        w.time = t;
        w.alpha1 = *alpha;
        w.meanHeartRate = 60000.0 * double(count) / (sums[last] - sums[first]);
        w.artefactPercent = 100.0 * double(fixes[last] - fixes[first]) / double(count);
        out.push_back(w);
    }
    return out;
}

Alpha1Thresholds alpha1Thresholds(const std::vector<Alpha1Window> &windows)
{
    std::vector<const Alpha1Window *> used;
    for (const Alpha1Window &w : windows)
        if (w.artefactPercent < kThresholdMaxArtefactPercent)
            used.push_back(&w);
    Alpha1Thresholds t;
    t.windows = used.size();
    if (used.size() < kThresholdMinWindows) {
        t.problem = Alpha1Thresholds::Problem::TooFewWindows;
        return t;
    }
    const LineFit f = fitLine(
        used.size(), [&](std::size_t i) { return used[i]->meanHeartRate; },
        [&](std::size_t i) { return used[i]->alpha1; });
    t.slope = f.slope;
    t.intercept = f.intercept;
    t.r2 = f.r2;
    if (!(f.slope < 0.0)) {
        t.problem = Alpha1Thresholds::Problem::NotFalling;
        return t;
    }
    if (f.r2 < kThresholdMinR2) {
        t.problem = Alpha1Thresholds::Problem::WeakFit;
        return t;
    }
    t.problem = Alpha1Thresholds::Problem::None;
    t.aerobicHeartRate = (kAerobicAlpha1 - f.intercept) / f.slope;
    t.anaerobicHeartRate = (kAnaerobicAlpha1 - f.intercept) / f.slope;
    return t;
}

} // namespace zorvan
