#pragma once

#include "analysis/filterlimits.h"
#include "base/textlines.h"
#include "formats/hrm/samples.h"
#include "formats/hrm/temperature.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The averages of the "Selection" box: duration of the visible stretch of the
// chart and the average heart rate, cadence and speed of the raw samples inside
// it. Blank lines are no samples; the k-th other line from SampleStartLine on
// (k from 1) lies k × Interval seconds after the start, where the curves draw
// it (a sample closes the interval it was measured over). A sample counts when
// its time lies in the visible range, both ends included (compared in whole
// milliseconds, so that a sample on an end counts however the end's day
// fraction was rounded), and each channel's value v passes low <= v < high.
//
// Values are in the units shown (the layout's scales applied). In an R-R
// recording the samples are beats: beat k lies at its time from the start
// (see BeatSeries), its heart rate is 60000 / interval.
//
// averageSelection() reads the lines of the range each time; SelectionCache
// (selectioncache.h) gives the same from lines parsed once.
namespace zorvan {

struct SelectionInput
{
    std::int32_t SampleStartLine = 0;
    std::int32_t ScanEndLine = -1; // last line index visited, included
    std::int32_t Interval = 0;     // seconds; below 1 no sample is visited
    double ClockOffset = 0.0;      // day fraction included in the axis bounds
    double bottomMin = 0.0;        // visible bottom-axis range, day fractions
    double bottomMax = 0.0;
    FilterLimits limits;
    SampleLayout layout;
    // A converted text's temperature, one value per sample as the last build read
    // it (the k-th sample's is the k-th); nothing without one.
    std::shared_ptr<const TemperatureSamples> temperature;
};

// An average is nothing when the channel is absent from the file or no
// sample of the stretch was accepted, so that "no value" and 0 differ.
struct SelectionValues
{
    double duration = 0.0;                // day fraction, bottomMax − bottomMin
    std::optional<double> heartRate;      // beats per minute
    std::optional<double> cadence;        // per minute
    std::optional<double> speed;          // km/h
    std::optional<double> altitude;       // metres
    std::optional<double> power;          // watts
    std::optional<double> temperature;    // degrees Celsius

    const std::optional<double> &value(Channel c) const;
};

SelectionValues averageSelection(const TextLines &lines, const SelectionInput &input);
// The same from the file's 8-bit bytes, with the same result.
SelectionValues averageSelection(const ByteLines &lines, const SelectionInput &input);

// The average temperature of the samples in the visible range of `input`, from
// its temperature values (no dismiss limits: the section's values are already
// held to a signed byte); nothing without any there.
std::optional<double> averageTemperature(const SelectionInput &input);

// What the averaging accepts of each channel, in the file's units: value v
// counts when low <= v < high and the layout has the channel. Made once from
// the limits (in the units shown) and the layout.
struct ChannelAcceptance
{
    std::array<std::int64_t, kChannelCount> low{};
    std::array<std::int64_t, kChannelCount> high{};
    std::array<double, kChannelCount> scale{};
    std::array<std::int64_t, kChannelCount> wholeUnits{}; // wholeUnitsOf(scale), made once
    std::uint8_t present = 0; // bit per channel
    // The channels the layout has, in Channel order; and those of them past
    // the first three.
    std::array<std::int8_t, kChannelCount> channels{};
    int channelCount = 0;
    std::array<std::int8_t, kChannelCount> extraChannels{};
    int extraCount = 0;
    bool beatToBeat = false;
    double hrLow = 0.0, hrHigh = 0.0; // R-R: on the heart rate 60000 / interval

    ChannelAcceptance() = default;
    ChannelAcceptance(const FilterLimits &limits, const SampleLayout &layout);
};

// A bound of the visible range (day fractions) in whole milliseconds, clamped
// far out; sample and beat times are whole milliseconds too, so a sample on a
// bound counts however the bound was rounded.
std::int64_t boundMs(double days);

// Per-channel sums and counts of accepted samples, and the averages they give.
struct ChannelSums
{
    // R-R heart rates (60000 / interval) are summed in fixed point, so that
    // sums of parts add up to the sum of the whole exactly.
    static constexpr double kBeatRateUnit = double(1 << 20);
    static std::int64_t beatRateOf(std::int32_t intervalMs)
    {
        return std::int64_t(60000.0 * kBeatRateUnit / double(intervalMs) + 0.5);
    }

    std::array<std::int64_t, kChannelCount> sum{};
    std::array<std::int64_t, kChannelCount> count{};
    std::int64_t beatRateSum = 0; // R-R: in kBeatRateUnit per beat a minute

    // Adds one sample of an even-step recording.
    void add(const SampleValues &v, const ChannelAcceptance &a)
    {
        // The first three channels in a loop the compiler unrolls; the rest as the layout has them.
        for (int ch = 0; ch < 3; ++ch)
            take(ch, v.value(ch), v.flags, a);
        for (int k = 0; k < a.extraCount; ++k) {
            const int ch = a.extraChannels[std::size_t(k)];
            take(ch, v.value(ch), v.flags, a);
        }
    }

    // Adds one beat of an R-R recording (a sample with an interval above 0):
    // its heart rate is judged by the heart-rate limits, the other channels as usual.
    void addBeat(const SampleValues &v, const ChannelAcceptance &a)
    {
        const double hr = 60000.0 / double(v.heartRate);
        if (a.hrLow <= hr && hr < a.hrHigh) {
            beatRateSum += beatRateOf(v.heartRate);
            ++count[0];
        }
        SampleValues others = v;
        others.flags &= std::uint8_t(~SampleValues::HasHeartRate);
        add(others, a);
    }
    static bool isBeat(const SampleValues &v) { return v.hasHeartRate() && v.heartRate > 0; }

    void operator+=(const ChannelSums &o)
    {
        for (std::size_t i = 0; i < std::size_t(kChannelCount); ++i) {
            sum[i] += o.sum[i];
            count[i] += o.count[i];
        }
        beatRateSum += o.beatRateSum;
    }
    void operator-=(const ChannelSums &o)
    {
        for (std::size_t i = 0; i < std::size_t(kChannelCount); ++i) {
            sum[i] -= o.sum[i];
            count[i] -= o.count[i];
        }
        beatRateSum -= o.beatRateSum;
    }

private:
    void take(int ch, std::int64_t x, std::uint8_t flags, const ChannelAcceptance &a)
    {
        // Without branches: the samples of a workout pass or fail the limits
        // in no order the processor could predict. A channel the layout
        // lacks never has its flag.
        const std::size_t i = std::size_t(ch);
        const bool accepted = ((flags >> ch) & 1) && a.low[i] <= x && x < a.high[i];
        sum[i] += accepted ? x : 0;
        count[i] += accepted;
    }

public:
    SelectionValues averages(const ChannelAcceptance &a, double duration) const;
};

// The R-R averaging over beats: walks the raw intervals (file order, one per
// sample line; `flags` as in SampleValues) and takes the beats whose time lies
// in [low, high], both ends included (training time, day fractions).
class BeatWalk
{
public:
    BeatWalk(const ChannelAcceptance &a, std::int32_t startDelayMs, double low, double high);
    // One sample; returns false once the beats are past the range.
    bool add(const SampleValues &v);
    const ChannelSums &sums() const { return m_sums; }

private:
    const ChannelAcceptance &m_accept;
    std::int64_t m_timeMs;
    std::int64_t m_lowMs, m_highMs;
    ChannelSums m_sums;
};

inline SelectionValues ChannelSums::averages(const ChannelAcceptance &a, double duration) const
{
    SelectionValues v;
    v.duration = duration;
    std::optional<double> *out[kChannelCount] = {&v.heartRate, &v.speed, &v.cadence, &v.altitude, &v.power};
    for (int k = 0; k < a.channelCount; ++k) {
        const int ch = a.channels[std::size_t(k)];
        const std::size_t i = std::size_t(ch);
        if (count[i] == 0)
            continue;
        if (ch == 0 && a.beatToBeat) {
            *out[i] = double(beatRateSum) / (kBeatRateUnit * double(count[i]));
            continue;
        }
        const std::int64_t units = a.wholeUnits[i];
        *out[i] = units ? double(sum[i]) / (double(units) * double(count[i]))
                        : double(sum[i]) * a.scale[i] / double(count[i]);
    }
    return v;
}

// The range of sample indices j (0-based; sample j lies at (j + 1) × interval)
// whose time lies in the visible range, both ends included, clipped to
// [0, count). first == last when none does.
struct SampleRange
{
    std::int64_t first = 0;
    std::int64_t last = 0; // one past
};
// low and high are the visible range in training time (day fractions, the
// ClockOffset taken off).
SampleRange visibleSamples(std::int64_t count, std::int32_t interval, double low, double high);

} // namespace zorvan
