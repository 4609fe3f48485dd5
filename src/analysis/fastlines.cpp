#include "fastlines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

// All vector code of the line readers lives in this file.
#if ZORVAN_SIMD && defined(__SSE2__) && defined(__GNUC__)
#define ZORVAN_VECTOR_FORMS 1
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace zorvan::fastlines {
namespace {

// The code of a character of either kind of text: a UTF-16 unit, or a byte
// of 0 to 255 (never negative, so that no byte passes for a digit).
template <typename Char>
[[gnu::always_inline]] inline unsigned unit(Char c)
{
    return unsigned(std::make_unsigned_t<Char>(c));
}

// Lines of up to 14 characters are classified by their shape: the bit set of
// their tabs with a bit at their length.
constexpr int kShapeBits = 15;

// The sizes of the three fields of a usual own-file line from its tabs (each
// at most four digits, at most two tabs, a tab when it is longer than three
// characters), or nothing.
struct Shape
{
    int size[3];
    int start[3];
};

std::optional<Shape> shapeOf(unsigned tabs, int length)
{
    if (length <= 0 || length >= kShapeBits)
        return std::nullopt;
    const int tab1 = tabs ? __builtin_ctz(tabs) : length;
    const unsigned rest = tabs & (tabs - 1);
    const int tab2 = rest ? __builtin_ctz(rest) : length;
    if ((rest & (rest - 1)) != 0 || (tabs == 0 && length > 3))
        return std::nullopt;
    Shape s{{tab1, tab2 - tab1 - 1, length - tab2 - 1}, {0, tab1 + 1, tab2 + 1}};
    for (int k = 0; k < 3; ++k) {
        if (s.size[k] > 4)
            return std::nullopt;
    }
    return s;
}

// Digits and tabs of a line: a bit per character for each; false when the line
// holds anything else or is longer than 32 characters.
template <typename Char>
bool classifyPlain(const Char *begin, qsizetype n, unsigned &tabs)
{
    if (n > 32)
        return false;
    tabs = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned c = unit(begin[i]);
        if (c == u'\t')
            tabs |= 1u << i;
        else if (c - u'0' > 9)
            return false;
    }
    return true;
}

template <typename Char>
std::int32_t digitsValue(const Char *p, int size)
{
    std::int32_t v = 0;
    for (int i = 0; i < size; ++i)
        v = v * 10 + std::int32_t(unit(p[i]) - u'0');
    return v;
}

// The counts and cells of one dense point; false when it is not drawn in all
// three curves (nothing is written then).
template <typename Char>
[[gnu::always_inline]] inline bool takeDensePoint(DenseRunOf<Char> &run, std::int32_t r, std::int32_t hr,
                                                  std::int32_t speed, std::int32_t cadence)
{
    if (!(run.drawn[0].holds(hr) && run.drawn[1].holds(speed) && run.drawn[2].holds(cadence)))
        return false;
    for (int z = 0; z < 3; ++z)
        run.counts[z] += run.zones[z].holds(hr);
    run.counts[3] += run.cadenceBelow.holds(cadence);
    run.counts[4] += run.cadenceAbove.holds(cadence);
    run.counts[5] += run.speedBelow.holds(speed);
    run.counts[6] += run.speedAbove.holds(speed);
    run.hrPoints[r - 1] = hr;
    run.sums[0][r - 1] = std::uint16_t(hr);
    run.sums[1][r - 1] = std::uint16_t(speed);
    run.sums[2][r - 1] = std::uint16_t(cadence);
    return true;
}

#if defined(ZORVAN_VECTOR_FORMS)
// Sixteen characters at p as bytes: UTF-16 narrowed (a character above 255
// saturates to 0 or 255, neither a digit nor a tab), bytes as they are.
[[gnu::always_inline]] inline __m128i sixteenBytes(const char16_t *p)
{
    return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8)));
}
[[gnu::always_inline]] inline __m128i sixteenBytes(const char *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

// Eight characters at p as the bytes of one word, the first in the lowest.
inline std::uint64_t eightBytes(const char16_t *p)
{
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    return std::uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(chars, _mm_setzero_si128())));
}
inline std::uint64_t eightBytes(const char *p)
{
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// The number written by the `length` (1 to 8) characters at p, each known to be
// a digit. The characters, as bytes, are combined pairwise within one
// 64-bit word: two digits, then four, then eight, with no branch on the length.
template <typename Char>
inline std::uint32_t plainDigits(const Char *p, int length)
{
    std::uint64_t x = eightBytes(p);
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

// The same for 1 to 4 digit bytes, combined in the bytes of one 32-bit word.
inline std::uint32_t plainShortDigits(const char *p, int length)
{
    std::uint32_t x;
    std::memcpy(&x, p, sizeof x);
    x = (x - 0x30303030u) << (8 * (4 - length));
    x = x * 10 + (x >> 8); // bytes 0 and 2: the two-digit halves
    return (x & 0xFFu) * 100 + ((x >> 16) & 0xFFu);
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
template <typename Char>
[[gnu::always_inline]] inline std::int32_t plainField(const Char *p, int size)
{
    if (size <= 0)
        return 0;
    if (size <= 4)
        return std::int32_t(plainShortDigits(p, size));
    if (size == 9)
        return std::int32_t((unit(p[0]) - u'0') * 100000000u + plainDigits(p + 1, 8));
    return std::int32_t(plainDigits(p, size));
}

// The first sixteen characters at p as bytes (sixteenBytes), as digit values
// (byte - '0'), with one bit a character for the digits and for the tabs.
struct PlainChars
{
    __m128i offset;
    unsigned digits;
    unsigned tabs;
};

template <typename Char>
[[gnu::always_inline]] inline PlainChars plainChars(const Char *p)
{
    const __m128i bytes = sixteenBytes(p);
    const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    return {offset,
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(9)), offset))),
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))))};
}

// Byte shuffles that gather the digits of a usual line's three fields (sizes 0
// to 4; fields start at 0, size0 + 1 and size0 + size1 + 2) into the four
// bytes of lanes 0, 1 and 2, the last digit in the lane's last byte and zeros
// (shuffle index 0x80) in front; lane 3 is all zeros. Indexed by
// (size0 × 5 + size1) × 5 + size2.
struct alignas(16) FieldShuffle
{
    std::uint8_t index[16];
};

constexpr std::array<FieldShuffle, 125> makeFieldShuffles()
{
    std::array<FieldShuffle, 125> table{};
    for (int s0 = 0; s0 < 5; ++s0) {
        for (int s1 = 0; s1 < 5; ++s1) {
            for (int s2 = 0; s2 < 5; ++s2) {
                FieldShuffle m{};
                for (int j = 0; j < 16; ++j)
                    m.index[j] = 0x80;
                const int sizes[3] = {s0, s1, s2};
                const int starts[3] = {0, s0 + 1, s0 + s1 + 2};
                for (int k = 0; k < 3; ++k) {
                    for (int j = 4 - sizes[k]; j < 4; ++j)
                        m.index[4 * k + j] = std::uint8_t(starts[k] + j - (4 - sizes[k]));
                }
                table[std::size_t((s0 * 5 + s1) * 5 + s2)] = m;
            }
        }
    }
    return table;
}

constexpr std::array<FieldShuffle, 125> kFieldShuffles = makeFieldShuffles();

// The shape of a usual line, written as the bit set tabs | 1 << length, to
// the index of its field shuffle; kNoShape for any other line.
constexpr std::uint8_t kNoShape = 0xFF;

constexpr std::array<std::uint8_t, 1 << kShapeBits> makeShapeIndex()
{
    std::array<std::uint8_t, 1 << kShapeBits> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = kNoShape;
    const auto shuffleOf = [](int s0, int s1, int s2) { return std::uint8_t((s0 * 5 + s1) * 5 + s2); };
    for (int length = 1; length < kShapeBits; ++length) {
        const unsigned end = 1u << length;
        if (length <= 3)
            table[end] = shuffleOf(length, 0, 0);
        for (int a = 0; a < length; ++a) {
            const int s0 = a;
            const int s1 = length - a - 1;
            if (s0 <= 4 && s1 <= 4)
                table[end | 1u << a] = shuffleOf(s0, s1, 0);
            for (int b = a + 1; b < length; ++b) {
                const int between = b - a - 1;
                const int last = length - b - 1;
                if (s0 <= 4 && between <= 4 && last <= 4)
                    table[end | 1u << a | 1u << b] = shuffleOf(s0, between, last);
            }
        }
    }
    return table;
}

constexpr std::array<std::uint8_t, 1 << kShapeBits> kShapeIndex = makeShapeIndex();

bool hasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// The tests of one point whose three values lie in 0 .. 65535, four at a
// time as low < value < high in 32-bit lanes.
struct DenseTests
{
    // Lanes heart rate ×3, cadence: the three zones, cadence below its band.
    __m128i countLowA, countHighA;
    // Lanes cadence, speed ×2, none: cadence above, speed below, speed above.
    __m128i countLowB, countHighB;
    // Lanes heart rate, speed, cadence, none: drawn.
    __m128i drawnLow, drawnHigh;

    template <typename Char>
    explicit DenseTests(const DenseRunOf<Char> &run)
    {
        const Between never{0, 0};
        set(countLowA, countHighA, {run.zones[0], run.zones[1], run.zones[2], run.cadenceBelow});
        set(countLowB, countHighB, {run.cadenceAbove, run.speedBelow, run.speedAbove, never});
        set(drawnLow, drawnHigh, {run.drawn[0], run.drawn[1], run.drawn[2], Between{-1, 1}});
    }
    static void set(__m128i &low, __m128i &high, const Between (&lanes)[4])
    {
        low = _mm_set_epi32(lanes[3].low, lanes[2].low, lanes[1].low, lanes[0].low);
        high = _mm_set_epi32(lanes[3].high, lanes[2].high, lanes[1].high, lanes[0].high);
    }
    // All ones in the lanes where low < value < high.
    static __m128i inside(__m128i value, __m128i low, __m128i high)
    {
        return _mm_and_si128(_mm_cmpgt_epi32(value, low), _mm_cmpgt_epi32(high, value));
    }
};

// The run with the three fields gathered into 32-bit lanes by one byte
// shuffle and combined by two multiply-adds; the line table is walked directly.
template <typename Char>
[[gnu::target("ssse3")]] qsizetype takeDenseRunSsse3(DenseRunOf<Char> &run, qsizetype c, std::int32_t &point)
{
    const std::uint32_t *table = run.table;
    const Char *text = run.text;
    const qsizetype n = run.lineCount;
    const __m128i tens = _mm_set1_epi16(0x010A);      // bytes 10, 1
    const __m128i hundreds = _mm_set1_epi32(0x10064); // words 100, 1
    const DenseTests tests(run);
    // Counts as negated lanes, in registers during the run.
    __m128i a = _mm_setzero_si128();
    __m128i b = _mm_setzero_si128();
    std::int32_t *hrPoints = run.hrPoints;
    std::uint16_t *hrSums = run.sums[0];
    std::uint16_t *speedSums = run.sums[1];
    std::uint16_t *cadenceSums = run.sums[2];
    std::int32_t r = point;
    for (; c < n; ++c) {
        const Char *begin = text + (table[c] >> 2);
        const std::uint32_t next = table[c + 1];
        const std::ptrdiff_t length = text + (next >> 2) - (next & 3) - begin;
        if (length == 0 || length >= kShapeBits || run.readable - begin < 32)
            break;
        const PlainChars chars = plainChars(begin);
        const unsigned inLine = (1u << length) - 1;
        const unsigned tabs = chars.tabs & inLine;
        if (((chars.digits | tabs) & inLine) != inLine)
            break;
        const std::uint8_t shape = kShapeIndex[tabs | 1u << length];
        if (shape == kNoShape)
            break;
        // An absent field reads as an empty one: 0.
        const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i *>(kFieldShuffles[shape].index));
        // Lanes heart rate, speed, cadence, 0.
        const __m128i values =
            _mm_madd_epi16(_mm_maddubs_epi16(_mm_shuffle_epi8(chars.offset, shuffle), tens), hundreds);
        if (_mm_movemask_epi8(DenseTests::inside(values, tests.drawnLow, tests.drawnHigh)) != 0xFFFF)
            break;
        // Heart rate three times and cadence; cadence, speed twice and 0.
        const __m128i laneA = _mm_shuffle_epi32(values, _MM_SHUFFLE(2, 0, 0, 0));
        const __m128i laneB = _mm_shuffle_epi32(values, _MM_SHUFFLE(3, 1, 1, 2));
        a = _mm_add_epi32(a, DenseTests::inside(laneA, tests.countLowA, tests.countHighA));
        b = _mm_add_epi32(b, DenseTests::inside(laneB, tests.countLowB, tests.countHighB));
        hrPoints[r - 1] = _mm_cvtsi128_si32(values);
        hrSums[r - 1] = std::uint16_t(_mm_extract_epi16(values, 0));
        speedSums[r - 1] = std::uint16_t(_mm_extract_epi16(values, 2));
        cadenceSums[r - 1] = std::uint16_t(_mm_extract_epi16(values, 4));
        ++r;
    }
    alignas(16) std::int32_t la[4], lb[4];
    _mm_store_si128(reinterpret_cast<__m128i *>(la), a);
    _mm_store_si128(reinterpret_cast<__m128i *>(lb), b);
    run.counts[0] -= la[0];
    run.counts[1] -= la[1];
    run.counts[2] -= la[2];
    run.counts[3] -= la[3];
    run.counts[4] -= lb[0];
    run.counts[5] -= lb[1];
    run.counts[6] -= lb[2];
    point = r;
    return c;
}
#endif

} // namespace

bool vectorFormsBuilt()
{
#if defined(ZORVAN_VECTOR_FORMS)
    return true;
#else
    return false;
#endif
}

namespace {

template <typename Char>
std::optional<SampleValues> plainSamplePlain(const Char *begin, const Char *end)
{
    const qsizetype n = end - begin;
    unsigned tabs = 0;
    if (n == 0 || n > 16 || !classifyPlain(begin, n, tabs))
        return std::nullopt;
    const int length = int(n);
    const int tab1 = tabs ? __builtin_ctz(tabs) : length;
    const unsigned rest = tabs & (tabs - 1);
    const int tab2 = rest ? __builtin_ctz(rest) : length;
    if ((rest & (rest - 1)) != 0 || (tabs == 0 && length > 3))
        return std::nullopt;
    // A field that the line does not reach has a negative size.
    const int sizes[3] = {tab1, tab2 - tab1 - 1, length - tab2 - 1};
    const int starts[3] = {0, tab1 + 1, tab2 + 1};
    SampleValues v;
    for (int k = 0; k < 3; ++k) {
        if (sizes[k] > 9)
            return std::nullopt;
        if (sizes[k] > 0)
            v.set(k, digitsValue(begin + starts[k], sizes[k]));
    }
    return v;
}

template <typename Char>
std::optional<SampleValues> plainSample(const Char *begin, const Char *end, const Char *readable)
{
#if defined(ZORVAN_VECTOR_FORMS)
    const std::ptrdiff_t n = end - begin;
    if (n == 0 || n > 16 || readable - begin < 32)
        return std::nullopt;
    const PlainChars chars = plainChars(begin);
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
        v.heartRate = plainShortField(values, size0);
        v.speed = plainShortField(values + tab1 + 1, size1);
        v.cadence = plainShortField(values + tab2 + 1, size2);
    } else {
        v.heartRate = plainField(begin, size0);
        v.speed = plainField(begin + tab1 + 1, size1);
        v.cadence = plainField(begin + tab2 + 1, size2);
    }
    v.flags = std::uint8_t((size0 > 0 ? SampleValues::HasHeartRate : 0) | (size1 > 0 ? SampleValues::HasSpeed : 0)
                           | (size2 > 0 ? SampleValues::HasCadence : 0));
    return v;
#else
    (void)readable;
    return plainSamplePlain(begin, end);
#endif
}

template <typename Char>
qsizetype denseRunPlain(DenseRunOf<Char> &run, qsizetype c, std::int32_t &point)
{
    std::int32_t r = point;
    for (; c < run.lineCount; ++c) {
        const Char *begin = run.text + (run.table[c] >> 2);
        const std::uint32_t next = run.table[c + 1];
        const qsizetype length = run.text + (next >> 2) - (next & 3) - begin;
        unsigned tabs = 0;
        if (length >= kShapeBits || !classifyPlain(begin, length, tabs))
            break;
        const std::optional<Shape> shape = shapeOf(tabs, int(length));
        if (!shape)
            break;
        std::int32_t v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = shape->size[k] > 0 ? digitsValue(begin + shape->start[k], shape->size[k]) : 0;
        if (!takeDensePoint(run, r, v[0], v[1], v[2]))
            break;
        ++r;
    }
    point = r;
    return c;
}

template <typename Char>
qsizetype denseRun(DenseRunOf<Char> &run, qsizetype c, std::int32_t &point)
{
#if defined(ZORVAN_VECTOR_FORMS)
    if (hasSsse3())
        return takeDenseRunSsse3(run, c, point);
#endif
    return denseRunPlain(run, c, point);
}

template <typename Char>
bool deviceLinePlain(const Char *begin, const Char *end, int lastField, DeviceLine &out)
{
    if (begin == end)
        return false;
    out.has = 0;
    int field = 0;
    std::uint32_t value = 0;
    int digits = 0;
    for (const Char *p = begin; p != end; ++p) {
        const unsigned d = unit(*p) - u'0';
        if (d <= 9) {
            value = value * 10 + d;
            ++digits;
            continue;
        }
        if (unit(*p) != u'\t' || digits > 9)
            return false;
        if (field <= lastField) {
            out.values[field] = std::int32_t(value);
            out.has |= unsigned(digits != 0) << field;
        }
        ++field;
        value = 0;
        digits = 0;
    }
    if (digits > 9)
        return false;
    if (field <= lastField) {
        out.values[field] = std::int32_t(value);
        out.has |= unsigned(digits != 0) << field;
    }
    return true;
}

#if defined(ZORVAN_VECTOR_FORMS)
// The value of the digits ending at each of the 32 characters at p (up to
// four of them, stopping at a tab), given the digit values as bytes (0 for a
// tab or past the line) and the digit mask: pairs first, then pairs of pairs,
// all positions at once.
[[gnu::target("ssse3"), gnu::always_inline]] inline void tailValues(__m128i dLow, __m128i dHigh, __m128i mLow,
                                                                     __m128i mHigh, std::uint16_t (&out)[32])
{
    const auto times10 = [](__m128i x) { return _mm_add_epi8(_mm_slli_epi16(x, 3), _mm_add_epi8(x, x)); };
    // Byte i of the shifted pair holds byte i - k of the 32 (0 before the start).
    const __m128i d1Low = _mm_slli_si128(dLow, 1);
    const __m128i d1High = _mm_alignr_epi8(dHigh, dLow, 15);
    // Two digits: 10 × digit[i - 1] + digit[i]; a tab before i gives 0 there.
    const __m128i pLow = _mm_add_epi8(times10(d1Low), dLow);
    const __m128i pHigh = _mm_add_epi8(times10(d1High), dHigh);
    // The pair two back counts only while i - 1 and i - 2 are digits.
    const __m128i keepLow = _mm_and_si128(_mm_slli_si128(mLow, 1), _mm_slli_si128(mLow, 2));
    const __m128i keepHigh = _mm_and_si128(_mm_alignr_epi8(mHigh, mLow, 15), _mm_alignr_epi8(mHigh, mLow, 14));
    const __m128i qLow = _mm_and_si128(_mm_slli_si128(pLow, 2), keepLow);
    const __m128i qHigh = _mm_and_si128(_mm_alignr_epi8(pHigh, pLow, 14), keepHigh);
    // pair + 100 × earlier pair, in 16-bit lanes.
    const __m128i weights = _mm_set1_epi16(0x6401); // bytes 1, 100
    __m128i *o = reinterpret_cast<__m128i *>(out);
    _mm_storeu_si128(o, _mm_maddubs_epi16(_mm_unpacklo_epi8(pLow, qLow), weights));
    _mm_storeu_si128(o + 1, _mm_maddubs_epi16(_mm_unpackhi_epi8(pLow, qLow), weights));
    _mm_storeu_si128(o + 2, _mm_maddubs_epi16(_mm_unpacklo_epi8(pHigh, qHigh), weights));
    _mm_storeu_si128(o + 3, _mm_maddubs_epi16(_mm_unpackhi_epi8(pHigh, qHigh), weights));
}

// The tabs and digits of the line found sixteen characters at a time; with
// fields of at most four digits every field's value at once (tailValues),
// else each field converted from the text in one or two word-wide steps.
template <typename Char>
[[gnu::target("ssse3")]] bool deviceLineVector(const Char *begin, const Char *end, const Char *readable,
                                               int lastField, DeviceLine &out)
{
    const std::ptrdiff_t n = end - begin;
    if (n == 0 || n > 32 || readable - begin < 48)
        return deviceLinePlain(begin, end, lastField, out);
    const PlainChars low = plainChars(begin);
    const PlainChars high = plainChars(begin + 16);
    const unsigned inLine = n == 32 ? ~0u : (1u << n) - 1;
    const unsigned digits = (low.digits | high.digits << 16) & inLine;
    const unsigned tabs = (low.tabs | high.tabs << 16) & inLine;
    if ((digits | tabs) != inLine)
        return false;
    unsigned has = 0;
    unsigned rest = tabs;
    int start = 0;
    if ((digits & digits >> 1 & digits >> 2 & digits >> 3 & digits >> 4) == 0) {
        // Digit values and masks, zero outside the line's digits.
        const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const __m128i count = _mm_set1_epi8(char(n));
        const __m128i inLow = _mm_cmpgt_epi8(count, index);
        const __m128i inHigh = _mm_cmpgt_epi8(count, _mm_add_epi8(index, _mm_set1_epi8(16)));
        const __m128i nine = _mm_set1_epi8(9);
        const __m128i mLow = _mm_and_si128(_mm_cmpeq_epi8(_mm_min_epu8(low.offset, nine), low.offset), inLow);
        const __m128i mHigh = _mm_and_si128(_mm_cmpeq_epi8(_mm_min_epu8(high.offset, nine), high.offset), inHigh);
        alignas(16) std::uint16_t tails[32];
        tailValues(_mm_and_si128(low.offset, mLow), _mm_and_si128(high.offset, mHigh), mLow, mHigh, tails);
        for (int field = 0; field <= lastField; ++field) {
            const int stop = rest ? __builtin_ctz(rest) : int(n);
            const bool filled = stop > start;
            out.values[field] = filled ? tails[stop - 1] : 0;
            has |= unsigned(filled) << field;
            if (!rest)
                break;
            rest &= rest - 1;
            start = stop + 1;
        }
        out.has = has;
        return true;
    }
    for (int field = 0;; ++field) {
        const int stop = rest ? __builtin_ctz(rest) : int(n);
        const int size = stop - start;
        if (size > 9)
            return false;
        if (field <= lastField) {
            out.values[field] = plainField(begin + start, size);
            has |= unsigned(size > 0) << field;
        }
        if (!rest)
            break;
        rest &= rest - 1;
        start = stop + 1;
    }
    out.has = has;
    return true;
}
#endif

template <typename Char>
bool deviceLine(const Char *begin, const Char *end, const Char *readable, int lastField, DeviceLine &out)
{
#if defined(ZORVAN_VECTOR_FORMS)
    if (hasSsse3())
        return deviceLineVector(begin, end, readable, lastField, out);
    return deviceLinePlain(begin, end, lastField, out);
#else
    (void)readable;
    return deviceLinePlain(begin, end, lastField, out);
#endif
}

template <typename Char, typename ReadLine>
[[gnu::always_inline]] inline qsizetype takeDeviceRunWith(DeviceRunOf<Char> &shared, qsizetype c,
                                                         std::int32_t &point, ReadLine &&readLine)
{
    constexpr int kSpeed = channelIndex(Channel::Speed);
    constexpr int kCadence = channelIndex(Channel::Cadence);
    constexpr int kAltitude = channelIndex(Channel::Altitude);
    // A copy that no store through the output pointers can touch, so that
    // its fields stay in registers during the run.
    DeviceRunOf<Char> run = shared;
    const int altitudeColumn = run.column[kAltitude];
    // The channels the file has, their columns, tests and cells, packed.
    int channels = 0;
    int columns[kChannelCount];
    Between drawn[kChannelCount];
    std::uint16_t *cells[kChannelCount];
    for (int ch = 0; ch < kChannelCount; ++ch) {
        if (run.column[ch] < 0)
            continue;
        columns[channels] = run.column[ch];
        drawn[channels] = run.drawn[ch];
        cells[channels] = run.sums[ch];
        ++channels;
    }
    const int speedColumn = run.column[kSpeed];
    const int cadenceColumn = run.column[kCadence];
    std::int32_t zone0 = 0, zone1 = 0, zone2 = 0, cadenceBelow = 0, cadenceAbove = 0, speedBelow = 0, speedAbove = 0;
    std::int32_t r = point;
    for (; c < run.lineCount; ++c) {
        const Char *begin = run.text + (run.table[c] >> 2);
        const std::uint32_t next = run.table[c + 1];
        const Char *end = run.text + (next >> 2) - (next & 3);
        DeviceLine line;
        if (!readLine(begin, end, run.lastField, line) || (line.has & run.required) != run.required)
            break;
        const bool altitudeRead = altitudeColumn >= 0 && ((line.has >> altitudeColumn) & 1);
        if (altitudeColumn >= 0 && !altitudeRead) {
            line.values[altitudeColumn] = run.lastAltitude; // 0 before the first altitude
            line.has |= unsigned(run.hasLastAltitude) << altitudeColumn;
        }
        std::int32_t v[kChannelCount];
        bool isDrawn = true;
        for (int k = 0; k < channels; ++k) {
            const int f = columns[k];
            v[k] = ((line.has >> f) & 1) ? line.values[f] : 0;
            isDrawn &= drawn[k].holds(v[k]);
        }
        if (!isDrawn)
            break;
        if (altitudeRead) {
            run.lastAltitude = line.values[altitudeColumn];
            run.hasLastAltitude = true;
            run.altitudes[run.altitudeCount++] = line.values[altitudeColumn];
        }
        const std::int32_t hr = run.column[0] >= 0 ? v[0] : 0; // the heart rate comes first when there
        const std::int32_t speed = speedColumn >= 0 && ((line.has >> speedColumn) & 1) ? line.values[speedColumn] : 0;
        const std::int32_t cadence =
            cadenceColumn >= 0 && ((line.has >> cadenceColumn) & 1) ? line.values[cadenceColumn] : 0;
        zone0 += run.zones[0].holds(hr);
        zone1 += run.zones[1].holds(hr);
        zone2 += run.zones[2].holds(hr);
        cadenceBelow += run.cadenceBelow.holds(cadence);
        cadenceAbove += run.cadenceAbove.holds(cadence);
        speedBelow += run.speedBelow.holds(speed);
        speedAbove += run.speedAbove.holds(speed);
        run.hrPoints[r - 1] = hr;
        for (int k = 0; k < channels; ++k)
            cells[k][r - 1] = std::uint16_t(v[k]);
        ++r;
    }
    const std::int32_t counted[7] = {zone0, zone1, zone2, cadenceBelow, cadenceAbove, speedBelow, speedAbove};
    for (int k = 0; k < 7; ++k)
        run.counts[k] += counted[k];
    shared = run;
    point = r;
    return c;
}

#if defined(ZORVAN_VECTOR_FORMS)
// The usual device line: 1 to 31 characters of digits and tabs, no field over
// four digits. Where its tabs are and how long it is (its shape, the bit set
// tabs | 1 << length) fixes where each channel's digits lie, so a shape is
// turned once into byte shuffles that gather the digits of the channels into
// 32-bit lanes (heart rate, speed, cadence, altitude; then power), the last
// digit in each lane's last byte and zeros in front; two multiply-adds then
// make all the values at once. The shapes met during a run are kept in a
// small table indexed by a hash of the shape.
struct alignas(16) DeviceShape
{
    __m128i low[2];        // shuffles of characters 0 to 15: lanes of heart rate .. altitude, of power
    __m128i high[2];       // the same for characters 16 to 31
    bool usual;            // no field of more than four digits
    bool altitudeEmpty;
    unsigned emptyFields;  // of the fields asked for, a bit for each without a character
};

constexpr int kShapeSlotBits = 7;

// The shapes met so far by slot, and the shape each slot holds (0: none yet).
struct DeviceShapes
{
    DeviceShape slot[1 << kShapeSlotBits];
    std::uint32_t key[1 << kShapeSlotBits];
    DeviceShapes() { std::memset(key, 0, sizeof key); }
};

inline unsigned shapeSlot(std::uint32_t key) { return (key * 0x9E3779B1u) >> (32 - kShapeSlotBits); }

// The shuffle indices of four lanes from the end and start of each lane's
// field (0 and 0 for none), for characters 0 to 15 and 16 to 31.
[[gnu::target("ssse3"), gnu::always_inline]] inline void shapeIndices(__m128i laneEnds, __m128i laneStarts,
                                                                       __m128i &low, __m128i &high)
{
    const __m128i lowByte = _mm_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
    const __m128i back = _mm_setr_epi8(-4, -3, -2, -1, -4, -3, -2, -1, -4, -3, -2, -1, -4, -3, -2, -1);
    const __m128i from = _mm_add_epi8(_mm_shuffle_epi8(laneEnds, lowByte), back);
    const __m128i outside = _mm_cmpgt_epi8(_mm_shuffle_epi8(laneStarts, lowByte), from);
    low = _mm_or_si128(_mm_or_si128(from, outside), _mm_cmpgt_epi8(from, _mm_set1_epi8(15)));
    high = _mm_or_si128(_mm_sub_epi8(from, _mm_set1_epi8(16)), outside);
}

// The shuffles of one shape for the channels in `column` (-1: absent, read
// as 0); an empty field or one past the line's end reads as 0 too. Lane byte
// k (0 to 3) of a field that ends at `end` takes character end - 4 + k when
// that lies in the field; a shuffle index with its top bit set gives 0.
[[gnu::target("ssse3")]] void fillDeviceShape(DeviceShape &shape, std::uint32_t key, const int (&column)[kChannelCount],
                                              unsigned required)
{
    constexpr int kAltitude = channelIndex(Channel::Altitude);
    constexpr int kNone = SampleLayout::kMaxColumns; // starts and ends 0: no character
    const int length = 31 - __builtin_clz(key);
    const unsigned tabs = key & ~(1u << length);
    const unsigned digits = ~tabs & ((1u << length) - 1);
    shape.usual = (digits & digits >> 1 & digits >> 2 & digits >> 3 & digits >> 4) == 0;
    std::int32_t starts[kNone + 1] = {}, ends[kNone + 1] = {};
    unsigned rest = tabs;
    int start = 0;
    for (int f = 0; f < kNone; ++f) {
        const int stop = rest ? __builtin_ctz(rest) : length;
        starts[f] = start;
        ends[f] = stop;
        if (!rest)
            break;
        rest &= rest - 1;
        start = stop + 1;
    }
    int field[kChannelCount];
    for (int ch = 0; ch < kChannelCount; ++ch)
        field[ch] = column[ch] >= 0 && column[ch] < kNone ? column[ch] : kNone;
    shapeIndices(_mm_setr_epi32(ends[field[0]], ends[field[1]], ends[field[2]], ends[field[3]]),
                 _mm_setr_epi32(starts[field[0]], starts[field[1]], starts[field[2]], starts[field[3]]),
                 shape.low[0], shape.high[0]);
    shapeIndices(_mm_setr_epi32(ends[field[4]], 0, 0, 0), _mm_setr_epi32(starts[field[4]], 0, 0, 0), shape.low[1],
                 shape.high[1]);
    shape.altitudeEmpty = column[kAltitude] >= 0 && ends[field[kAltitude]] == starts[field[kAltitude]];
    shape.emptyFields = 0;
    for (unsigned rest = required; rest; rest &= rest - 1) {
        const int f = __builtin_ctz(rest);
        shape.emptyFields |= unsigned(f >= kNone || ends[f] == starts[f]) << f;
    }
}

// The values of the fields that two shuffles gather from the 32 digit values
// (one a byte) of a line into the four bytes of each 32-bit lane.
[[gnu::target("ssse3"), gnu::always_inline]] inline __m128i gatherFields(__m128i digits0, __m128i digits1,
                                                                          __m128i low, __m128i high)
{
    const __m128i d = _mm_or_si128(_mm_shuffle_epi8(digits0, low), _mm_shuffle_epi8(digits1, high));
    const __m128i tens = _mm_set1_epi16(0x010A);      // bytes 10, 1
    const __m128i hundreds = _mm_set1_epi32(0x10064); // words 100, 1
    return _mm_madd_epi16(_mm_maddubs_epi16(d, tens), hundreds);
}

// The run of usual lines for one set of channels besides the heart rate
// (which is there): their cells are written without a loop over the channels.
template <bool kSpeed, bool kCadence, bool kAltitude, bool kPower, typename Char>
[[gnu::target("ssse3"), gnu::always_inline]] inline qsizetype takeDeviceShapes(DeviceRunOf<Char> &shared,
                                                                               qsizetype c, std::int32_t &point,
                                                                               DeviceShapes &shapes)
{
    constexpr int kAltitudeIndex = channelIndex(Channel::Altitude);
    DeviceRunOf<Char> run = shared; // kept in registers, untouched by the stores below
    const auto lanes = [](const Between &a, const Between &b, const Between &c, const Between &d, bool high) {
        return high ? _mm_setr_epi32(a.high, b.high, c.high, d.high) : _mm_setr_epi32(a.low, b.low, c.low, d.low);
    };
    // An absent channel reads as 0, which its drawn test passes.
    Between drawn[kChannelCount];
    for (int ch = 0; ch < kChannelCount; ++ch)
        drawn[ch] = run.column[ch] >= 0 ? run.drawn[ch] : Between{-1, 1};
    const Between never{0, 0};
    const Between zero{-1, 1};
    // The columns the shapes read: a channel past the last field read is
    // empty, as in the general reader.
    int readColumn[kChannelCount];
    for (int ch = 0; ch < kChannelCount; ++ch)
        readColumn[ch] = run.column[ch] > run.lastField ? SampleLayout::kMaxColumns : run.column[ch];
    // The lanes of the channels read from the altitude's column (the altitude's own among them).
    const int altitudeColumn = run.column[kAltitudeIndex];
    const auto fromAltitude = [altitudeColumn, &run](int ch) { return run.column[ch] == altitudeColumn ? -1 : 0; };
    const __m128i altitudeLanesA = _mm_setr_epi32(fromAltitude(0), fromAltitude(1), fromAltitude(2), -1);
    const __m128i altitudeLanesB = _mm_setr_epi32(kPower ? fromAltitude(4) : 0, 0, 0, 0);
    // The tests four at a time, as low < value < high in 32-bit lanes: drawn
    // for lanes heart rate, speed, cadence, altitude and for power; the zones
    // and cadence below on heart rate ×3 and cadence; cadence above, speed
    // below and above on cadence, speed ×2 and none.
    const __m128i drawnLowA = lanes(drawn[0], drawn[1], drawn[2], drawn[3], false);
    const __m128i drawnHighA = lanes(drawn[0], drawn[1], drawn[2], drawn[3], true);
    const __m128i drawnLowB = lanes(drawn[4], zero, zero, zero, false);
    const __m128i drawnHighB = lanes(drawn[4], zero, zero, zero, true);
    const __m128i countLowA = lanes(run.zones[0], run.zones[1], run.zones[2], run.cadenceBelow, false);
    const __m128i countHighA = lanes(run.zones[0], run.zones[1], run.zones[2], run.cadenceBelow, true);
    const __m128i countLowB = lanes(run.cadenceAbove, run.speedBelow, run.speedAbove, never, false);
    const __m128i countHighB = lanes(run.cadenceAbove, run.speedBelow, run.speedAbove, never, true);
    const auto inside = [](__m128i value, __m128i low, __m128i high) {
        return _mm_and_si128(_mm_cmpgt_epi32(value, low), _mm_cmpgt_epi32(high, value));
    };
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i zeroChar = _mm_set1_epi8('0');
    const __m128i tab = _mm_set1_epi8('\t');
    std::int32_t *hrPoints = run.hrPoints;
    std::uint16_t *const *cells = run.sums;
    __m128i countsA = _mm_setzero_si128(); // negated counts
    __m128i countsB = _mm_setzero_si128();
    const std::uint32_t *table = run.table;
    const Char *text = run.text;
    std::int32_t r = point;
    std::uint32_t at = table[c];
    // The lines that start at least 32 characters before the end of the
    // text, so that no line needs that test: a few at the end are left.
    qsizetype stop = run.lineCount;
    while (stop > c && run.readable - (text + (table[stop - 1] >> 2)) < 32)
        --stop;
    for (; c < stop; ++c) {
        const std::uint32_t next = table[c + 1];
        const Char *begin = text + (at >> 2);
        const std::ptrdiff_t length = std::ptrdiff_t(next >> 2) - std::ptrdiff_t(next & 3) - std::ptrdiff_t(at >> 2);
        if (std::size_t(length - 1) >= 31)
            break;
        const __m128i bytes0 = sixteenBytes(begin);
        const __m128i bytes1 = sixteenBytes(begin + 16);
        const __m128i digits0 = _mm_sub_epi8(bytes0, zeroChar);
        const __m128i digits1 = _mm_sub_epi8(bytes1, zeroChar);
        const __m128i tabs0 = _mm_cmpeq_epi8(bytes0, tab);
        const __m128i tabs1 = _mm_cmpeq_epi8(bytes1, tab);
        const unsigned known =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(digits0, nine), digits0), tabs0)))
            | unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(digits1, nine), digits1), tabs1)))
                  << 16;
        const unsigned inLine = (1u << length) - 1;
        if ((known & inLine) != inLine)
            break;
        const unsigned tabs = unsigned(_mm_movemask_epi8(tabs0)) | unsigned(_mm_movemask_epi8(tabs1)) << 16;
        const std::uint32_t key = (tabs & inLine) | 1u << length;
        const unsigned slot = shapeSlot(key);
        DeviceShape &shape = shapes.slot[slot];
        if (shapes.key[slot] != key) {
            fillDeviceShape(shape, key, readColumn, run.required);
            shapes.key[slot] = key;
        }
        if (!shape.usual || (shape.emptyFields & run.required))
            break;
        __m128i a = gatherFields(digits0, digits1, shape.low[0], shape.high[0]); // heart rate .. altitude
        __m128i b = kPower ? gatherFields(digits0, digits1, shape.low[1], shape.high[1])
                                 : _mm_setzero_si128(); // power, 0, 0, 0
        if (kAltitude && shape.altitudeEmpty) {
            // The last altitude read (0 before the first), in the lanes of the
            // channels read from the altitude's column, which are 0 here.
            const __m128i last = _mm_set1_epi32(run.lastAltitude);
            a = _mm_or_si128(a, _mm_and_si128(last, altitudeLanesA));
            b = _mm_or_si128(b, _mm_and_si128(last, altitudeLanesB));
        }
        if (_mm_movemask_epi8(_mm_and_si128(inside(a, drawnLowA, drawnHighA), inside(b, drawnLowB, drawnHighB)))
            != 0xFFFF)
            break;
        if (kAltitude && !shape.altitudeEmpty) {
            const std::int32_t altitude = _mm_extract_epi16(a, 6); // at most four digits
            run.lastAltitude = altitude;
            run.hasLastAltitude = true;
            run.altitudes[run.altitudeCount++] = altitude;
        }
        countsA = _mm_add_epi32(countsA, inside(_mm_shuffle_epi32(a, _MM_SHUFFLE(2, 0, 0, 0)), countLowA, countHighA));
        countsB = _mm_add_epi32(countsB, inside(_mm_shuffle_epi32(a, _MM_SHUFFLE(3, 1, 1, 2)), countLowB, countHighB));
        const std::int32_t hr = _mm_cvtsi128_si32(a);
        hrPoints[r - 1] = hr;
        cells[0][r - 1] = std::uint16_t(hr);
        if (kSpeed)
            cells[1][r - 1] = std::uint16_t(_mm_extract_epi16(a, 2));
        if (kCadence)
            cells[2][r - 1] = std::uint16_t(_mm_extract_epi16(a, 4));
        if (kAltitude)
            cells[kAltitudeIndex][r - 1] = std::uint16_t(_mm_extract_epi16(a, 6));
        if (kPower)
            cells[4][r - 1] = std::uint16_t(_mm_cvtsi128_si32(b));
        ++r;
        at = next;
    }
    alignas(16) std::int32_t countedA[4], countedB[4];
    _mm_store_si128(reinterpret_cast<__m128i *>(countedA), countsA);
    _mm_store_si128(reinterpret_cast<__m128i *>(countedB), countsB);
    const std::int32_t counted[7] = {countedA[0], countedA[1], countedA[2], countedA[3],
                                     countedB[0], countedB[1], countedB[2]};
    for (int k = 0; k < 7; ++k)
        run.counts[k] -= counted[k];
    shared = run;
    point = r;
    return c;
}

// The same loop compiled twice: for SSSE3, and for processors with AVX2,
// where the three-operand forms of the same instructions spare the register
// copies that the two-operand ones need (the loop is bound by how many
// instructions it issues).
template <bool kSpeed, bool kCadence, bool kAltitude, bool kPower, typename Char>
[[gnu::target("ssse3")]] qsizetype takeDeviceShapesSsse3(DeviceRunOf<Char> &run, qsizetype c, std::int32_t &point,
                                                         DeviceShapes &shapes)
{
    return takeDeviceShapes<kSpeed, kCadence, kAltitude, kPower>(run, c, point, shapes);
}

template <bool kSpeed, bool kCadence, bool kAltitude, bool kPower, typename Char>
[[gnu::target("avx2")]] qsizetype takeDeviceShapesAvx2(DeviceRunOf<Char> &run, qsizetype c, std::int32_t &point,
                                                       DeviceShapes &shapes)
{
    return takeDeviceShapes<kSpeed, kCadence, kAltitude, kPower>(run, c, point, shapes);
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The run of usual lines for the channels the file has; nothing without a
// heart-rate column.
template <typename Char>
[[gnu::target("ssse3")]] qsizetype takeDeviceShapesAnySsse3(DeviceRunOf<Char> &run, qsizetype c,
                                                            std::int32_t &point, DeviceShapes &shapes)
{
    const bool avx2 = hasAvx2();
    static_assert(kChannelCount == 5, "one case per set of channels besides the heart rate");
    if (run.column[0] < 0 || c >= run.lineCount)
        return c;
    const auto has = [&run](int ch) { return unsigned(run.column[ch] >= 0); };
    switch (has(1) | has(2) << 1 | has(3) << 2 | has(4) << 3) {
#define ZORVAN_SHAPES_CASE(k)                                                                                      \
    case k:                                                                                                        \
        return avx2 ? takeDeviceShapesAvx2<bool(k & 1), bool(k & 2), bool(k & 4), bool(k & 8)>(run, c, point, shapes) \
                    : takeDeviceShapesSsse3<bool(k & 1), bool(k & 2), bool(k & 4), bool(k & 8)>(run, c, point, shapes);
        ZORVAN_SHAPES_CASE(0)
        ZORVAN_SHAPES_CASE(1)
        ZORVAN_SHAPES_CASE(2)
        ZORVAN_SHAPES_CASE(3)
        ZORVAN_SHAPES_CASE(4)
        ZORVAN_SHAPES_CASE(5)
        ZORVAN_SHAPES_CASE(6)
        ZORVAN_SHAPES_CASE(7)
        ZORVAN_SHAPES_CASE(8)
        ZORVAN_SHAPES_CASE(9)
        ZORVAN_SHAPES_CASE(10)
        ZORVAN_SHAPES_CASE(11)
        ZORVAN_SHAPES_CASE(12)
        ZORVAN_SHAPES_CASE(13)
        ZORVAN_SHAPES_CASE(14)
        ZORVAN_SHAPES_CASE(15)
#undef ZORVAN_SHAPES_CASE
    }
    return c;
}

// The usual lines by their shapes; a line of another kind (a field of five
// digits or more, a line of 32 characters or more) by the general reader,
// and back to the shapes after it while they take runs of some length; when
// they take few lines, the general reader takes the rest.
template <typename Char>
[[gnu::target("ssse3")]] qsizetype takeDeviceRunSsse3(DeviceRunOf<Char> &run, qsizetype c, std::int32_t &point)
{
    constexpr qsizetype kWorthReturning = 8;
    const Char *readable = run.readable;
    const auto general = [readable](const Char *begin, const Char *end, int last, DeviceLine &line) {
        return deviceLineVector(begin, end, readable, last, line);
    };
    const qsizetype lineCount = run.lineCount;
    DeviceShapes shapes; // for the channels of this run
    for (;;) {
        const qsizetype from = c;
        c = takeDeviceShapesAnySsse3(run, c, point, shapes);
        if (c >= lineCount || c - from < kWorthReturning)
            break;
        run.lineCount = c + 1;
        const qsizetype taken = takeDeviceRunWith(run, c, point, general);
        run.lineCount = lineCount;
        if (taken == c)
            return c;
        c = taken;
    }
    return takeDeviceRunWith(run, c, point, general);
}
#endif

template <typename Char>
qsizetype deviceRunPlain(DeviceRunOf<Char> &run, qsizetype c, std::int32_t &point)
{
    return takeDeviceRunWith(run, c, point, [](const Char *begin, const Char *end, int last, DeviceLine &line) {
        return deviceLinePlain(begin, end, last, line);
    });
}

template <typename Char>
qsizetype deviceRun(DeviceRunOf<Char> &run, qsizetype c, std::int32_t &point)
{
#if defined(ZORVAN_VECTOR_FORMS)
    if (hasSsse3())
        return takeDeviceRunSsse3(run, c, point);
#endif
    return deviceRunPlain(run, c, point);
}

} // namespace

// Each reader once for UTF-16 text and once for the bytes of a file.
std::optional<SampleValues> readPlainSample(const char16_t *begin, const char16_t *end, const char16_t *readable)
{
    return plainSample(begin, end, readable);
}
std::optional<SampleValues> readPlainSample(const char *begin, const char *end, const char *readable)
{
    return plainSample(begin, end, readable);
}
std::optional<SampleValues> readPlainSamplePlain(const char16_t *begin, const char16_t *end)
{
    return plainSamplePlain(begin, end);
}
std::optional<SampleValues> readPlainSamplePlain(const char *begin, const char *end)
{
    return plainSamplePlain(begin, end);
}
qsizetype takeDenseRun(DenseRun &run, qsizetype c, std::int32_t &point) { return denseRun(run, c, point); }
qsizetype takeDenseRun(ByteDenseRun &run, qsizetype c, std::int32_t &point) { return denseRun(run, c, point); }
qsizetype takeDenseRunPlain(DenseRun &run, qsizetype c, std::int32_t &point) { return denseRunPlain(run, c, point); }
qsizetype takeDenseRunPlain(ByteDenseRun &run, qsizetype c, std::int32_t &point)
{
    return denseRunPlain(run, c, point);
}
bool readDeviceLine(const char16_t *begin, const char16_t *end, const char16_t *readable, int lastField,
                    DeviceLine &out)
{
    return deviceLine(begin, end, readable, lastField, out);
}
bool readDeviceLine(const char *begin, const char *end, const char *readable, int lastField, DeviceLine &out)
{
    return deviceLine(begin, end, readable, lastField, out);
}
bool readDeviceLinePlain(const char16_t *begin, const char16_t *end, int lastField, DeviceLine &out)
{
    return deviceLinePlain(begin, end, lastField, out);
}
bool readDeviceLinePlain(const char *begin, const char *end, int lastField, DeviceLine &out)
{
    return deviceLinePlain(begin, end, lastField, out);
}
qsizetype takeDeviceRun(DeviceRun &run, qsizetype c, std::int32_t &point) { return deviceRun(run, c, point); }
qsizetype takeDeviceRun(ByteDeviceRun &run, qsizetype c, std::int32_t &point) { return deviceRun(run, c, point); }
qsizetype takeDeviceRunPlain(DeviceRun &run, qsizetype c, std::int32_t &point) { return deviceRunPlain(run, c, point); }
qsizetype takeDeviceRunPlain(ByteDeviceRun &run, qsizetype c, std::int32_t &point)
{
    return deviceRunPlain(run, c, point);
}

} // namespace zorvan::fastlines
