#pragma once

#include "base/numbers.h"
#include "formats/hrm/samplelayout.h"

#include <QByteArrayView>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

// Cutting one [HRData] sample line into its fields. Fields are separated by
// single tabs; which field holds which channel is given by a SampleLayout.
// Field k is the text after the k-th tab up to the next tab or the end of the
// line; a line with fewer than k tabs has no field k. Each field converts as a
// whole number (textToInt), in the file's unit; the layout's scales turn it
// into the unit shown.
//
// In a device recording, whose columns are fixed by its header, a run of
// blanks between two values also separates them (some tools write the samples
// so), and blanks next to a tab belong to that one separator: "120  250",
// "120 \t250" and "120\t250" read alike, while "120\t\t87" still has an
// empty second field. Blanks before the first value and after the last are
// no field. Own files keep the tab-only cut, blanks and all.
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

// The result of a read with a note for the caller's other tests on the same line.
struct SampleRead : SampleValues
{
    // Every field was read and held only blanks, signs, digits and tabs; such a
    // line cannot contain any section name or marker.
    bool onlyNumbers = false;
    // Blanks, not a tab, stand between two values of the line ("120 250"),
    // whether or not the layout reads them as separators.
    bool blankSeparated = false;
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
inline bool isBlankLine(QByteArrayView line)
{
    for (const char c : line) {
        if (c != ' ')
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
        : m_cut(layout.isDevice() ? FirstFieldCut::WholeLine : cut), m_blanksSeparate(layout.isDevice())
    {
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const int f = layout.fields[std::size_t(ch)];
            m_fields[std::size_t(ch)] = f < SampleLayout::kMaxColumns ? f : SampleLayout::kAbsent;
            m_last = std::max(m_last, m_fields[std::size_t(ch)]);
        }
    }

    // A line of UTF-16 text, or of 8-bit bytes as a file holds it: the same
    // values either way, since only ASCII characters make fields and numbers.
    [[gnu::always_inline]] SampleRead read(QStringView line) const { return read(line.utf16(), line.size()); }
    [[gnu::always_inline]] SampleRead read(QByteArrayView line) const { return read(line.data(), line.size()); }
    // The full reader behind read(), for lines with blanks, signs or long numbers.
    SampleRead readFully(QStringView line) const { return readFully(line.utf16(), line.size()); }
    SampleRead readFully(QByteArrayView line) const { return readFully(line.data(), line.size()); }

    FirstFieldCut cut() const { return m_cut; }

private:
    template <typename Char>
    [[gnu::always_inline]] inline SampleRead read(const Char *line, qsizetype size) const;
    template <typename Char>
    SampleRead readFully(const Char *line, qsizetype size) const;
    template <typename Char>
    static unsigned unit(Char c)
    {
        return unsigned(std::make_unsigned_t<Char>(c));
    }

    // Each channel read from this field takes the value; the channels are
    // tested one by one with their members known, so that the values can
    // stay in registers.
    void store(SampleValues &v, int field, std::int32_t x) const
    {
        storeEach(v, field, x, std::make_index_sequence<kChannelCount>());
    }
    template <std::size_t... I>
    void storeEach(SampleValues &v, int field, std::int32_t x, std::index_sequence<I...>) const
    {
        ((field == m_fields[I] ? void((v.*kSampleMembers[I] = x, v.flags |= std::uint8_t(1u << I))) : void()), ...);
    }

    std::array<int, kChannelCount> m_fields{};
    int m_last = -1;
    FirstFieldCut m_cut;
    bool m_blanksSeparate = false; // a run of blanks ends a field (device recordings)
};

// One pass over the line: cuts and converts the channels of the layout. Each
// field goes through a small state machine (leading blanks, a sign, digits) in
// the same loop that looks for the tabs, so every character is looked at once.
template <typename Char>
SampleRead SampleReader::readFully(const Char *line, qsizetype size) const
{
    SampleRead v;
    const int last = m_last;
    if (last < 0)
        return v;
    const Char *p = line;
    const Char *end = p + size;
    constexpr std::int64_t kLimit = std::int64_t(1) << 31;
    enum State { Blanks, Sign, Digits, Bad };
    int field = 0;
    int state = Blanks;
    bool negative = false;
    bool allClean = true;
    // Blanks have followed a value of this field (own files) or ended the
    // previous field (m_blanksSeparate): a tab next is part of the same gap.
    bool afterGap = false;
    std::int64_t value = 0;
    const auto finish = [&] {
        std::int64_t x = negative ? -value : value;
        if (state != Digits || value > kLimit || x > INT32_MAX)
            return;
        store(v, field, std::int32_t(x));
    };
    const auto nextField = [&] {
        ++field;
        state = Blanks;
        negative = false;
        value = 0;
    };
    for (; p != end; ++p) {
        const unsigned c = unit(*p);
        if (c != u' ' && c != u'\t' && afterGap) {
            // A value after blanks, with no tab between.
            v.blankSeparated = true;
            afterGap = false;
        }
        const unsigned d = c - u'0';
        if (d <= 9) {
            // Past the limit the value is out of range anyway; stop growing it.
            if (value <= kLimit)
                value = value * 10 + d;
            if (state != Bad)
                state = Digits;
            continue;
        }
        if (c == u'\t') {
            const bool gapEndedField = afterGap && m_blanksSeparate;
            afterGap = false;
            if (gapEndedField)
                continue;
            finish();
            if (field == last)
                return v;
            nextField();
            continue;
        }
        if (c == u' ') {
            if (state == Blanks)
                continue;
            afterGap = true;
            if (m_blanksSeparate) {
                finish();
                if (field == last) {
                    // The rest is not read; it only tells whether blanks separate values.
                    while (p != end && unit(*p) == u' ')
                        ++p;
                    v.blankSeparated |= p != end && unit(*p) != u'\t';
                    return v;
                }
                nextField();
                continue;
            }
            state = Bad;
            allClean = false;
            continue;
        }
        if (state == Blanks && (c == u'+' || c == u'-')) {
            negative = c == u'-';
            state = Sign;
            continue;
        }
        state = Bad;
        allClean = false;
    }
    if (field == 0 && m_cut == FirstFieldCut::FirstThreeWithoutTab && size > 3) {
        // Only the first three characters of a line without a tab are its heart rate.
        const auto first = parseWholeNumber(line, line + 3);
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
template <typename Char>
SampleRead SampleReader::read(const Char *line, qsizetype size) const
{
    const int last = m_last;
    const Char *p = line;
    const Char *end = p + size;
    SampleRead v;
    std::uint32_t value = 0;
    int digits = 0;
    int field = 0;
    for (; p != end; ++p) {
        const unsigned d = unit(*p) - u'0';
        if (d <= 9) {
            value = value * 10 + d;
            ++digits;
            continue;
        }
        // Nine digits always fit; longer numbers and other characters take the full way.
        if (unit(*p) != u'\t' || digits > 9 || last < 0)
            return readFully(line, size);
        if (digits != 0)
            store(v, field, std::int32_t(value));
        if (field == last)
            return v; // the rest of the line is not read
        ++field;
        value = 0;
        digits = 0;
    }
    if (digits > 9 || last < 0 || (field == 0 && m_cut == FirstFieldCut::FirstThreeWithoutTab && size > 3))
        return readFully(line, size);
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

} // namespace zorvan
