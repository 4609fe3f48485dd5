#include "analysis/spline.h"

#include <algorithm>
#include <utility>

namespace zorvan {

NaturalSpline::NaturalSpline(std::vector<double> times, std::vector<double> values)
    : m_times(std::move(times)), m_values(std::move(values))
{
    const std::size_t n = m_times.size();
    if (n < 2 || m_values.size() != n) {
        m_times.clear();
        m_values.clear();
        return;
    }
    // The tridiagonal system for the second derivatives (0 at both ends),
    // solved by forward elimination and back substitution.
    m_second.assign(n, 0.0);
    std::vector<double> c(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = m_times[i] - m_times[i - 1];
        const double h1 = m_times[i + 1] - m_times[i];
        const double rhs = 6.0 * ((m_values[i + 1] - m_values[i]) / h1 - (m_values[i] - m_values[i - 1]) / h0);
        const double diag = 2.0 * (h0 + h1) - h0 * c[i - 1];
        c[i] = h1 / diag;
        m_second[i] = (rhs - h0 * m_second[i - 1]) / diag;
    }
    for (std::size_t i = n - 2; i >= 1; --i)
        m_second[i] -= c[i] * m_second[i + 1];
}

double NaturalSpline::valueIn(std::size_t seg, double t) const
{
    const double h = m_times[seg + 1] - m_times[seg];
    const double a = (m_times[seg + 1] - t) / h;
    const double b = 1.0 - a;
    // Written from the left knot so that a constant series stays exact.
    return m_values[seg] + b * (m_values[seg + 1] - m_values[seg])
           + ((a * a * a - a) * m_second[seg] + (b * b * b - b) * m_second[seg + 1]) * h * h / 6.0;
}

double NaturalSpline::at(double t) const
{
    const std::size_t n = m_times.size();
    if (n < 2)
        return 0.0;
    const auto upper = std::upper_bound(m_times.begin(), m_times.end(), t);
    std::size_t seg = upper == m_times.begin() ? 0 : std::size_t(upper - m_times.begin()) - 1;
    seg = std::min(seg, n - 2);
    return valueIn(seg, t);
}

} // namespace zorvan
