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

// The result of readSample() with a note for the caller's other tests on the
// same line.
struct SampleRead : SampleValues
{
    // Every field was read and held only blanks, signs, digits and tabs; such a
    // line cannot contain any section name or marker.
    bool onlyNumbers = false;
};

namespace detail {

// One pass over the line: cuts and converts the three channels of the layout.
// Each field goes through a small state machine (leading blanks, a sign,
// digits) in the same loop that looks for the tabs, so every character is
// looked at once.
inline SampleRead readSampleFully(QStringView line, const SampleLayout &layout, FirstFieldCut cut)
{
    SampleRead v;
    const int last = std::max(std::max(layout.heartRateField, layout.speedField), layout.cadenceField);
    if (last < 0)
        return v;
    const char16_t *p = line.utf16();
    const char16_t *end = p + line.size();
    constexpr std::int64_t kLimit = std::int64_t(1) << 31;
    enum State { Blanks, Sign, Digits, Bad };
    int field = 0;
    int state = Blanks;
    bool negative = false;
    bool allClean = true;
    std::int64_t value = 0;
    const auto finish = [&] {
        std::int64_t x = negative ? -value : value;
        if (state != Digits || value > kLimit || x > INT32_MAX)
            return;
        if (field == layout.heartRateField) {
            v.heartRate = std::int32_t(x);
            v.flags |= SampleValues::HasHeartRate;
        }
        if (field == layout.speedField) {
            v.speed = std::int32_t(x);
            v.flags |= SampleValues::HasSpeed;
        }
        if (field == layout.cadenceField) {
            v.cadence = std::int32_t(x);
            v.flags |= SampleValues::HasCadence;
        }
    };
    for (; p != end; ++p) {
        const char16_t c = *p;
        const unsigned d = unsigned(c) - u'0';
        if (d <= 9) {
            // Past the limit the value is out of range anyway; stop growing it.
            if (value <= kLimit)
                value = value * 10 + d;
            if (state != Bad)
                state = Digits;
            continue;
        }
        if (c == u'\t') {
            finish();
            if (field == last)
                return v;
            ++field;
            state = Blanks;
            negative = false;
            value = 0;
            continue;
        }
        if (state == Blanks && c == u' ')
            continue;
        if (state == Blanks && (c == u'+' || c == u'-')) {
            negative = c == u'-';
            state = Sign;
            continue;
        }
        state = Bad;
        allClean = false;
    }
    if (field == 0 && cut == FirstFieldCut::FirstThreeWithoutTab && line.size() > 3) {
        // Only the first three characters of a line without a tab are its heart rate.
        const auto first = parseWholeNumber(line.utf16(), line.utf16() + 3);
        state = first ? Digits : Bad;
        negative = false;
        value = first.value_or(0);
    }
    finish();
    v.onlyNumbers = allClean;
    return v;
}

} // namespace detail

// Cuts and converts the three channels of the layout from one line. The common
// line of digits and tabs alone is read by a loop that knows nothing of blanks,
// signs or overflow; any other line goes through the full reader above.
inline SampleRead readSample(QStringView line, const SampleLayout &layout, FirstFieldCut cut)
{
    const int last = std::max(std::max(layout.heartRateField, layout.speedField), layout.cadenceField);
    const char16_t *p = line.utf16();
    const char16_t *end = p + line.size();
    SampleRead v;
    std::uint32_t value = 0;
    int digits = 0;
    int field = 0;
    const auto store = [&] {
        if (digits == 0)
            return;
        const std::int32_t x = std::int32_t(value);
        if (field == layout.heartRateField) {
            v.heartRate = x;
            v.flags |= SampleValues::HasHeartRate;
        }
        if (field == layout.speedField) {
            v.speed = x;
            v.flags |= SampleValues::HasSpeed;
        }
        if (field == layout.cadenceField) {
            v.cadence = x;
            v.flags |= SampleValues::HasCadence;
        }
    };
    for (; p != end; ++p) {
        const unsigned d = unsigned(*p) - u'0';
        if (d <= 9) {
            value = value * 10 + d;
            ++digits;
            continue;
        }
        // Nine digits always fit; longer numbers and other characters take the full way.
        if (*p != u'\t' || digits > 9 || last < 0)
            return detail::readSampleFully(line, layout, cut);
        store();
        if (field == last)
            return v; // the rest of the line is not read
        ++field;
        value = 0;
        digits = 0;
    }
    if (digits > 9 || last < 0 || (field == 0 && cut == FirstFieldCut::FirstThreeWithoutTab && line.size() > 3))
        return detail::readSampleFully(line, layout, cut);
    store();
    v.onlyNumbers = true;
    return v;
}

} // namespace zorvan
