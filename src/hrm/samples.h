#pragma once

#include "format/numbers.h"

#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <optional>

// Cutting one [HRData] sample line into its fields. Fields are separated by
// single tabs; which field holds the heart rate, the speed (tenths of a km/h) and
// the cadence is given by a SampleLayout, so that a layout read from a header can
// replace the fixed one without touching the readers. Field k is the text after
// the k-th tab up to the next tab or the end of the line; a line with fewer than
// k tabs has no field k. Each field converts as a whole number (textToInt).
namespace zorvan {

struct SampleLayout
{
    static constexpr int kAbsent = -1;
    int heartRateField = 0; // index of the field, or kAbsent
    int speedField = 1;
    int cadenceField = 2;
};

// How field 0 is cut from a line without any tab: the graph builder reads only
// its first three characters, the selection averaging the whole line.
enum class FirstFieldCut { WholeLine, FirstThreeWithoutTab };

// The converted values of one line; a flag bit per channel says whether the
// field was there and converted.
struct SampleValues
{
    enum : std::uint8_t { HasHeartRate = 1, HasSpeed = 2, HasCadence = 4 };
    std::int32_t heartRate = 0;
    std::int32_t speed = 0; // tenths of a km/h, as in the file
    std::int32_t cadence = 0;
    std::uint8_t flags = 0;

    bool hasHeartRate() const { return flags & HasHeartRate; }
    bool hasSpeed() const { return flags & HasSpeed; }
    bool hasCadence() const { return flags & HasCadence; }
};

// The text of field `index` of a line, or nothing when the line has no such
// field. With FirstThreeWithoutTab, field 0 of a line without a tab is its first
// three characters.
inline std::optional<QStringView> sampleField(QStringView line, int index, FirstFieldCut cut)
{
    if (index < 0)
        return std::nullopt;
    const char16_t *p = line.utf16();
    const char16_t *end = p + line.size();
    const char16_t *fieldStart = p;
    int field = 0;
    for (; p != end; ++p) {
        if (*p != u'\t')
            continue;
        if (field == index)
            return QStringView(fieldStart, p);
        ++field;
        fieldStart = p + 1;
    }
    if (field != index)
        return std::nullopt;
    if (index == 0 && cut == FirstFieldCut::FirstThreeWithoutTab && line.size() > 3)
        return line.left(3);
    return QStringView(fieldStart, end);
}

// One pass over the line: cuts and converts the three channels of the layout.
inline SampleValues readSample(QStringView line, const SampleLayout &layout, FirstFieldCut cut)
{
    SampleValues v;
    const char16_t *p = line.utf16();
    const char16_t *end = p + line.size();
    const int last = std::max({layout.heartRateField, layout.speedField, layout.cadenceField});
    const char16_t *fieldStart = p;
    int field = 0;
    bool sawTab = false;
    auto take = [&](const char16_t *b, const char16_t *e) {
        if (field == layout.heartRateField) {
            if (const auto x = parseWholeNumber(b, e)) {
                v.heartRate = *x;
                v.flags |= SampleValues::HasHeartRate;
            }
        }
        if (field == layout.speedField) {
            if (const auto x = parseWholeNumber(b, e)) {
                v.speed = *x;
                v.flags |= SampleValues::HasSpeed;
            }
        }
        if (field == layout.cadenceField) {
            if (const auto x = parseWholeNumber(b, e)) {
                v.cadence = *x;
                v.flags |= SampleValues::HasCadence;
            }
        }
    };
    for (; p != end && field <= last; ++p) {
        if (*p != u'\t')
            continue;
        take(fieldStart, p);
        sawTab = true;
        ++field;
        fieldStart = p + 1;
    }
    if (field <= last) {
        const char16_t *fieldEnd = end;
        if (!sawTab && cut == FirstFieldCut::FirstThreeWithoutTab && line.size() > 3)
            fieldEnd = fieldStart + 3;
        take(fieldStart, fieldEnd);
    }
    return v;
}

} // namespace zorvan
