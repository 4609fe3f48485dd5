#include "selection.h"

#include <algorithm>
#include <cmath>

namespace zorvan {
namespace {

// A bound in whole milliseconds of training time. Sample times are whole
// milliseconds too, so a sample that lies on a bound is excluded however the
// day fraction of the bound was rounded. Far-off bounds are clamped, which
// keeps the arithmetic below well inside 64 bits.
std::int64_t boundMs(double days)
{
    constexpr double kLimit = 1e18;
    return std::llround(std::clamp(days * 86'400'000.0, -kLimit, kLimit));
}

struct Sums
{
    std::int64_t sum[3] = {0, 0, 0};
    std::int64_t count[3] = {0, 0, 0};
};

SelectionValues averagesOf(const Sums &s, double duration)
{
    SelectionValues v;
    v.duration = duration;
    v.heartRate = s.count[0] ? double(s.sum[0]) / double(s.count[0]) : 0.0;
    v.speed = s.count[1] ? double(s.sum[1]) / (10.0 * double(s.count[1])) : 0.0;
    v.cadence = s.count[2] ? double(s.sum[2]) / double(s.count[2]) : 0.0;
    return v;
}

} // namespace

SampleRange visibleSamples(std::int64_t count, std::int32_t interval, double low, double high)
{
    if (interval < 1 || count <= 0 || std::isnan(low) || std::isnan(high))
        return {};
    const std::int64_t lowMs = boundMs(low);
    const std::int64_t highMs = boundMs(high);
    const std::int64_t stepMs = std::int64_t(interval) * 1000;
    // First k with k × step > low, first k with k × step >= high.
    const std::int64_t first = lowMs < 0 ? 0 : lowMs / stepMs + 1;
    const std::int64_t last = highMs <= 0 ? 0 : (highMs + stepMs - 1) / stepMs;
    const std::int64_t a = std::min(first, count);
    const std::int64_t b = std::min(last, count);
    return {a, std::max(a, b)};
}

SelectionValues averageSelection(const TextLines &lines, const SelectionInput &in)
{
    const double low = in.bottomMin - in.ClockOffset;
    const double high = in.bottomMax - in.ClockOffset;
    Sums sums;
    if (in.Interval >= 1 && in.SampleStartLine <= in.ScanEndLine) {
        const std::int64_t count = std::int64_t(in.ScanEndLine) - in.SampleStartLine + 1;
        const SampleRange range = visibleSamples(count, in.Interval, low, high);
        const FilterLimits &f = in.limits;
        const std::int64_t lows[3] = {f.heartRateLow, 10 * std::int64_t(f.speedLow), f.cadenceLow};
        const std::int64_t highs[3] = {f.heartRateHigh, 10 * std::int64_t(f.speedHigh), f.cadenceHigh};
        for (std::int64_t k = range.first; k < range.last; ++k) {
            const SampleValues v =
                readSample(lines.line(in.SampleStartLine + k), in.layout, FirstFieldCut::WholeLine);
            const std::int32_t values[3] = {v.heartRate, v.speed, v.cadence};
            for (int ch = 0; ch < 3; ++ch) {
                // Without branches: the samples of a workout pass or fail the
                // limits in no order the processor could predict.
                const bool take = ((v.flags >> ch) & 1) && lows[ch] <= values[ch] && values[ch] < highs[ch];
                sums.sum[ch] += take ? values[ch] : 0;
                sums.count[ch] += take;
            }
        }
    }
    return averagesOf(sums, high - low);
}

void PrefixSums::reset(std::size_t n, std::int64_t low, std::int64_t high)
{
    m_low = low;
    m_high = high;
    constexpr std::int64_t kPerBlock = (std::int64_t(1) << kBlockBits) - 1;
    m_wide = high > low && (high - low - 1) > std::int64_t(UINT32_MAX) / kPerBlock;
    if (m_wide) {
        m_sum.assign(n + 1, 0);
        m_count.assign(n + 1, 0);
        m_blockSum = {};
        m_blockCount = {};
        m_partialSum = {};
        m_partialCount = {};
    } else {
        m_blockSum.assign((n >> kBlockBits) + 1, 0);
        m_blockCount.assign((n >> kBlockBits) + 1, 0);
        m_partialSum.assign(n + 1, 0);
        m_partialCount.assign(n + 1, 0);
        m_sum = {};
        m_count = {};
    }
}

void PrefixSums::rebuild(std::size_t from, const std::vector<std::int32_t> &values,
                         const std::vector<std::uint8_t> &flags, std::uint8_t bit)
{
    const std::size_t n = values.size();
    const auto accepted = [&](std::size_t k) {
        return (flags[k] & bit) && m_low <= values[k] && values[k] < m_high;
    };
    if (m_wide) {
        for (std::size_t k = from; k < n; ++k) {
            const bool take = accepted(k);
            m_sum[k + 1] = m_sum[k] + (take ? values[k] : 0);
            m_count[k + 1] = m_count[k] + (take ? 1u : 0u);
        }
        return;
    }
    constexpr std::size_t kMask = (std::size_t(1) << kBlockBits) - 1;
    // Start at the block of `from`: the blocks before it are unchanged.
    std::size_t k = from & ~kMask;
    std::int64_t total = m_blockSum[k >> kBlockBits];
    std::uint32_t totalCount = m_blockCount[k >> kBlockBits];
    std::uint32_t partial = 0;
    std::uint8_t partialCount = 0;
    for (;; ++k) {
        if ((k & kMask) == 0) {
            m_blockSum[k >> kBlockBits] = total;
            m_blockCount[k >> kBlockBits] = totalCount;
            partial = 0;
            partialCount = 0;
        }
        m_partialSum[k] = partial;
        m_partialCount[k] = partialCount;
        if (k == n)
            break;
        const bool take = accepted(k);
        partial += take ? std::uint32_t(values[k] - m_low) : 0u;
        partialCount += take;
        total += take ? values[k] : 0;
        totalCount += take;
    }
}

std::size_t PrefixSums::memoryBytes() const
{
    return m_blockSum.capacity() * sizeof(std::int64_t) + m_blockCount.capacity() * sizeof(std::uint32_t)
           + m_partialSum.capacity() * sizeof(std::uint32_t) + m_partialCount.capacity()
           + m_sum.capacity() * sizeof(std::int64_t) + m_count.capacity() * sizeof(std::uint32_t);
}

SampleTable::SampleTable(const TextLines &lines, std::int32_t SampleStartLine, std::int32_t ScanEndLine,
                         const FilterLimits &limits, const SampleLayout &layout)
    : m_start(SampleStartLine), m_limits(limits), m_layout(layout)
{
    const std::int64_t count =
        SampleStartLine <= ScanEndLine ? std::int64_t(ScanEndLine) - SampleStartLine + 1 : 0;
    m_hr.resize(std::size_t(count));
    m_speed.resize(std::size_t(count));
    m_cadence.resize(std::size_t(count));
    m_flags.resize(std::size_t(count));
    for (std::int64_t k = 0; k < count; ++k) {
        const SampleValues v =
            readSample(lines.line(SampleStartLine + k), m_layout, FirstFieldCut::WholeLine);
        m_hr[std::size_t(k)] = v.heartRate;
        m_speed[std::size_t(k)] = v.speed;
        m_cadence[std::size_t(k)] = v.cadence;
        m_flags[std::size_t(k)] = v.flags;
    }
    rebuildSums(0);
}

void SampleTable::setLimits(const FilterLimits &limits)
{
    if (limits == m_limits)
        return;
    m_limits = limits;
    rebuildSums(0);
}

void SampleTable::updateLine(std::int64_t lineIndex, QStringView text)
{
    const std::int64_t k = lineIndex - m_start;
    if (k < 0 || k >= std::int64_t(m_hr.size()))
        return;
    const SampleValues v = readSample(text, m_layout, FirstFieldCut::WholeLine);
    m_hr[std::size_t(k)] = v.heartRate;
    m_speed[std::size_t(k)] = v.speed;
    m_cadence[std::size_t(k)] = v.cadence;
    m_flags[std::size_t(k)] = v.flags;
    rebuildSums(std::size_t(k));
}

void SampleTable::rebuildSums(std::size_t from)
{
    const FilterLimits &f = m_limits;
    const std::int64_t lows[3] = {f.heartRateLow, 10 * std::int64_t(f.speedLow), f.cadenceLow};
    const std::int64_t highs[3] = {f.heartRateHigh, 10 * std::int64_t(f.speedHigh), f.cadenceHigh};
    const std::vector<std::int32_t> *values[3] = {&m_hr, &m_speed, &m_cadence};
    for (int c = 0; c < 3; ++c) {
        if (from == 0)
            m_channels[c].reset(m_hr.size(), lows[c], highs[c]);
        m_channels[c].rebuild(from, *values[c], m_flags, std::uint8_t(1u << c));
    }
}

SelectionValues SampleTable::average(std::int32_t Interval, double ClockOffset, double bottomMin,
                                     double bottomMax) const
{
    const double low = bottomMin - ClockOffset;
    const double high = bottomMax - ClockOffset;
    const SampleRange range = visibleSamples(std::int64_t(m_hr.size()), Interval, low, high);
    Sums sums;
    for (int c = 0; c < 3; ++c) {
        const PrefixSums &ch = m_channels[c];
        sums.sum[c] = ch.sum(std::size_t(range.last)) - ch.sum(std::size_t(range.first));
        sums.count[c] = ch.count(std::size_t(range.last)) - ch.count(std::size_t(range.first));
    }
    return averagesOf(sums, high - low);
}

std::size_t SampleTable::memoryBytes() const
{
    std::size_t bytes = (m_hr.capacity() + m_speed.capacity() + m_cadence.capacity()) * sizeof(std::int32_t)
                        + m_flags.capacity();
    for (const PrefixSums &ch : m_channels)
        bytes += ch.memoryBytes();
    return bytes;
}

} // namespace zorvan
