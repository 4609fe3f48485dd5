#pragma once

#include "base/textlines.h"

#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The temperature of a text converted from a watch's file. SMode has no column
// for it, so the text carries it in a section of its own, [Temperature], before
// [HRData]: one line per sample line of [HRData], in the same order, each the
// temperature at that sample in whole degrees Celsius; an empty line is no
// value (a pause, or a second the file has none for). HRM readers skip a
// section they do not know, so the sample lines stay those of a standard
// device recording, and another program reads the text without it.
namespace zorvan {

inline constexpr QStringView kTemperatureSection = u"[Temperature]";

// The values of the section, one per sample, with running sums for the average
// of any stretch.
class TemperatureSamples
{
public:
    // A line converts as a whole number from -128 to 127 (a FIT file's signed
    // byte); anything else is no value.
    static constexpr std::int32_t kLowest = -128;
    static constexpr std::int32_t kHighest = 127;

    void reserve(std::size_t samples);
    void add(std::optional<std::int32_t> value);
    std::int64_t size() const { return std::int64_t(m_values.size()); }
    bool hasAnyValue() const { return m_counts.back() > 0; }
    // The value of sample j (0-based), if it has one.
    std::optional<std::int32_t> value(std::int64_t j) const;
    // The mean of the values of samples first .. last - 1 (clipped to the
    // samples there are); nothing when none of them has one.
    std::optional<double> average(std::int64_t first, std::int64_t last) const;

private:
    static constexpr std::int16_t kNone = INT16_MIN;
    std::vector<std::int16_t> m_values;
    std::vector<std::int64_t> m_sums{0};   // of the values before each sample, then of all
    std::vector<std::int32_t> m_counts{0}; // values before each sample, then all
};

// The [Temperature] section of `lines` up to line `end` (the [HRData] line, or
// the end of the text): its lines up to the next section line. Nothing when the
// text has no such section or no value in it.
std::shared_ptr<const TemperatureSamples> readTemperatureSection(const TextLines &lines, qsizetype end);

} // namespace zorvan
