#include "textlines.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvan {
namespace {

// Records the line start that follows the break character at i. A CR LF pair
// is recorded at its LF, as the eight-wide loop does too, so that a pair
// split between that loop and this one is still one break.
template <typename Offset>
inline void addBreak(std::vector<Offset> &starts, const char16_t *data, qsizetype n, qsizetype i)
{
    if (data[i] == u'\n')
        starts.push_back(Offset((i + 1) << 2 | (i > 0 && data[i - 1] == u'\r' ? 2 : 1)));
    else if (i + 1 == n || data[i + 1] != u'\n')
        starts.push_back(Offset((i + 1) << 2 | 1));
}

// Line starts expected in the whole text, from the density of breaks in a
// stretch of its middle (in an HRM file, the samples), so that the table is
// allocated once and close to its size.
std::size_t estimateLines(const char16_t *data, qsizetype n)
{
    const qsizetype probe = std::min<qsizetype>(n, 8192);
    const qsizetype from = (n - probe) / 2;
    qsizetype breaks = 0;
    for (qsizetype i = from; i < from + probe; ++i)
        breaks += data[i] == u'\n';
    if (breaks == 0) {
        for (qsizetype i = from; i < from + probe; ++i)
            breaks += data[i] == u'\r';
    }
    if (probe == 0)
        return 2;
    return std::size_t(double(breaks) * double(n) / double(probe) * 1.03) + 64;
}

} // namespace

void TextLines::assign(QString text)
{
    m_text = std::move(text);
    const char16_t *data = reinterpret_cast<const char16_t *>(m_text.constData());
    const qsizetype n = m_text.size();
    m_wide = std::uint64_t(n) > (UINT32_MAX >> 2);
    if (m_wide) {
        m_starts32 = {};
        cut(data, n, m_starts64);
    } else {
        m_starts64 = {};
        cut(data, n, m_starts32);
    }
}

template <typename Offset>
void TextLines::cut(const char16_t *data, qsizetype n, std::vector<Offset> &starts)
{
    starts.clear();
    starts.reserve(estimateLines(data, n));
    starts.push_back(0);
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time, with one bit a character: the LFs, the CRs
    // and the LFs that follow (the load shifted by one). A break is an LF, or a
    // CR that no LF follows; an LF right after a CR ends a two-character break.
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i cr = _mm_set1_epi16(u'\r');
    constexpr unsigned kOnePerChar = 0x5555;
    unsigned crBefore = 0; // the last character of the previous eight was a CR
    for (; i + 9 <= n; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const unsigned lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(chunk, lf))) & kOnePerChar;
        const unsigned crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(chunk, cr))) & kOnePerChar;
        if ((lfs | crs) == 0) {
            crBefore = 0;
            continue;
        }
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 1));
        const unsigned lfNext = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(next, lf))) & kOnePerChar;
        const unsigned pairs = lfs & ((crs << 2) | crBefore);
        unsigned breaks = lfs | (crs & ~lfNext);
        crBefore = crs >> 14;
        while (breaks != 0) {
            const int bit = __builtin_ctz(breaks);
            const qsizetype start = i + bit / 2 + 1;
            starts.push_back(Offset(start << 2 | (((pairs >> bit) & 1) + 1)));
            breaks &= breaks - 1;
        }
    }
#endif
    for (; i < n; ++i) {
        if (data[i] == u'\n' || data[i] == u'\r')
            addBreak(starts, data, n, i);
    }
    // A text that does not end with a break has a last line that ends at the end.
    if (qsizetype(starts.back() >> 2) != n)
        starts.push_back(Offset(n << 2));
    if (starts.capacity() > starts.size() + starts.size() / 4 + 64)
        starts.shrink_to_fit();
}

} // namespace zorvan
