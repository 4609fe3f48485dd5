// Telling UTF-16 and UTF-32 text from 8-bit text, with and without a byte-order mark.
#include "base/widetext.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

using namespace zorvan;

namespace {

// The text is 35 ASCII characters, so one byte of each pair is zero in UTF-16 and three of each
// four in UTF-32; the rows without a mark have only those zeros to be told by.
const QString Start = QStringLiteral("[Params]\r\nVersion=106\r\nMonitor=12\r\n");

// `text` in `width` bytes a character, little- or big-endian.
QByteArray encoded(const QString &text, int width, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        QByteArray unit(width, '\0');
        // The low byte goes last for big-endian and first for little-endian, and the rest stay
        // zero: '[' (0x5B) in four big-endian bytes is 00 00 00 5B.
        unit[bigEndian ? width - 1 : 0] = char(c.unicode() & 0xff);
        // Ł (U+0141) becomes 41 01 in little-endian pairs. With a width of 4 the high byte is
        // dropped, so such text must stay below U+0100.
        if (width == 2)
            unit[bigEndian ? 0 : 1] = char(c.unicode() >> 8);
        bytes += unit;
    }
    return bytes;
}

TEST(WideText, ToldByTheMarkOrTheZeroBytes)
{
    // Literals with zero bytes need their length, or QByteArray would end at the first zero. The
    // little-endian UTF-32 mark begins with the UTF-16 one (FF FE), so its row fails if those two
    // bytes decide alone.
    const struct
    {
        const char *name;
        QByteArray bytes;
        WideText expected;
    } cases[] = {
        {"Utf16LittleEndianWithMark", QByteArray("\xff\xfe", 2) + encoded(Start, 2, false), WideText::Utf16},
        {"Utf16BigEndianWithMark", QByteArray("\xfe\xff", 2) + encoded(Start, 2, true), WideText::Utf16},
        {"Utf16LittleEndian", encoded(Start, 2, false), WideText::Utf16},
        {"Utf16BigEndian", encoded(Start, 2, true), WideText::Utf16},
        {"Utf16WithLettersBeyondLatin1", QByteArray("\xff\xfe", 2) + encoded(QStringLiteral("[Note]\r\nŁódź"), 2, false),
         WideText::Utf16},
        {"Utf32LittleEndianWithMark", QByteArray("\xff\xfe\0\0", 4) + encoded(Start, 4, false), WideText::Utf32},
        {"Utf32BigEndianWithMark", QByteArray("\0\0\xfe\xff", 4) + encoded(Start, 4, true), WideText::Utf32},
        {"Utf32LittleEndian", encoded(Start, 4, false), WideText::Utf32},
        {"Utf32BigEndian", encoded(Start, 4, true), WideText::Utf32},
        {"EightBitText", Start.toLatin1() + "\xf8\xe6\xe5", WideText::None},
        {"Utf8WithMark", "\xef\xbb\xbf" + Start.toUtf8(), WideText::None},
        // A zero byte now and then is no wide text.
        {"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), WideText::None},
        {"ZeroBytesLate", Start.toLatin1() + QByteArray(8, '\0'), WideText::None},
        {"Empty", QByteArray(), WideText::None},
        {"TooShortToTell", QByteArray("[\0", 2), WideText::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wideTextOf(c.bytes), c.expected) << c.name;
}

} // namespace
