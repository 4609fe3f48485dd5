#pragma once

#include "format/numbers.h"

#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One pass over the line: cuts and converts the three channels of the layout.
// Each field goes through a small state machine (leading blanks, a sign,
// digits) in the same loop that looks for the tabs, so every character is
// looked at once.
inline SampleRead readSample(QStringView line, const SampleLayout &layout, FirstFieldCut cut)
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

#if defined(__SSE2__)
namespace detail {

// Up to eight digit values (0..9), the first one in the lowest byte, to their
// number; bytes in front of a shorter number are 0.
inline std::uint32_t eightDigits(std::uint64_t v)
{
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32)))
         + (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))))
        >> 32;
    return std::uint32_t(v);
}

} // namespace detail
#endif

// The same as readSample(), faster on the common short line of digits and
// tabs: such a line is classified sixteen characters at a time. Characters up
// to readableEnd may be read (the end of the buffer the line lies in).
inline SampleRead readSample(QStringView line, const char16_t *readableEnd, const SampleLayout &layout,
                             FirstFieldCut cut)
{
#if defined(__SSE2__)
    const char16_t *p = line.utf16();
    const qsizetype n = line.size();
    const int last = std::max(std::max(layout.heartRateField, layout.speedField), layout.cadenceField);
    if (n == 0 || n > 16 || readableEnd - p < 16 || last < 0 || last > 3)
        return readSample(line, layout, cut);
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8));
    // Characters above 255 saturate to 255, which is neither a digit nor a tab.
    const __m128i bytes = _mm_packus_epi16(low, high);
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const unsigned valid = (1u << n) - 1;
    const unsigned digits = unsigned(_mm_movemask_epi8(isDigit)) & valid;
    const unsigned tabs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')))) & valid;
    if ((digits | tabs) != valid || (tabs == 0 && cut == FirstFieldCut::FirstThreeWithoutTab && n > 3))
        return readSample(line, layout, cut);

    // The sixteen digit values as one number in registers; a field is cut out by
    // shifts, so nothing goes through memory.
    __extension__ using Wide = unsigned __int128;
    const std::uint64_t lowBytes = std::uint64_t(_mm_cvtsi128_si64(values));
    const Wide all = Wide(lowBytes) | Wide(std::uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(values, values)))) << 64;
    SampleRead v;
    unsigned rest = tabs;
    int start = 0;
    for (int field = 0; field <= last; ++field) {
        const int stop = rest ? __builtin_ctz(rest) : int(n);
        const int length = stop - start;
        if (length > 8)
            return readSample(line, layout, cut);
        if (length > 0) {
            // The field's bytes end at the top of the word; the bytes below it become 0.
            std::uint64_t word = stop <= 8 ? lowBytes << (8 * (8 - stop)) : std::uint64_t(all >> (8 * (stop - 8)));
            word &= ~std::uint64_t(0) << (8 * (8 - length));
            const std::int32_t value = std::int32_t(detail::eightDigits(word));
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
        if (stop == int(n)) {
            v.onlyNumbers = true; // as the one-pass reader: only when it read to the end
            break;
        }
        rest &= rest - 1;
        start = stop + 1;
    }
    return v;
#else
    (void)readableEnd;
    return readSample(line, layout, cut);
#endif
}

} // namespace zorvan
