#include "format/textcodec.h"

#include "format/textlines.h"

#include <algorithm>
#include <array>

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

} // namespace

QString decode8Bit(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = in[i];
        out[i] = (b >= 0x80 && b < 0xA0) ? kHighTable[b - 0x80] : char16_t(b);
    }
    return text;
}

QByteArray encode8Bit(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const char16_t *in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = encodeChar(in[i]);
    return bytes;
}

QByteArray encode8BitLines(const TextLines &lines, QByteArrayView prefix)
{
    const qsizetype n = lines.size();
    qsizetype total = prefix.size();
    for (qsizetype i = 0; i < n; ++i)
        total += lines[i].size() + 2;
    QByteArray bytes(total, Qt::Uninitialized);
    char *out = bytes.data();
    out = std::copy(prefix.begin(), prefix.end(), out);
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView line = lines[i];
        const char16_t *in = line.utf16();
        for (qsizetype k = 0; k < line.size(); ++k)
            *out++ = encodeChar(in[k]);
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

qsizetype firstUnencodable(QStringView text)
{
    const char16_t *in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((in[i] >= 0x80 && in[i] < 0xA0) || in[i] > 0xFF) {
            if (byteOf(in[i]) < 0)
                return i;
        }
    }
    return -1;
}

} // namespace zorvan
