#pragma once

#include "analysis/filterlimits.h"
#include "format/textlines.h"
#include "hrm/samples.h"

#include <cstdint>
#include <vector>

// The averages of the "Selection" box: duration of the visible stretch of the
// chart and the average heart rate, cadence and speed of the raw samples inside
// it. Sample line SampleStartLine + k lies k × Interval seconds after the start;
// a sample counts when its time is strictly inside the visible range (both
// bounds exclusive, compared in whole milliseconds so that a sample lying on a
// bound is left out however the bound's day fraction was rounded) and each
// channel's value v passes low <= v < high.
//
// Two ways to get them, with identical results: averageSelection() reads the
// lines of the range each time; SampleTable parses the lines once and answers
// any range from per-channel prefix sums in constant time.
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
};

struct SelectionValues
{
    double duration = 0.0;  // day fraction, bottomMax − bottomMin
    double heartRate = 0.0; // beats per minute; 0 without any accepted sample
    double cadence = 0.0;
    double speed = 0.0;     // km/h
};

SelectionValues averageSelection(const TextLines &lines, const SelectionInput &input);

// The range of sample numbers k (0-based, k = line − SampleStartLine) whose time
// lies strictly inside the visible range, clipped to [0, count). first == last
// when none does.
struct SampleRange
{
    std::int64_t first = 0;
    std::int64_t last = 0; // one past
};
// low and high are the visible range in training time (day fractions, the
// ClockOffset taken off).
SampleRange visibleSamples(std::int64_t count, std::int32_t interval, double low, double high);

// Prefix sums and counts of one channel's accepted samples: sum(k) and count(k)
// cover samples 0 .. k-1. Stored in blocks of 256 samples: a 64-bit total per
// block, and per sample the sum of (value - low) and the count since its block
// began, in 5 bytes. When the accepted range is too wide for that (over about
// 16 million), a plain 64-bit prefix per sample is kept instead.
class PrefixSums
{
public:
    // Sizes the sums for n samples accepting low <= value < high.
    void reset(std::size_t n, std::int64_t low, std::int64_t high);
    // Recomputes the sums from sample `from` on; bit selects the channel's flag.
    void rebuild(std::size_t from, const std::vector<std::int32_t> &values, const std::vector<std::uint8_t> &flags,
                 std::uint8_t bit);
    std::int64_t sum(std::size_t k) const
    {
        if (m_wide)
            return m_sum[k];
        return m_blockSum[k >> kBlockBits] + std::int64_t(m_partialSum[k]) + m_low * m_partialCount[k];
    }
    std::int64_t count(std::size_t k) const
    {
        if (m_wide)
            return m_count[k];
        return std::int64_t(m_blockCount[k >> kBlockBits]) + m_partialCount[k];
    }
    std::size_t memoryBytes() const;

private:
    static constexpr int kBlockBits = 8;
    bool m_wide = false;
    std::int64_t m_low = 0;
    std::int64_t m_high = 0;
    std::vector<std::int64_t> m_blockSum;
    std::vector<std::uint32_t> m_blockCount;
    std::vector<std::uint32_t> m_partialSum;
    std::vector<std::uint8_t> m_partialCount;
    std::vector<std::int64_t> m_sum;     // wide ranges only
    std::vector<std::uint32_t> m_count;  // wide ranges only
};

// Parsed sample lines with prefix sums for one set of filter limits. Per line it
// keeps the three converted values and their flags (13 bytes) and, per channel,
// the prefix sums above (5 bytes each, 28 bytes a line in all). Limits can be
// changed without parsing again, and a changed line is parsed alone.
class SampleTable
{
public:
    SampleTable() = default;
    // Parses lines SampleStartLine .. ScanEndLine (an index past the text reads
    // as an empty line).
    SampleTable(const TextLines &lines, std::int32_t SampleStartLine, std::int32_t ScanEndLine,
                const FilterLimits &limits = {}, const SampleLayout &layout = {});

    std::int32_t sampleStartLine() const { return m_start; }
    std::int32_t scanEndLine() const { return m_start + std::int32_t(m_hr.size()) - 1; }
    const FilterLimits &limits() const { return m_limits; }

    void setLimits(const FilterLimits &limits);
    // Parses line `lineIndex` anew from text and refreshes the sums after it.
    // Lines outside the table are ignored.
    void updateLine(std::int64_t lineIndex, QStringView text);

    // The same as averageSelection() over this table's lines and limits.
    SelectionValues average(std::int32_t Interval, double ClockOffset, double bottomMin, double bottomMax) const;

    std::size_t memoryBytes() const;

private:
    void rebuildSums(std::size_t from);

    std::int32_t m_start = 0;
    FilterLimits m_limits;
    SampleLayout m_layout;
    std::vector<std::int32_t> m_hr, m_speed, m_cadence;
    std::vector<std::uint8_t> m_flags;
    PrefixSums m_channels[3]; // heart rate, speed, cadence
};

} // namespace zorvan
