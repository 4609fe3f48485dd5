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

} // namespace

const std::optional<double> &SelectionValues::value(Channel c) const
{
    static constexpr std::optional<double> SelectionValues::*kMembers[kChannelCount] = {
        &SelectionValues::heartRate, &SelectionValues::speed, &SelectionValues::cadence,
        &SelectionValues::altitude, &SelectionValues::power};
    return this->*kMembers[std::size_t(channelIndex(c))];
}

ChannelAcceptance::ChannelAcceptance(const FilterLimits &limits, const SampleLayout &layout)
    : beatToBeat(layout.beatToBeat)
{
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const std::size_t i = std::size_t(ch);
        const Channel c = Channel(ch);
        scale[i] = layout.scales[i];
        wholeUnits[i] = wholeUnitsOf(scale[i]);
        if (layout.has(c)) {
            present |= std::uint8_t(1u << ch);
            channels[std::size_t(channelCount++)] = std::int8_t(ch);
            if (ch >= 3)
                extraChannels[std::size_t(extraCount++)] = std::int8_t(ch);
        }
        low[i] = fileUnitsAtLeast(limits.low(c), scale[i]);
        high[i] = fileUnitsAtLeast(limits.high(c), scale[i]);
    }
    hrLow = limits.heartRateLow;
    hrHigh = limits.heartRateHigh;
    if (beatToBeat) {
        // The beat walk judges the heart rate itself; the interval only has to be a beat.
        low[0] = 1;
        high[0] = INT64_MAX;
    }
}

BeatWalk::BeatWalk(const ChannelAcceptance &a, std::int32_t startDelayMs, double low, double high)
    : m_accept(a), m_timeMs(startDelayMs), m_lowMs(boundMs(low)), m_highMs(boundMs(high))
{
}

bool BeatWalk::add(const SampleValues &v)
{
    if (!v.hasHeartRate() || v.heartRate <= 0)
        return true;
    m_timeMs += v.heartRate;
    if (m_timeMs >= m_highMs)
        return false;
    if (m_timeMs <= m_lowMs)
        return true;
    const double hr = 60000.0 / double(v.heartRate);
    if (m_accept.hrLow <= hr && hr < m_accept.hrHigh) {
        m_sums.beatHeartRateSum += hr;
        ++m_sums.count[0];
    }
    SampleValues others = v;
    others.flags &= std::uint8_t(~SampleValues::HasHeartRate);
    m_sums.add(others, m_accept);
    return true;
}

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
    const ChannelAcceptance accept(in.limits, in.layout);
    const SampleReader reader(in.layout, FirstFieldCut::WholeLine);
    if (in.layout.beatToBeat) {
        BeatWalk walk(accept, in.layout.startDelayMs, low, high);
        for (std::int64_t i = in.SampleStartLine; i <= in.ScanEndLine; ++i) {
            if (!walk.add(reader.read(lines.line(i))))
                break;
        }
        return walk.sums().averages(accept, high - low);
    }
    ChannelSums sums;
    if (in.Interval >= 1 && in.SampleStartLine <= in.ScanEndLine) {
        const std::int64_t count = std::int64_t(in.ScanEndLine) - in.SampleStartLine + 1;
        const SampleRange range = visibleSamples(count, in.Interval, low, high);
        for (std::int64_t k = range.first; k < range.last; ++k)
            sums.add(reader.read(lines.line(in.SampleStartLine + k)), accept);
    }
    return sums.averages(accept, high - low);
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
    : m_start(SampleStartLine), m_limits(limits), m_layout(layout), m_accept(limits, layout)
{
    const std::int64_t count =
        SampleStartLine <= ScanEndLine ? std::int64_t(ScanEndLine) - SampleStartLine + 1 : 0;
    for (int ch = 0; ch < kChannelCount; ++ch) {
        if (m_layout.has(Channel(ch)))
            m_values[ch].resize(std::size_t(count));
    }
    m_flags.resize(std::size_t(count));
    const SampleReader reader(m_layout, FirstFieldCut::WholeLine);
    for (std::int64_t k = 0; k < count; ++k)
        store(std::size_t(k), reader.read(lines.line(SampleStartLine + k)));
    rebuildSums(0);
}

void SampleTable::store(std::size_t k, const SampleValues &v)
{
    for (int i = 0; i < m_accept.channelCount; ++i) {
        const int ch = m_accept.channels[std::size_t(i)];
        m_values[ch][k] = v.value(ch);
    }
    m_flags[k] = v.flags;
}

SampleValues SampleTable::sampleAt(std::size_t k) const
{
    SampleValues v;
    for (int ch = 0; ch < kChannelCount; ++ch) {
        if (!m_values[ch].empty())
            v.*kSampleMembers[ch] = m_values[ch][k];
    }
    v.flags = m_flags[k];
    return v;
}

void SampleTable::setLimits(const FilterLimits &limits)
{
    if (limits == m_limits)
        return;
    m_limits = limits;
    m_accept = ChannelAcceptance(limits, m_layout);
    rebuildSums(0);
}

void SampleTable::updateLine(std::int64_t lineIndex, QStringView text)
{
    const std::int64_t k = lineIndex - m_start;
    if (k < 0 || k >= std::int64_t(m_flags.size()))
        return;
    store(std::size_t(k), SampleReader(m_layout, FirstFieldCut::WholeLine).read(text));
    rebuildSums(std::size_t(k));
}

void SampleTable::rebuildSums(std::size_t from)
{
    if (m_layout.beatToBeat)
        return;
    for (int i = 0; i < m_accept.channelCount; ++i) {
        const int c = m_accept.channels[std::size_t(i)];
        if (from == 0)
            m_channels[c].reset(m_flags.size(), m_accept.low[std::size_t(c)], m_accept.high[std::size_t(c)]);
        m_channels[c].rebuild(from, m_values[c], m_flags, std::uint8_t(1u << c));
    }
}

SelectionValues SampleTable::average(std::int32_t Interval, double ClockOffset, double bottomMin,
                                     double bottomMax) const
{
    const double low = bottomMin - ClockOffset;
    const double high = bottomMax - ClockOffset;
    if (m_layout.beatToBeat) {
        BeatWalk walk(m_accept, m_layout.startDelayMs, low, high);
        for (std::size_t k = 0; k < m_flags.size() && walk.add(sampleAt(k)); ++k) {
        }
        return walk.sums().averages(m_accept, high - low);
    }
    const SampleRange range = visibleSamples(std::int64_t(m_flags.size()), Interval, low, high);
    ChannelSums sums;
    for (int i = 0; i < m_accept.channelCount; ++i) {
        const int c = m_accept.channels[std::size_t(i)];
        const PrefixSums &ch = m_channels[c];
        sums.sum[std::size_t(c)] = ch.sum(std::size_t(range.last)) - ch.sum(std::size_t(range.first));
        sums.count[std::size_t(c)] = ch.count(std::size_t(range.last)) - ch.count(std::size_t(range.first));
    }
    return sums.averages(m_accept, high - low);
}

std::size_t SampleTable::memoryBytes() const
{
    std::size_t bytes = m_flags.capacity();
    for (int c = 0; c < kChannelCount; ++c)
        bytes += m_values[c].capacity() * sizeof(std::int32_t) + m_channels[c].memoryBytes();
    return bytes;
}

} // namespace zorvan
