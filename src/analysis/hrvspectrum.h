#pragma once

#include "analysis/hrv.h"

#include <optional>
#include <vector>

// The spectral part of the heart-rate variability figures (see hrv.h for the
// definitions): an unevenly sampled series of values (ms) at ascending times
// (s) is resampled on a natural cubic spline, detrended and run through
// Welch's method with FFTW. Absent with fewer than four values; the caller
// decides whether the stretch is long enough (computeHrv: kMinSpectrumSeconds).
namespace zorvan {

// Takes the vectors by value: the caller moves them in when it needs them no more.
std::optional<HrvSpectrum> hrvSpectrum(std::vector<double> times, std::vector<double> values);

// The natural cubic spline through (times[i], values[i]) sampled every 1/rate
// seconds from times.front() to times.back(), both included when they fall on
// the grid. Times must ascend strictly; fewer than two knots give no samples.
std::vector<double> resampleSpline(std::vector<double> times, std::vector<double> values,
                                   double rate);

} // namespace zorvan
