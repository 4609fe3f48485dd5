#include "analysis/hrvspectrum.h"

#include "analysis/spline.h"

#include <fftw3.h>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace zorvan {
namespace {

// FFTW's planner keeps global state; plans are made and freed one at a time.
QMutex &plannerMutex()
{
    static QMutex mutex;
    return mutex;
}

struct FftwFree
{
    void operator()(void *p) const { fftw_free(p); }
};

// One real-to-complex transform of a fixed length, with its own buffers.
class RealFft
{
public:
    explicit RealFft(int n)
        : m_n(n), m_in(static_cast<double *>(fftw_malloc(sizeof(double) * std::size_t(n)))),
          m_out(static_cast<fftw_complex *>(fftw_malloc(sizeof(fftw_complex) * std::size_t(n / 2 + 1))))
    {
        QMutexLocker lock(&plannerMutex());
        m_plan = fftw_plan_dft_r2c_1d(n, m_in.get(), m_out.get(), FFTW_ESTIMATE);
    }
    ~RealFft()
    {
        QMutexLocker lock(&plannerMutex());
        fftw_destroy_plan(m_plan);
    }
    RealFft(const RealFft &) = delete;
    RealFft &operator=(const RealFft &) = delete;

    double *input() { return m_in.get(); }
    const fftw_complex *output() const { return m_out.get(); }
    void run() { fftw_execute(m_plan); }

private:
    int m_n;
    std::unique_ptr<double, FftwFree> m_in;
    std::unique_ptr<fftw_complex, FftwFree> m_out;
    fftw_plan m_plan = nullptr;
};

// Removes the least-squares line a + b·j from the samples.
void removeLinearTrend(std::vector<double> &y)
{
    const double n = double(y.size());
    if (y.size() < 2)
        return;
    double sumY = 0.0, sumJY = 0.0;
    for (std::size_t j = 0; j < y.size(); ++j) {
        sumY += y[j];
        sumJY += double(j) * y[j];
    }
    const double meanJ = (n - 1.0) / 2.0;
    const double meanY = sumY / n;
    const double sJJ = n * (n * n - 1.0) / 12.0; // Σ (j − meanJ)²
    const double slope = (sumJY - n * meanJ * meanY) / sJJ;
    for (std::size_t j = 0; j < y.size(); ++j)
        y[j] -= meanY + slope * (double(j) - meanJ);
}

double bandPower(const HrvSpectrum &s, double low, double high)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < s.power.size(); ++k) {
        const double f = double(k) * s.binWidth;
        if (f >= low && f < high)
            sum += s.power[k];
    }
    return sum * s.binWidth;
}

} // namespace

std::vector<double> resampleSpline(std::vector<double> knotTimes, std::vector<double> values, double rate)
{
    std::vector<double> samples;
    if (knotTimes.size() < 2 || values.size() != knotTimes.size() || !(rate > 0.0))
        return samples;
    const NaturalSpline spline(std::move(knotTimes), std::move(values));
    const std::vector<double> &times = spline.times();
    const std::size_t n = times.size();
    const double start = times.front();
    const double span = times.back() - start;
    const std::size_t count = std::size_t(std::floor(span * rate + 1e-9)) + 1;
    samples.resize(count);
    std::size_t seg = 0;
    for (std::size_t j = 0; j < count; ++j) {
        const double t = start + double(j) / rate;
        while (seg + 2 < n && t > times[seg + 1])
            ++seg;
        samples[j] = spline.valueIn(seg, t);
    }
    return samples;
}

std::optional<HrvSpectrum> hrvSpectrum(std::vector<double> times, std::vector<double> values)
{
    if (times.size() < 4 || values.size() != times.size())
        return std::nullopt;
    std::vector<double> y = resampleSpline(std::move(times), std::move(values), kResampleHz);
    removeLinearTrend(y);

    const std::size_t fullSegment = std::size_t(kSegmentSeconds * kResampleHz);
    const std::size_t length = std::min(fullSegment, y.size());
    const std::size_t step = length / 2;
    const std::size_t bins = length / 2 + 1;

    std::vector<double> window(length);
    double windowPower = 0.0;
    for (std::size_t j = 0; j < length; ++j) {
        window[j] = 0.5 - 0.5 * std::cos(2.0 * M_PI * double(j) / double(length));
        windowPower += window[j] * window[j];
    }

    HrvSpectrum s;
    s.binWidth = kResampleHz / double(length);
    s.power.assign(bins, 0.0);
    RealFft fft{int(length)};
    std::size_t segments = 0;
    for (std::size_t start = 0; start + length <= y.size(); start += step, ++segments) {
        double *in = fft.input();
        for (std::size_t j = 0; j < length; ++j)
            in[j] = y[start + j] * window[j];
        fft.run();
        const fftw_complex *out = fft.output();
        for (std::size_t k = 0; k < bins; ++k)
            s.power[k] += out[k][0] * out[k][0] + out[k][1] * out[k][1];
    }
    const double scale = 1.0 / (kResampleHz * windowPower * double(segments));
    for (std::size_t k = 0; k < bins; ++k) {
        const bool edge = k == 0 || (length % 2 == 0 && k == bins - 1);
        s.power[k] *= edge ? scale : 2.0 * scale;
    }
    s.lf = bandPower(s, kLfLow, kLfHigh);
    s.hf = bandPower(s, kLfHigh, kHfHigh);
    if (s.hf > 0.0)
        s.lfHf = s.lf / s.hf;
    return s;
}

} // namespace zorvan
