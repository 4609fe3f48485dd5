#include "base/textcodec.h"
#include "base/textlines.h"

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

// The vector loops take sixteen characters a step and hand any step with a
// byte or character they do not take to the character loop; the plain twins
// must agree with them wherever such a one sits in or around a step.
TEST(TextCodec, VectorFormsAgreeWithTheirPlainTwins)
{
    if (!codecVectorFormsBuilt())
        GTEST_SKIP() << "this build has only the plain forms";
    const int lengths[] = {0, 1, 7, 8, 15, 16, 17, 31, 32, 33, 47, 48, 49};
    for (const int length : lengths) {
        for (int at = 0; at < length; ++at) {
            for (int b = 0; b < 256; ++b) {
                QByteArray bytes(length, 'a');
                bytes[at] = char(b);
                ASSERT_EQ(decode8Bit(bytes), decode8BitPlain(bytes)) << length << " " << at << " " << b;
            }
        }
    }
    // The five undefined bytes become the C1 controls of their value either way,
    // next to bytes that map elsewhere and around the step boundaries.
    QByteArray mixed;
    for (int i = 0; i < 40; ++i)
        mixed += "0123456789ABCD\x81\x8D\x8F\x90\x9D\x80\x9F";
    for (qsizetype from = 0; from < 20; ++from) {
        const QByteArrayView part = QByteArrayView(mixed).sliced(from);
        const QString text = decode8Bit(part);
        ASSERT_EQ(text, decode8BitPlain(part)) << from;
        for (qsizetype i = 0; i < part.size(); ++i) {
            const unsigned char b = static_cast<unsigned char>(part[i]);
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                ASSERT_EQ(text[i].unicode(), b) << i;
        }
    }
}

// Lines of every length around the step, each with one character that is not
// ASCII (encodable or not) at every place, under each kind of break.
TEST(TextCodec, VectorSaveAndCheckAgreeWithTheirPlainTwins)
{
    if (!codecVectorFormsBuilt())
        GTEST_SKIP() << "this build has only the plain forms";
    const char16_t odd[] = {u'\u00E6', u'\u20AC', u'\u0080', u'\u0081', u'\u4E2D', u'\u00FF', u'\u0100'};
    const QString breaks[] = {u"\n"_qs, u"\r\n"_qs, u"\r"_qs};
    for (const int length : {1, 5, 15, 16, 17, 31, 32, 33}) {
        for (const char16_t c : odd) {
            for (const QString &lineBreak : breaks) {
                for (int at = 0; at < length; ++at) {
                    QString line(length, u'7');
                    line[at] = QChar(c);
                    const QString text = line + lineBreak + QString(length, u'5') + lineBreak + line;
                    const TextLines lines(text);
                    ASSERT_EQ(encode8BitLines(lines, Utf8ByteOrderMark), encode8BitLinesPlain(lines, Utf8ByteOrderMark))
                        << length << " " << at;
                    // The character has no byte exactly when it is one of the three
                    // without one; it is then the first such character.
                    const bool unencodable = c == u'\u0080' || c == u'\u4E2D' || c == u'\u0100';
                    ASSERT_EQ(firstUnencodable(text), unencodable ? at : -1) << length << " " << at;
                    ASSERT_EQ(firstUnencodablePlain(text), firstUnencodable(text));
                }
            }
        }
    }
}

} // namespace
} // namespace zorvan
