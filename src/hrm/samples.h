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

namespace detail {

// Converts one field from p up to the next tab or the end of the line and
// returns where it stopped (that tab or the end). ok is set when the field is
// a whole number as textToInt() takes it; clean when it held nothing but
// blanks, a sign and digits.
inline const char16_t *parseField(const char16_t *p, const char16_t *end, std::int32_t &value, bool &ok,
                                  bool &clean)
{
    const char16_t *q = p;
    while (q != end && *q == u' ')
        ++q;
    bool negative = false;
    if (q != end && (*q == u'+' || *q == u'-')) {
        negative = *q == u'-';
        ++q;
    }
    const char16_t *digits = q;
    constexpr std::int64_t kLimit = std::int64_t(1) << 31;
    std::int64_t v = 0;
    for (; q != end; ++q) {
        const unsigned d = unsigned(*q) - u'0';
        if (d > 9)
            break;
        // Past the limit the value is out of range anyway; stop growing it.
        if (v <= kLimit)
            v = v * 10 + d;
    }
    clean = true;
    ok = q != digits && v <= kLimit;
    if (q != end && *q != u'\t') {
        ok = clean = false;
        while (q != end && *q != u'\t')
            ++q;
    }
    if (negative)
        v = -v;
    ok = ok && v <= INT32_MAX;
    value = std::int32_t(ok ? v : 0);
    return q;
}

} // namespace detail

// The result of readSample() with a note for the caller's other tests on the
// same line.
struct SampleRead : SampleValues
{
    // Every field was read and held only blanks, signs, digits and tabs; such a
    // line cannot contain any section name or marker.
    bool onlyNumbers = false;
};

// One pass over the line: cuts and converts the three channels of the layout.
inline SampleRead readSample(QStringView line, const SampleLayout &layout, FirstFieldCut cut)
{
    SampleRead v;
    const int last = std::max({layout.heartRateField, layout.speedField, layout.cadenceField});
    if (last < 0)
        return v;
    const char16_t *begin = line.utf16();
    const char16_t *end = begin + line.size();
    const char16_t *p = begin;
    bool allClean = true;
    for (int field = 0;; ++field) {
        std::int32_t value;
        bool ok;
        bool clean;
        const char16_t *stop = detail::parseField(p, end, value, ok, clean);
        allClean = allClean && clean;
        if (field == 0 && stop == end && cut == FirstFieldCut::FirstThreeWithoutTab && line.size() > 3) {
            bool firstThreeClean;
            detail::parseField(begin, begin + 3, value, ok, firstThreeClean);
        }
        if (ok) {
            if (field == layout.heartRateField) {
                v.heartRate = value;
                v.flags |= SampleValues::HasHeartRate;
            }
            if (field == layout.speedField) {
                v.speed = value;
                v.flags |= SampleValues::HasSpeed;
            }
            if (field == layout.cadenceField) {
                v.cadence = value;
                v.flags |= SampleValues::HasCadence;
            }
        }
        if (stop == end) {
            v.onlyNumbers = allClean;
            return v;
        }
        if (field == last)
            return v;
        p = stop + 1;
    }
}

} // namespace zorvan
