#include "format/textcodec.h"
#include "format/textlines.h"

#include <gtest/gtest.h>

#include <QSet>

#include <random>

namespace zorvan {
namespace {

TEST(TextCodec, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decode8Bit(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encode8Bit(text), all);
    // No two bytes decode to the same character, or a save could not tell them apart.
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
}

TEST(TextCodec, MapsWindows1252AndKeepsUndefinedBytesAsControls)
{
    EXPECT_EQ(decode8Bit("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(decode8Bit("\x9F"), QString(QChar(0x0178)));
    EXPECT_EQ(decode8Bit("\xE6\xF8\xE5"), QStringLiteral(u"æøå"));
    for (const unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(decode8Bit(QByteArray(1, char(b))), QString(QChar(b)));
    // A character outside the code page has no byte of its own.
    EXPECT_EQ(encode8Bit(u"a\u4E2Db"), QByteArray("a?b"));
}

TEST(TextCodec, FindsTheFirstCharacterWithoutAByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(firstUnencodable(decode8Bit(all)), -1);
    const struct
    {
        const char16_t *text;
        qsizetype first;
    } cases[] = {
        {u"", -1},
        {u"\u20AC\u00A0\u0178", -1},      // euro sign, no-break space, Y with diaeresis
        {u"ab\u0080", 2},                   // a C1 control that has a printable byte instead
        {u"a\u4E2Db\u4E2D", 1},
        {u"\u0100", 0},
        {u"x\U0001F600", 1},                // a surrogate pair
    };
    for (const auto &c : cases)
        EXPECT_EQ(firstUnencodable(QStringView(c.text)), c.first) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextCodec, RandomFilesSurviveReadAsLinesThenWrite)
{
    std::mt19937 rng(7);
    // Break characters are frequent so that every mix of CR, LF and CR LF occurs.
    const char pool[] = {'\r', '\n', '\t', '0', 'A', char(0x81), char(0xFF), char(0)};
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        const int size = int(rng() % 64);
        for (int i = 0; i < size; ++i)
            bytes.append(rng() % 3 ? pool[rng() % sizeof pool] : char(rng() % 256));
        const TextLines lines(decode8Bit(bytes));
        EXPECT_EQ(encode8Bit(lines.text()), bytes);
    }
}

TEST(TextCodec, LinesAreWrittenWithCrLfAfterEachWhateverTheirBreaks)
{
    struct Case
    {
        const char *name;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"Empty", QString(), QByteArray()},
        {"OneLineWithoutBreak", u"120\t250"_qs, "120\t250\r\n"},
        {"MixedBreaks", u"a\nb\r\nc\rd\n"_qs, "a\r\nb\r\nc\r\nd\r\n"},
        {"EmptyLinesStay", u"\n\r\n\nx"_qs, "\r\n\r\n\r\nx\r\n"},
        {"CodePageAndControls", u"\u20AC\u0081\u00FF"_qs, "\x80\x81\xFF\r\n"},
        {"NoByteGivesQuestionMark", u"\u0100z\U0001F600"_qs, "?z??\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(encode8BitLines(TextLines(c.text)), c.bytes) << c.name;
}

// Only the whole three bytes at the very start are a byte-order mark; the
// text after it decodes as usual and a save puts the mark back in front.
TEST(TextCodec, ByteOrderMarkIsSeparatedAndWrittenBackInFront)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        QByteArray text;
    } cases[] = {
        {"Mark", "\xEF\xBB\xBF[Params]\r\n", "[Params]\r\n"},
        {"MarkAlone", "\xEF\xBB\xBF", ""},
        {"NoMark", "[Params]", "[Params]"},
        {"FirstTwoBytesOnly", "\xEF\xBB[Params]", "\xEF\xBB[Params]"},
        {"NotAtTheStart", "x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
        {"TwoMarks", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(startsWithByteOrderMark(c.bytes), c.bytes != c.text) << c.name;
        EXPECT_EQ(withoutByteOrderMark(c.bytes).toByteArray(), c.text) << c.name;
    }
    EXPECT_EQ(decode8Bit(withoutByteOrderMark("\xEF\xBB\xBF\xE6")), u"\u00E6"_qs);
    EXPECT_EQ(encode8BitLines(TextLines(u"[Params]\nInterval=1"_qs), Utf8ByteOrderMark),
              QByteArray("\xEF\xBB\xBF[Params]\r\nInterval=1\r\n"));
    EXPECT_EQ(encode8BitLines(TextLines(), Utf8ByteOrderMark), QByteArray("\xEF\xBB\xBF"));
}

} // namespace
} // namespace zorvan
