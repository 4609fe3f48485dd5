#include "base/textcodec.h"

#include "base/textlines.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// The vector loops are built unless ZORVAN_SIMD is off; the character loops
// are their plain twins and take whatever they leave.
#if ZORVAN_SIMD && defined(__SSE2__)
#define ZORVAN_VECTOR_CODEC 1
#include <emmintrin.h>
#endif

namespace zorvan {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest map to themselves.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of `c`, or nothing when the code page has none.
int byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

char encodeChar(char16_t c)
{
    const int byte = byteOf(c);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

void decodeRun(const unsigned char *in, qsizetype n, char16_t *out)
{
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = in[i];
        out[i] = (b >= 0x80 && b < 0xA0) ? kHighTable[b - 0x80] : char16_t(b);
    }
}

char *encodeRun(const char16_t *in, qsizetype n, char *out)
{
    for (qsizetype k = 0; k < n; ++k)
        *out++ = encodeChar(in[k]);
    return out;
}

qsizetype firstUnencodableIn(const char16_t *in, qsizetype from, qsizetype n)
{
    for (qsizetype i = from; i < n; ++i) {
        if ((in[i] >= 0x80 && in[i] < 0xA0) || in[i] > 0xFF) {
            if (byteOf(in[i]) < 0)
                return i;
        }
    }
    return -1;
}

// The buffer of a save: its size, and room for one vector store past the end.
constexpr qsizetype kEncodeSlack = 16;

qsizetype encodedSize(const TextLines &lines, QByteArrayView prefix)
{
    qsizetype total = prefix.size();
    for (qsizetype i = 0; i < lines.size(); ++i)
        total += lines[i].size() + 2;
    return total;
}

#if defined(ZORVAN_VECTOR_CODEC)
inline __m128i load16(const void *at)
{
    return _mm_loadu_si128(static_cast<const __m128i *>(at));
}

// One bit a byte of the sixteen characters at `in`: set where the character
// is below 0x80 (two bits a character, as _mm_movemask_epi8 gives them).
inline unsigned asciiBits(__m128i low, __m128i high)
{
    const __m128i notAscii = _mm_set1_epi16(short(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(low, notAscii), zero)))
           | unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(high, notAscii), zero))) << 16;
}
#endif

// A text of many megabytes is a fresh mapping of its own (the heap keeps only
// smaller blocks for reuse), and each of its pages is faulted in when first
// written: thousands of faults for a day-long device recording, costing
// several times the decoding itself. Huge pages, where the system grants them
// on request, cover the same bytes with a few hundred faults.
void preferHugePages(void *data, qsizetype bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    if (bytes < qsizetype(8 * huge))
        return;
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(data) + huge - 1) & ~(huge - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(bytes)) & ~(huge - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace

bool codecVectorFormsBuilt()
{
#if defined(ZORVAN_VECTOR_CODEC)
    return true;
#else
    return false;
#endif
}

QString decode8BitPlain(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decodeRun(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(),
              reinterpret_cast<char16_t *>(text.data()));
    return text;
}

QString decode8Bit(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    preferHugePages(out, bytes.size() * qsizetype(sizeof(char16_t)));
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(ZORVAN_VECTOR_CODEC)
    // Sixteen bytes a step, widened to characters; a step that holds a byte of
    // 0x80 to 0x9F (the ones that map elsewhere) goes through the table.
    const __m128i zero = _mm_setzero_si128();
    const __m128i topBits = _mm_set1_epi8(char(0xE0));
    const __m128i remapped = _mm_set1_epi8(char(0x80));
    for (; i + 16 <= n; i += 16) {
        const __m128i b = load16(in + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(b, topBits), remapped)) != 0) {
            decodeRun(in + i, 16, out + i);
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(b, zero));
    }
#endif
    decodeRun(in + i, n - i, out + i);
    return text;
}

QByteArray encode8Bit(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    encodeRun(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QByteArray encode8BitLinesPlain(const TextLines &lines, QByteArrayView prefix)
{
    QByteArray bytes(encodedSize(lines, prefix), Qt::Uninitialized);
    char *out = std::copy(prefix.begin(), prefix.end(), bytes.data());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        out = encodeRun(line.utf16(), line.size(), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

QByteArray encode8BitLines(const TextLines &lines, QByteArrayView prefix)
{
    const qsizetype total = encodedSize(lines, prefix);
    QByteArray bytes(total + kEncodeSlack, Qt::Uninitialized);
    char *out = std::copy(prefix.begin(), prefix.end(), bytes.data());
#if defined(ZORVAN_VECTOR_CODEC)
    const char16_t *readable = reinterpret_cast<const char16_t *>(lines.text().constData()) + lines.text().size();
#endif
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const char16_t *in = line.utf16();
        qsizetype left = line.size();
#if defined(ZORVAN_VECTOR_CODEC)
        // Sixteen characters a step, narrowed to bytes, while those of the line
        // among them are ASCII. A step may read on into the text after the line
        // and write as far in the buffer: those bytes are written over by the
        // next ones (the slack past the end takes the last step's).
        while (left > 0 && readable - in >= 16) {
            const __m128i low = load16(in);
            const __m128i high = load16(in + 8);
            const qsizetype step = std::min<qsizetype>(left, 16);
            const unsigned wanted = step == 16 ? 0xFFFFFFFFu : (1u << (2 * step)) - 1;
            if ((asciiBits(low, high) & wanted) != wanted)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(low, high));
            in += step;
            out += step;
            left -= step;
        }
#endif
        out = encodeRun(in, left, out);
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.resize(total);
    return bytes;
}

qsizetype firstUnencodablePlain(QStringView text)
{
    return firstUnencodableIn(text.utf16(), 0, text.size());
}

qsizetype firstUnencodable(QStringView text)
{
    const char16_t *in = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(ZORVAN_VECTOR_CODEC)
    // Runs of sixteen ASCII characters are passed over; a step that holds any
    // other character is looked at one character at a time.
    for (; i + 16 <= n; i += 16) {
        if (asciiBits(load16(in + i), load16(in + i + 8)) != 0xFFFFFFFFu) {
            if (const qsizetype at = firstUnencodableIn(in, i, i + 16); at >= 0)
                return at;
        }
    }
#endif
    return firstUnencodableIn(in, i, n);
}

} // namespace zorvan
