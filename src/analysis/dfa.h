#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// Detrended fluctuation analysis of R-R intervals: the short-term scaling
// exponent α1, its course over a workout, and the heart rates where it crosses
// the aerobic (0.75) and anaerobic (0.5) thresholds.
//
// α1 of N intervals: the deviations from their mean are summed up into the
// integrated series y(1..N); for every box size n from 4 to 16 beats, y is cut
// into floor(N / n) boxes of n from its start (the rest left out), a
// least-squares line is fitted in each box, and F(n) is the root mean square
// of the residuals over all the boxes' points. α1 is the least-squares slope of
// log F(n) against log n. It needs at least two boxes of the largest size (32
// intervals) and some fluctuation (F(n) > 0 for every n).
namespace zorvan {

constexpr std::size_t kDfaSmallestBox = 4;
constexpr std::size_t kDfaLargestBox = 16;
constexpr std::size_t kDfaMinIntervals = 2 * kDfaLargestBox;

std::optional<double> dfaAlpha1(const double *intervalsMs, std::size_t count);
inline std::optional<double> dfaAlpha1(const std::vector<double> &intervalsMs)
{
    return dfaAlpha1(intervalsMs.data(), intervalsMs.size());
}

// One window of α1 over a workout: the beats whose time lies in
// (time − window, time].
struct Alpha1Window
{
    double time = 0.0;           // s, the window's end
    double alpha1 = 0.0;
    double meanHeartRate = 0.0;  // beats per minute, 60000 / mean interval
    double artefactPercent = 0.0; // share of the window's beats that were corrected
};

constexpr double kAlpha1WindowSeconds = 120.0;
constexpr double kAlpha1StepSeconds = 5.0;

// The window and the step of α1 over a workout, both kept with the preferences.
struct Alpha1Settings
{
    double windowSeconds = kAlpha1WindowSeconds;
    double stepSeconds = kAlpha1StepSeconds;
};

// α1 every stepSeconds from the first time a whole window lies in the recording
// (first beat + windowSeconds) up to the last beat. intervalsMs is the
// corrected series, beatTimes ascend (s), corrected marks the beats that were
// replaced (empty: none). Windows with too few beats for α1 are left out.
std::vector<Alpha1Window> alpha1Windows(const std::vector<double> &intervalsMs, const std::vector<double> &beatTimes,
                                        const std::vector<bool> &corrected, double windowSeconds = kAlpha1WindowSeconds,
                                        double stepSeconds = kAlpha1StepSeconds);

constexpr double kAerobicAlpha1 = 0.75;
constexpr double kAnaerobicAlpha1 = 0.5;
constexpr double kThresholdMaxArtefactPercent = 5.0;
constexpr std::size_t kThresholdMinWindows = 10;
constexpr double kThresholdMinR2 = 0.5;

// The heart rates at which the least-squares line of α1 against mean heart rate,
// over the windows with less than 5 % artefacts, crosses 0.75 and 0.5. No heart
// rate when the fit has fewer than 10 windows, r² below 0.5, or α1 does not fall
// as the heart rate rises; `problem` says which.
struct Alpha1Thresholds
{
    enum class Problem { None, TooFewWindows, WeakFit, NotFalling };
    Problem problem = Problem::TooFewWindows;
    std::size_t windows = 0;      // windows used in the fit
    double r2 = 0.0;
    double slope = 0.0;           // α1 per beat per minute
    double intercept = 0.0;
    std::optional<double> aerobicHeartRate;   // α1 = 0.75
    std::optional<double> anaerobicHeartRate; // α1 = 0.5
};

Alpha1Thresholds alpha1Thresholds(const std::vector<Alpha1Window> &windows);

} // namespace zorvan
