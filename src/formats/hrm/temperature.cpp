#include "formats/hrm/temperature.h"

#include "base/numbers.h"

#include <algorithm>

namespace zorvan {

void TemperatureSamples::reserve(std::size_t samples)
{
    m_values.reserve(samples);
    m_sums.reserve(samples + 1);
    m_counts.reserve(samples + 1);
}

void TemperatureSamples::add(std::optional<std::int32_t> value)
{
    const bool valid = value && *value >= kLowest && *value <= kHighest;
    m_values.push_back(valid ? std::int16_t(*value) : kNone);
    m_sums.push_back(m_sums.back() + (valid ? *value : 0));
    m_counts.push_back(m_counts.back() + (valid ? 1 : 0));
}

std::optional<std::int32_t> TemperatureSamples::value(std::int64_t j) const
{
    if (j < 0 || j >= size() || m_values[std::size_t(j)] == kNone)
        return std::nullopt;
    return m_values[std::size_t(j)];
}

std::optional<double> TemperatureSamples::average(std::int64_t first, std::int64_t last) const
{
    first = std::clamp<std::int64_t>(first, 0, size());
    last = std::clamp<std::int64_t>(last, first, size());
    const std::int32_t count = m_counts[std::size_t(last)] - m_counts[std::size_t(first)];
    if (count == 0)
        return std::nullopt;
    return double(m_sums[std::size_t(last)] - m_sums[std::size_t(first)]) / double(count);
}

std::shared_ptr<const TemperatureSamples> readTemperatureSection(const TextLines &lines, qsizetype end)
{
    end = std::min(end, lines.size());
    qsizetype at = 0;
    while (at < end && lines.line(at) != kTemperatureSection)
        ++at;
    if (at >= end)
        return nullptr;
    auto samples = std::make_shared<TemperatureSamples>();
    samples->reserve(std::size_t(end - at));
    for (qsizetype i = at + 1; i < end; ++i) {
        const QStringView line = lines.line(i);
        if (line.startsWith(u'['))
            break;
        samples->add(textToInt(line.trimmed()));
    }
    if (!samples->hasAnyValue())
        return nullptr;
    return samples;
}

} // namespace zorvan
