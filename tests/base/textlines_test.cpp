#include "base/textlines.h"

#include "base/textcodec.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <random>

namespace zorvan {
namespace {

struct LinesCase
{
    const char *name;
    const char *text;
    QStringList lines;
};

class TextLinesTest : public testing::TestWithParam<LinesCase>
{
};

TEST_P(TextLinesTest, CutsAtEveryKindOfBreak)
{
    const LinesCase &c = GetParam();
    const TextLines lines{QString::fromLatin1(c.text)};
    QStringList got;
    for (qsizetype i = 0; i < lines.size(); ++i)
        got << lines.line(i).toString();
    EXPECT_EQ(got, c.lines);
    EXPECT_EQ(lines.text(), QString::fromLatin1(c.text));
    EXPECT_TRUE(lines.line(lines.size()).isEmpty());
    EXPECT_TRUE(lines.line(-1).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, TextLinesTest,
    testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"NoBreak", "abc", {"abc"}},
                    LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}}, LinesCase{"Lf", "a\nb\n", {"a", "b"}},
                    LinesCase{"Cr", "a\rb\r", {"a", "b"}}, LinesCase{"NoFinalBreak", "a\r\nb", {"a", "b"}},
                    LinesCase{"OnlyBreak", "\r\n", {""}}, LinesCase{"TwoLf", "\n\n", {"", ""}},
                    LinesCase{"EmptyLineBetween", "a\r\n\r\nb", {"a", "", "b"}},
                    LinesCase{"LfThenCr", "a\n\rb", {"a", "", "b"}},
                    LinesCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
                    LinesCase{"Mixed", "1\r2\n3\r\n4", {"1", "2", "3", "4"}},
                    LinesCase{"TabsKept", "1\t2\r\n\t", {"1\t2", "\t"}}),
    [](const testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

TEST(TextLines, LongLinesAndManyLines)
{
    QString text(1 << 20, u'7');
    text += u"\r\n";
    for (int i = 0; i < 1000; ++i)
        text += QString::number(i) + u'\n';
    const TextLines lines(text);
    ASSERT_EQ(lines.size(), 1001);
    EXPECT_EQ(lines.line(0).size(), 1 << 20);
    EXPECT_EQ(lines.line(1000), u"999");
}

// Cuts by looking at one character at a time, as the rules read.
QStringList cutOneByOne(const QString &text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        out << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        out << text.mid(start);
    return out;
}

TEST(TextLines, BreaksAtEveryPositionOfTheWideLoop)
{
    // Breaks fall on every offset of the 64- and 32-character steps and across
    // their edges (a CR LF pair split between two steps, or between the two
    // widths), and into the tail that is cut one character at a time.
    // Characters whose low byte is that of a CR or an LF are no breaks.
    std::mt19937 rng(7);
    const char16_t pieces[] = {u'a', u'\r', u'\n', u'\t', u'\u010A', u'\uFF0D'};
    for (int round = 0; round < 10000; ++round) {
        QString text;
        const int length = int(rng() % 200);
        for (int i = 0; i < length; ++i)
            text += QChar(pieces[rng() % (round % 2 ? 6 : 4)]);
        const TextLines lines(text);
        QStringList got;
        for (qsizetype i = 0; i < lines.size(); ++i)
            got << lines.line(i).toString();
        ASSERT_EQ(got, cutOneByOne(text))
            << QString(text).replace(u'\r', u'R').replace(u'\n', u'N').toStdString();
    }
}

// The lines of the bytes, decoded one by one.
QStringList decodedLines(const ByteLines &lines)
{
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i)
        out << decode8Bit(lines.line(i));
    return out;
}

// The byte table cuts as the UTF-16 one does the decoded text: every break
// kind at every offset of both vector steps, and bytes of 0x80 and above
// (which decode to characters far above 255) never break a line.
TEST(ByteLines, CutTheLinesOfTheDecodedText)
{
    std::mt19937 rng(11);
    const char pieces[] = {'a', '\r', '\n', '\t', '\x8A', '\x8D', '\xFF', '\x80'};
    for (int round = 0; round < 10000; ++round) {
        QByteArray bytes;
        const int length = int(rng() % 200);
        for (int i = 0; i < length; ++i)
            bytes += pieces[rng() % (round % 2 ? 8 : 4)];
        const ByteLines lines(bytes);
        const QString text = decode8Bit(bytes);
        ASSERT_EQ(decodedLines(lines), cutOneByOne(text))
            << QString(text).replace(u'\r', u'R').replace(u'\n', u'N').toStdString();
        ASSERT_EQ(lines.size(), TextLines(text).size());
    }
}

TEST_P(TextLinesTest, ByteLinesCutAlike)
{
    const LinesCase &c = GetParam();
    const ByteLines lines{QByteArray(c.text)};
    EXPECT_EQ(decodedLines(lines), c.lines);
    EXPECT_EQ(lines.text(), QByteArrayView(c.text));
    EXPECT_TRUE(lines.line(lines.size()).isEmpty());
    EXPECT_TRUE(lines.line(-1).isEmpty());
}

// The skipped bytes (a byte-order mark) belong to no line; a span gives the
// lines with their breaks as they stand.
TEST(ByteLines, SkipLeadingBytesAndGiveSpansOfLines)
{
    const ByteLines lines(QByteArray("\xEF\xBB\xBF[Params]\r\nVersion=106\r\n\r\n[HRData]\n1\t2"), 3);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.line(0), QByteArrayView("[Params]"));
    EXPECT_EQ(lines.line(4), QByteArrayView("1\t2"));
    EXPECT_EQ(lines.span(0, 2), QByteArrayView("[Params]\r\nVersion=106\r\n"));
    EXPECT_EQ(lines.span(3, 5), QByteArrayView("[HRData]\n1\t2"));
    EXPECT_EQ(lines.span(2, 2), QByteArrayView(""));
    EXPECT_EQ(lines.span(4, 99), QByteArrayView("1\t2"));
    EXPECT_EQ(ByteLines(QByteArray("abc"), 7).size(), 0);
}

TEST(TextLines, MoreLinesThanTheMiddleOfTheTextSuggests)
{
    // The table is sized from the middle of the text, here without any break;
    // the many breaks before and after it make the table grow while cutting.
    QString text = QStringLiteral("\r\n").repeated(20000) + QString(10000, u'a') + QStringLiteral("x\n").repeated(20000);
    const TextLines lines(text);
    QStringList got;
    for (qsizetype i = 0; i < lines.size(); ++i)
        got << lines.line(i).toString();
    EXPECT_EQ(lines.size(), 40000);
    EXPECT_EQ(got, cutOneByOne(text));
}

// Both separators of a text document become line feeds, wherever they sit
// in or around an eight-character step; every other character stays.
TEST(TextLines, DocumentSeparatorsBecomeLineFeeds)
{
    const char16_t others[] = {u'a', u'\u2027', u'\u202A', u'\u3029', u'\u2128', u'\n'};
    for (const int length : {1, 7, 8, 9, 15, 16, 17, 25}) {
        for (int at = 0; at < length; ++at) {
            for (const char16_t c : {u'\u2029', u'\u2028', u'\u2027', u'\u3029'}) {
                QString text(length, QChar(others[(at + length) % 6]));
                text[at] = QChar(c);
                QString expected = text;
                if (c == u'\u2029' || c == u'\u2028')
                    expected[at] = u'\n';
                QString vector = text;
                separatorsToLineFeeds(vector);
                QString plain = text;
                separatorsToLineFeedsPlain(plain);
                ASSERT_EQ(vector, expected) << length << " " << at;
                ASSERT_EQ(plain, expected) << length << " " << at;
            }
        }
    }
}

} // namespace
} // namespace zorvan
