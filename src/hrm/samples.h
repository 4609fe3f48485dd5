#pragma once

#include "format/numbers.h"
#include "hrm/samplelayout.h"

#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Cutting one [HRData] sample line into its fields. Fields are separated by
// single tabs; which field holds which channel is given by a SampleLayout.
// Field k is the text after the k-th tab up to the next tab or the end of the
// line; a line with fewer than k tabs has no field k. Each field converts as a
// whole number (textToInt), in the file's unit; the layout's scales turn it
// into the unit shown.
namespace zorvan {

// How field 0 is cut from a line without any tab in an own file: the graph
// builder reads only its first three characters, the selection averaging the
// whole line. Device recordings always read the whole line.
enum class FirstFieldCut { WholeLine, FirstThreeWithoutTab };

// The converted values of one line, in the file's units; flag bit
// channelIndex(c) says whether channel c's field was there and converted.
struct SampleValues
{
    enum : std::uint8_t { HasHeartRate = 1, HasSpeed = 2, HasCadence = 4, HasAltitude = 8, HasPower = 16 };
    std::int32_t heartRate = 0; // beats per minute, or milliseconds since the last beat (R-R)
    std::int32_t speed = 0;     // tenths of a km/h (or of a mph)
    std::int32_t cadence = 0;
    std::int32_t altitude = 0;  // metres (or feet)
    std::int32_t power = 0;     // watts
    std::uint8_t flags = 0;

    bool hasHeartRate() const { return flags & HasHeartRate; }
    bool hasSpeed() const { return flags & HasSpeed; }
    bool hasCadence() const { return flags & HasCadence; }
    bool has(Channel c) const { return (flags >> channelIndex(c)) & 1; }
    inline std::int32_t value(Channel c) const;
    inline std::int32_t value(int channel) const;
    inline void set(int channel, std::int32_t x);
};

// The member of each channel, in Channel order.
inline constexpr std::int32_t SampleValues::*kSampleMembers[kChannelCount] = {
    &SampleValues::heartRate, &SampleValues::speed, &SampleValues::cadence, &SampleValues::altitude,
    &SampleValues::power};

std::int32_t SampleValues::value(int channel) const { return this->*kSampleMembers[channel]; }
std::int32_t SampleValues::value(Channel c) const { return value(channelIndex(c)); }
void SampleValues::set(int channel, std::int32_t x)
{
    this->*kSampleMembers[channel] = x;
    flags |= std::uint8_t(1u << channel);
}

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

// The result of a read with a note for the caller's other tests on the same line.
struct SampleRead : SampleValues
{
    // Every field was read and held only blanks, signs, digits and tabs; such a
    // line cannot contain any section name or marker.
    bool onlyNumbers = false;
};

// A line that holds no sample: empty or only blanks. (A line with a tab has
// fields, empty ones, and stays a sample.)
inline bool isBlankLine(QStringView line)
{
    for (const QChar c : line) {
        if (c != u' ')
            return false;
    }
    return true;
}

// The one reader of sample lines: made once for a layout (and the way the
// first field is cut), it reads any number of lines. The curve builder, the
// selection averaging and the lap distances all read through it.
class SampleReader
{
public:
    explicit SampleReader(const SampleLayout &layout = {}, FirstFieldCut cut = FirstFieldCut::WholeLine)
        : m_cut(layout.isDevice() ? FirstFieldCut::WholeLine : cut)
    {
        m_channelOf.fill(-1);
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const int f = layout.fields[std::size_t(ch)];
            if (f >= 0 && f < SampleLayout::kMaxColumns && m_channelOf[std::size_t(f)] < 0)
                m_channelOf[std::size_t(f)] = std::int8_t(ch);
            if (f >= 0 && f < SampleLayout::kMaxColumns)
                m_last = std::max(m_last, f);
        }
    }

    inline SampleRead read(QStringView line) const;
    // The full reader behind read(), for lines with blanks, signs or long numbers.
    inline SampleRead readFully(QStringView line) const;

    FirstFieldCut cut() const { return m_cut; }

private:
    void store(SampleValues &v, int field, std::int32_t x) const
    {
        if (field < SampleLayout::kMaxColumns && m_channelOf[std::size_t(field)] >= 0)
            v.set(m_channelOf[std::size_t(field)], x);
    }

    std::array<std::int8_t, SampleLayout::kMaxColumns> m_channelOf{};
    int m_last = -1;
    FirstFieldCut m_cut;
};

// One pass over the line: cuts and converts the channels of the layout. Each
// field goes through a small state machine (leading blanks, a sign, digits) in
// the same loop that looks for the tabs, so every character is looked at once.
SampleRead SampleReader::readFully(QStringView line) const
{
    SampleRead v;
    const int last = m_last;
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
        store(v, field, std::int32_t(x));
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
    if (field == 0 && m_cut == FirstFieldCut::FirstThreeWithoutTab && line.size() > 3) {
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

// The common line of digits and tabs alone is read by a loop that knows
// nothing of blanks, signs or overflow; any other line goes through readFully().
SampleRead SampleReader::read(QStringView line) const
{
    const int last = m_last;
    const char16_t *p = line.utf16();
    const char16_t *end = p + line.size();
    SampleRead v;
    std::uint32_t value = 0;
    int digits = 0;
    int field = 0;
    for (; p != end; ++p) {
        const unsigned d = unsigned(*p) - u'0';
        if (d <= 9) {
            value = value * 10 + d;
            ++digits;
            continue;
        }
        // Nine digits always fit; longer numbers and other characters take the full way.
        if (*p != u'\t' || digits > 9 || last < 0)
            return readFully(line);
        if (digits != 0)
            store(v, field, std::int32_t(value));
        if (field == last)
            return v; // the rest of the line is not read
        ++field;
        value = 0;
        digits = 0;
    }
    if (digits > 9 || last < 0 || (field == 0 && m_cut == FirstFieldCut::FirstThreeWithoutTab && line.size() > 3))
        return readFully(line);
    if (digits != 0)
        store(v, field, std::int32_t(value));
    v.onlyNumbers = true;
    return v;
}

// Cuts and converts the channels of the layout from one line.
inline SampleRead readSample(QStringView line, const SampleLayout &layout, FirstFieldCut cut)
{
    return SampleReader(layout, cut).read(line);
}

namespace detail {
inline SampleRead readSampleFully(QStringView line, const SampleLayout &layout, FirstFieldCut cut)
{
    return SampleReader(layout, cut).readFully(line);
}
} // namespace detail

namespace detail {

#if defined(__SSE2__)
// The number written by the `length` (1 to 8) characters at p, each known to be
// a digit. The characters, narrowed to bytes, are combined pairwise within one
// 64-bit word: two digits, then four, then eight, with no branch on the length.
inline std::uint32_t plainDigits(const char16_t *p, int length)
{
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    std::uint64_t x = std::uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(chars, _mm_setzero_si128())));
    // The digits become 0..9 with the first in the lowest byte; the shift drops
    // the bytes past the field and puts zeros (leading digits 0) below it.
    x = (x - 0x3030303030303030u) << (8 * (8 - length));
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFu;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFu;
    return std::uint32_t((x & 0xFFFFFFFFu) * 10000 + (x >> 32));
}

// The number written by 1 to 4 digit characters at p, combined in the 16-bit
// lanes of one word as they stand in the text.
inline std::uint32_t plainShortDigits(const char16_t *p, int length)
{
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    x = (x - 0x0030003000300030u) << (16 * (4 - length));
    x = x * 10 + (x >> 16); // lanes 0 and 2: the two-digit halves
    return std::uint32_t((x & 0xFFFFu) * 100 + ((x >> 32) & 0xFFFFu));
}

// The field of `size` (at most 4) digit values, one a byte, at p; 0 for an
// empty or absent field (size 0 or less), whose four bytes are still read.
// The bytes are combined pairwise within one 32-bit word as they stand.
[[gnu::always_inline]] inline std::int32_t plainShortField(const unsigned char *p, int size)
{
    std::uint32_t x;
    std::memcpy(&x, p, sizeof x);
    x <<= 8 * (4 - (size > 0 ? size : 1)); // leading zeros; the bytes past the field drop out
    x = x * 10 + (x >> 8);                  // bytes 0 and 2: the two-digit halves
    const std::int32_t value = std::int32_t((x & 0xFFu) * 100 + ((x >> 16) & 0xFFu));
    return size > 0 ? value : 0;
}

// The field of `size` (at most 9) digits at p; 0 for an empty or absent field.
[[gnu::always_inline]] inline std::int32_t plainField(const char16_t *p, int size)
{
    if (size <= 0)
        return 0;
    if (size <= 4)
        return std::int32_t(plainShortDigits(p, size));
    if (size == 9)
        return std::int32_t(unsigned(p[0] - u'0') * 100000000u + plainDigits(p + 1, 8));
    return std::int32_t(plainDigits(p, size));
}

// The first sixteen characters at p narrowed to bytes, as digit values
// (byte - '0'), with one bit a character for the digits and for the tabs.
// Characters above 255 saturate to 0 or 255, neither a digit nor a tab.
struct PlainChars
{
    __m128i offset;
    unsigned digits;
    unsigned tabs;
};

[[gnu::always_inline]] inline PlainChars plainChars(const char16_t *p)
{
    const __m128i bytes = _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)),
                                           _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8)));
    const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    return {offset,
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(9)), offset))),
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))))};
}
#endif

} // namespace detail

// The common sample line of the standard layout: 1 to 16 characters, nothing
// but digits and at most two tabs, no field longer than nine digits, and a tab
// in any line of more than three characters. For such a line the result is the
// same as readSample(line, SampleLayout(), FirstFieldCut::FirstThreeWithoutTab)
// and the line is one of only numbers; any other line gives nothing and is left
// to readSample. The line is classified as a whole, sixteen characters at a
// time, so the text must be readable for 32 characters from `begin` up to
// `readable` (the end of the text); a line closer to it also gives nothing.
[[gnu::always_inline]] inline std::optional<SampleValues> readPlainSample(const char16_t *begin, const char16_t *end,
                                                                          const char16_t *readable)
{
#if defined(__SSE2__)
    const std::ptrdiff_t n = end - begin;
    if (n == 0 || n > 16 || readable - begin < 32)
        return std::nullopt;
    const detail::PlainChars chars = detail::plainChars(begin);
    const __m128i offset = chars.offset;
    const unsigned digits = chars.digits;
    unsigned tabs = chars.tabs;
    const unsigned inLine = (1u << n) - 1;
    if (((digits | tabs) & inLine) != inLine)
        return std::nullopt;
    tabs &= inLine;
    const int length = int(n);
    const int tab1 = tabs ? __builtin_ctz(tabs) : length;
    const unsigned rest = tabs & (tabs - 1);
    const int tab2 = rest ? __builtin_ctz(rest) : length;
    if ((rest & (rest - 1)) != 0 || (tabs == 0 && length > 3))
        return std::nullopt;
    // A field that the line does not reach has a negative size.
    const int size0 = tab1;
    const int size1 = tab2 - tab1 - 1;
    const int size2 = length - tab2 - 1;
    const int longest = std::max(std::max(size0, size1), size2);
    if (longest > 9)
        return std::nullopt;
    SampleValues v;
    if (longest <= 4) {
        // The usual line: each field is read from the digit values as bytes,
        // four at a time; the bytes past the line are zeros.
        alignas(16) unsigned char values[32];
        _mm_store_si128(reinterpret_cast<__m128i *>(values), offset);
        _mm_store_si128(reinterpret_cast<__m128i *>(values + 16), _mm_setzero_si128());
        v.heartRate = detail::plainShortField(values, size0);
        v.speed = detail::plainShortField(values + tab1 + 1, size1);
        v.cadence = detail::plainShortField(values + tab2 + 1, size2);
    } else {
        v.heartRate = detail::plainField(begin, size0);
        v.speed = detail::plainField(begin + tab1 + 1, size1);
        v.cadence = detail::plainField(begin + tab2 + 1, size2);
    }
    v.flags = std::uint8_t((size0 > 0 ? SampleValues::HasHeartRate : 0) | (size1 > 0 ? SampleValues::HasSpeed : 0)
                           | (size2 > 0 ? SampleValues::HasCadence : 0));
    return v;
#else
    (void)begin, (void)end, (void)readable;
    return std::nullopt;
#endif
}

} // namespace zorvan
