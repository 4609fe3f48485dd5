#include "selection.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

// Far-off bounds are clamped, which keeps the time arithmetic well inside 64 bits.
std::int64_t boundMs(double days)
{
    constexpr double kLimit = 1e18;
    return std::llround(std::clamp(days * 86'400'000.0, -kLimit, kLimit));
}

const std::optional<double> &SelectionValues::value(Channel c) const
{
    static constexpr std::optional<double> SelectionValues::*kMembers[kAllChannelCount] = {
        &SelectionValues::heartRate, &SelectionValues::speed,    &SelectionValues::cadence,
        &SelectionValues::altitude,  &SelectionValues::power,    &SelectionValues::temperature};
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
    if (!ChannelSums::isBeat(v))
        return true;
    m_timeMs += v.heartRate;
    if (m_timeMs > m_highMs)
        return false;
    if (m_timeMs >= m_lowMs)
        m_sums.addBeat(v, m_accept);
    return true;
}

SampleRange visibleSamples(std::int64_t count, std::int32_t interval, double low, double high)
{
    if (interval < 1 || count <= 0 || std::isnan(low) || std::isnan(high))
        return {};
    const std::int64_t lowMs = boundMs(low);
    const std::int64_t highMs = boundMs(high);
    const std::int64_t stepMs = std::int64_t(interval) * 1000;
    // Sample j lies at (j + 1) × step: the first j with (j + 1) × step >= low,
    // and one past the last j with (j + 1) × step <= high.
    const std::int64_t first = lowMs <= stepMs ? 0 : (lowMs + stepMs - 1) / stepMs - 1;
    const std::int64_t last = highMs < stepMs ? 0 : highMs / stepMs;
    const std::int64_t a = std::min(first, count);
    const std::int64_t b = std::min(last, count);
    return {a, std::max(a, b)};
}

namespace {

// Either kind of text, UTF-16 or the file's bytes, by the same code.
template <typename Lines>
[[gnu::always_inline]] inline SelectionValues averageLines(const Lines &lines, const SelectionInput &in)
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
        // A blank line is no sample and takes no time slot, as in the curves:
        // time slot k is the k-th line that is not blank.
        const std::int64_t count = std::int64_t(in.ScanEndLine) - in.SampleStartLine + 1;
        const SampleRange range = visibleSamples(count, in.Interval, low, high);
        std::int64_t slot = 0;
        for (std::int64_t i = in.SampleStartLine; i <= in.ScanEndLine && slot < range.last; ++i) {
            const auto line = lines.line(i);
            if (slot < range.first) {
                slot += !isBlankLine(line);
                continue;
            }
            // Only a line that gives no value at all can be blank.
            const SampleRead v = reader.read(line);
            if (v.flags == 0 && isBlankLine(line))
                continue;
            ++slot;
            sums.add(v, accept);
        }
    }
    SelectionValues values = sums.averages(accept, high - low);
    values.temperature = averageTemperature(in);
    return values;
}

} // namespace

std::optional<double> averageTemperature(const SelectionInput &in)
{
    if (!in.temperature || in.layout.beatToBeat)
        return std::nullopt;
    const SampleRange range = visibleSamples(in.temperature->size(), in.Interval, in.bottomMin - in.ClockOffset,
                                             in.bottomMax - in.ClockOffset);
    return in.temperature->average(range.first, range.last);
}

// Starts on a cache line: the speed of its sample loop otherwise shifts by a
// tenth with where the linker happens to put it.
[[gnu::aligned(64)]] SelectionValues averageSelection(const TextLines &lines, const SelectionInput &in)
{
    return averageLines(lines, in);
}

[[gnu::aligned(64)]] SelectionValues averageSelection(const ByteLines &lines, const SelectionInput &in)
{
    return averageLines(lines, in);
}

} // namespace zorvan
