#pragma once

#include <cstddef>
#include <vector>

// The natural cubic spline through knots (times[i], values[i]): second
// derivative 0 at both ends. Times must ascend strictly and the two vectors
// have the same length; with fewer than two knots the spline has no value.
// Used to resample beat-to-beat series for the spectrum and to fill in the
// beats that artefact correction replaces.
namespace zorvan {

class NaturalSpline
{
public:
    NaturalSpline(std::vector<double> times, std::vector<double> values);

    std::size_t knots() const { return m_times.size(); }
    const std::vector<double> &times() const { return m_times; }

    // The value at t within segment seg (knots seg and seg + 1), also when t lies
    // outside it (the end segments then extend the curve).
    double valueIn(std::size_t seg, double t) const;
    // The value at t, found in the segment that holds t; before the first knot
    // and after the last the curve of the end segment goes on.
    double at(double t) const;

private:
    std::vector<double> m_times;
    std::vector<double> m_values;
    std::vector<double> m_second; // second derivatives at the knots
};

} // namespace zorvan
