#include "base/widetext.h"

#include <algorithm>
#include <initializer_list>

namespace zorvan {

namespace {

bool startsWith(QByteArrayView bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    return std::equal(mark.begin(), mark.end(), bytes.begin(),
                      [](unsigned char expected, char found) { return expected == static_cast<unsigned char>(found); });
}

// How many bytes at the start are looked at when there is no mark: enough characters
// to tell, and a multiple of four.
constexpr qsizetype SampleBytes = 128;

} // namespace

WideText wideTextOf(QByteArrayView bytes)
{
    // UTF-32 first: its little-endian mark begins like UTF-16's.
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}) || startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return WideText::Utf32;
    if (startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF}))
        return WideText::Utf16;

    const qsizetype sample = std::min(bytes.size(), SampleBytes) / 4 * 4;
    if (sample == 0)
        return WideText::None;
    bool utf16le = true, utf16be = true, utf32le = true, utf32be = true;
    for (qsizetype i = 0; i < sample; i += 4) {
        const bool zero[4] = {bytes[i] == 0, bytes[i + 1] == 0, bytes[i + 2] == 0, bytes[i + 3] == 0};
        utf16le = utf16le && !zero[0] && zero[1] && !zero[2] && zero[3];
        utf16be = utf16be && zero[0] && !zero[1] && zero[2] && !zero[3];
        utf32le = utf32le && !zero[0] && zero[1] && zero[2] && zero[3];
        utf32be = utf32be && zero[0] && zero[1] && zero[2] && !zero[3];
    }
    if (utf32le || utf32be)
        return WideText::Utf32;
    if (utf16le || utf16be)
        return WideText::Utf16;
    return WideText::None;
}

} // namespace zorvan
