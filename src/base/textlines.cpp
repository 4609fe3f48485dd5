#include "textlines.h"

#include <algorithm>
#include <utility>

// The vector cutting is built unless ZORVAN_SIMD is off; the character loop
// after it is its plain twin and cuts whatever it leaves.
#if ZORVAN_SIMD && defined(__SSE2__)
#define ZORVAN_VECTOR_CUTTING 1
#include <immintrin.h>
#endif

namespace zorvan {
namespace {

// Records the line start that follows the break character at i. A CR LF pair
// is recorded at its LF, as the 32-wide loop does too, so that a pair
// split between that loop and this one is still one break.
template <typename Table, typename Char>
inline void addBreak(Table &starts, const Char *data, qsizetype n, qsizetype i)
{
    if (data[i] == '\n')
        starts.push_back(typename Table::value_type((i + 1) << 2 | (i > 0 && data[i - 1] == '\r' ? 2 : 1)));
    else if (i + 1 == n || data[i + 1] != '\n')
        starts.push_back(typename Table::value_type((i + 1) << 2 | 1));
}

// Line starts expected in the whole text, from the density of breaks in a
// stretch of its middle (in an HRM file, the samples), so that the table is
// allocated once and close to its size.
template <typename Char>
std::size_t estimateLines(const Char *data, qsizetype n)
{
    const qsizetype probe = std::min<qsizetype>(n, 8192);
    const qsizetype from = (n - probe) / 2;
    qsizetype breaks = 0;
    for (qsizetype i = from; i < from + probe; ++i)
        breaks += data[i] == '\n';
    if (breaks == 0) {
        for (qsizetype i = from; i < from + probe; ++i)
            breaks += data[i] == '\r';
    }
    if (probe == 0)
        return 2;
    return std::size_t(double(breaks) * double(n) / double(probe) * 1.03) + 64;
}

#if defined(ZORVAN_VECTOR_CUTTING)
// Sixteen characters at p as bytes: UTF-16 narrowed (a character above 255
// becomes 0 or 255, neither LF nor CR), 8-bit text as it is.
inline __m128i sixteenBytes(const char16_t *p)
{
    return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8)));
}
inline __m128i sixteenBytes(const char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
#endif

} // namespace

template <typename Char>
void LineStarts::cut(const Char *data, qsizetype n)
{
    m_wide = std::uint64_t(n) > (UINT32_MAX >> 2);
    if (m_wide) {
        m_starts32 = {};
        cutInto(data, n, m_starts64);
    } else {
        m_starts64 = {};
        cutInto(data, n, m_starts32);
    }
}

template void LineStarts::cut(const char16_t *, qsizetype);
template void LineStarts::cut(const char *, qsizetype);

void TextLines::assign(QString text)
{
    m_text = std::move(text);
    m_starts.cut(reinterpret_cast<const char16_t *>(m_text.constData()), m_text.size());
}

void ByteLines::assign(QByteArray bytes, qsizetype from)
{
    m_bytes = std::move(bytes);
    m_from = std::clamp<qsizetype>(from, 0, m_bytes.size());
    const QByteArrayView t = text();
    m_starts.cut(t.data(), t.size());
}

QByteArrayView ByteLines::span(qsizetype first, qsizetype last) const
{
    const qsizetype lines = size();
    first = std::clamp<qsizetype>(first, 0, lines);
    last = std::clamp<qsizetype>(last, first, lines);
    const qsizetype from = m_starts.entry(first) >> 2;
    const qsizetype to = last == lines ? text().size() : m_starts.entry(last) >> 2;
    return text().sliced(from, to - from);
}

namespace {

// The table being filled through a pointer: the line starts go straight into
// its cells, and it grows when fewer cells are left than one step can give.
template <typename Table>
struct TableWriter
{
    using Offset = typename Table::value_type;
    Table &starts;
    Offset *out;
    Offset *room;

    explicit TableWriter(Table &table) : starts(table), out(table.data()), room(table.data() + table.size()) {}
    [[gnu::always_inline]] void makeRoom(std::ptrdiff_t need)
    {
        if (room - out < need) {
            const std::size_t used = std::size_t(out - starts.data());
            starts.resize(starts.size() * 2);
            out = starts.data() + used;
            room = starts.data() + starts.size();
        }
    }
    // Cuts the table to the cells written.
    void finish() { starts.resize(std::size_t(out - starts.data())); }
};

// Records the breaks among the 64 characters from i on, from a bit a character
// for their LFs and their CRs. A break is an LF, or a CR that no LF follows
// (`lfNext`: the character after the 64 is an LF); an LF right after a CR ends
// a two-character break. `crBefore` carries the last CR over to the next step.
template <typename Writer>
[[gnu::always_inline]] inline void addBreaks64(Writer &w, qsizetype i, std::uint64_t lfs, std::uint64_t crs,
                                               bool lfNext, std::uint64_t &crBefore)
{
    using Offset = typename Writer::Offset;
    if ((lfs | crs) == 0) {
        crBefore = 0;
        return;
    }
    const std::uint64_t pairs = lfs & ((crs << 1) | crBefore);
    std::uint64_t breaks = lfs | (crs & ~((lfs >> 1) | (std::uint64_t(lfNext) << 63)));
    crBefore = crs >> 63;
    w.makeRoom(64);
    // The first breaks are written four at a time whether there are that many
    // or not (the cells past the last break are written again later or cut
    // off): a loop that stops after each step's two or three breaks would
    // guess its end wrong at nearly every step. The top bit stands in for
    // a break once they are all taken, so that no bit position is undefined.
    const int count = __builtin_popcountll(breaks);
    Offset *const out = w.out;
    const auto take = [&](int k) {
        const int bit = __builtin_ctzll(breaks | std::uint64_t(1) << 63);
        out[k] = Offset((i + bit + 1) << 2 | (((pairs >> bit) & 1) + 1));
        breaks &= breaks - 1;
    };
    take(0), take(1), take(2), take(3);
    if (count > 4) {
        take(4), take(5), take(6), take(7);
        for (int k = 8; k < count; ++k)
            take(k);
    }
    w.out = out + count;
}

#if defined(ZORVAN_VECTOR_CUTTING)
bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The LFs (`lf`) or CRs among the 32 characters at p, a bit each: bytes as
// they are, UTF-16 narrowed as sixteenBytes does.
[[gnu::target("avx2"), gnu::always_inline]] inline std::uint64_t bitsOf32(const char *p, char of)
{
    const __m256i chars = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    return std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(chars, _mm256_set1_epi8(of))));
}
[[gnu::target("avx2"), gnu::always_inline]] inline std::uint64_t bitsOf32(const char16_t *p, char of)
{
    const __m256i packed = _mm256_packus_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)),
                                               _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 16)));
    // The pack works within each half; the halves' middle quarters trade places.
    const __m256i chars = _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0));
    return std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(chars, _mm256_set1_epi8(of))));
}

// The 64-character steps with 32-byte vectors, where the processor has them:
// half the loads, comparisons and masks of the 16-byte form for the same
// bits. Returns where it stopped.
template <typename Char, typename Writer>
[[gnu::target("avx2")]] qsizetype cutAvx2(const Char *data, qsizetype n, qsizetype i, Writer &w,
                                          std::uint64_t &crBefore)
{
    for (; i + 65 <= n; i += 64) {
        addBreaks64(w, i, bitsOf32(data + i, '\n') | bitsOf32(data + i + 32, '\n') << 32,
                    bitsOf32(data + i, '\r') | bitsOf32(data + i + 32, '\r') << 32, data[i + 64] == '\n', crBefore);
    }
    return i;
}
#endif

} // namespace

template <typename Char, typename Offset>
void LineStarts::cutInto(const Char *data, qsizetype n, Table<Offset> &starts)
{
    starts.clear();
    starts.resize(std::max<std::size_t>(estimateLines(data, n), 64));
    TableWriter<Table<Offset>> w(starts);
    *w.out++ = 0;
    qsizetype i = 0;
#if defined(ZORVAN_VECTOR_CUTTING)
    // Sixty-four characters a step while they last (lines of a few dozen
    // characters put a break in nearly every thirty-two, so the wide step
    // halves the per-step work), as bytes (sixteenBytes), with one bit a
    // character for the LFs and the CRs; the thirty-two-wide loop takes the
    // rest, the character loop the last few.
    std::uint64_t crBefore = 0; // the last character of the previous step was a CR
    if (hasAvx2())
        i = cutAvx2(data, n, i, w, crBefore);
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const auto load = [data](qsizetype at) { return sixteenBytes(data + at); };
    const auto bits = [](__m128i chars, __m128i of) {
        return std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(chars, of))));
    };
    for (; i + 65 <= n; i += 64) {
        const __m128i q0 = load(i);
        const __m128i q1 = load(i + 16);
        const __m128i q2 = load(i + 32);
        const __m128i q3 = load(i + 48);
        addBreaks64(w, i, bits(q0, lf) | bits(q1, lf) << 16 | bits(q2, lf) << 32 | bits(q3, lf) << 48,
                    bits(q0, cr) | bits(q1, cr) << 16 | bits(q2, cr) << 32 | bits(q3, cr) << 48,
                    data[i + 64] == '\n', crBefore);
    }
    for (; i + 33 <= n; i += 32) {
        const __m128i low = load(i);
        const __m128i high = load(i + 16);
        const std::uint32_t lfs = std::uint32_t(bits(low, lf) | bits(high, lf) << 16);
        const std::uint32_t crs = std::uint32_t(bits(low, cr) | bits(high, cr) << 16);
        if ((lfs | crs) == 0) {
            crBefore = 0;
            continue;
        }
        const std::uint32_t lfNext = (lfs >> 1) | (data[i + 32] == '\n' ? 0x80000000u : 0u);
        const std::uint32_t pairs = lfs & ((crs << 1) | std::uint32_t(crBefore));
        std::uint32_t breaks = lfs | (crs & ~lfNext);
        crBefore = crs >> 31;
        w.makeRoom(32);
        while (breaks != 0) {
            const int bit = __builtin_ctz(breaks);
            *w.out++ = Offset((i + bit + 1) << 2 | (((pairs >> bit) & 1) + 1));
            breaks &= breaks - 1;
        }
    }
#endif
    w.finish();
    for (; i < n; ++i) {
        if (data[i] == '\n' || data[i] == '\r')
            addBreak(starts, data, n, i);
    }
    // A text that does not end with a break has a last line that ends at the end.
    if (qsizetype(starts.back() >> 2) != n)
        starts.push_back(Offset(n << 2));
    if (starts.capacity() > starts.size() + starts.size() / 4 + 64)
        starts.shrink_to_fit();
}

namespace {

void separatorsToLineFeedsIn(char16_t *data, qsizetype from, qsizetype n)
{
    for (qsizetype i = from; i < n; ++i) {
        if (data[i] == u'\u2029' || data[i] == u'\u2028')
            data[i] = u'\n';
    }
}

} // namespace

void separatorsToLineFeedsPlain(QString &text)
{
    separatorsToLineFeedsIn(reinterpret_cast<char16_t *>(text.data()), 0, text.size());
}

void separatorsToLineFeeds(QString &text)
{
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(ZORVAN_VECTOR_CUTTING)
    // Eight characters a step: the two separators differ in their lowest bit
    // only, so one comparison with that bit cleared finds both.
    const __m128i lowBitCleared = _mm_set1_epi16(short(0xFFFE));
    const __m128i separator = _mm_set1_epi16(short(0x2028));
    const __m128i lineFeed = _mm_set1_epi16(short(0x000A));
    for (; i + 8 <= n; i += 8) {
        __m128i *at = reinterpret_cast<__m128i *>(data + i);
        const __m128i chars = _mm_loadu_si128(at);
        const __m128i found = _mm_cmpeq_epi16(_mm_and_si128(chars, lowBitCleared), separator);
        if (_mm_movemask_epi8(found) != 0)
            _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(found, chars), _mm_and_si128(found, lineFeed)));
    }
#endif
    separatorsToLineFeedsIn(data, i, n);
}

} // namespace zorvan
