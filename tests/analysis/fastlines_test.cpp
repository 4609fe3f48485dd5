// The fast readers of sample lines: the vector forms and their plain twins
// give the same results, and both agree with SampleReader.
#include "analysis/fastlines.h"
#include "base/textlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zorvan {
namespace {

// The rule readSample follows here, so that its results can be held against readPlainSample. It
// matters for lines without a tab: the cases below have "95" taken and "1234" left alone.
constexpr auto kCurves = FirstFieldCut::FirstThreeWithoutTab;

// Refusing a line together counts as agreement. The assertions return from this function alone, so
// a caller in a loop needs ASSERT_NO_FATAL_FAILURE around the call to stop at the first bad line.
void expectSameValues(const std::optional<SampleValues> &a, const std::optional<SampleValues> &b,
                      const std::string &shown)
{
    ASSERT_EQ(a.has_value(), b.has_value()) << shown;
    // Both have or both lack a value by now, so this check on a stands for b too.
    if (!a)
        return;
    ASSERT_EQ(a->flags, b->flags) << shown;
    ASSERT_EQ(a->heartRate, b->heartRate) << shown;
    ASSERT_EQ(a->speed, b->speed) << shown;
    ASSERT_EQ(a->cadence, b->cadence) << shown;
}

// Checks one direction: whatever the fast reader takes must match readSample, while a line it
// refuses is skipped. Which lines it has to take is settled by the named cases further down.
TEST(ReadPlainSample, AgreesWithReadSampleOnEveryLineItTakes)
{
    std::mt19937 rng(5);
    // U+0139 and U+3039 both have 0x39, the code of '9', as their low byte. A reader that narrowed
    // characters by dropping the high byte would take them for a digit.
    const char16_t pieces[] = {u'0', u'3', u'7', u'9', u'\t', u'\t', u' ', u'x', u'\u0139', u'\u3039'};
    int taken = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = int(rng() % 19);
        // Four characters in five come from the first six pieces, digits and tabs; the fifth may
        // be any piece, those six included.
        for (int i = 0; i < length; ++i)
            text += QChar(rng() % 5 ? pieces[rng() % 6] : pieces[rng() % std::size(pieces)]);
        const qsizetype size = text.size();
        text += QString(32, u'5'); // the text goes on past the line
        // Taken after the tail is appended, since appending may move the string's storage and
        // leave an earlier pointer dangling.
        const char16_t *begin = reinterpret_cast<const char16_t *>(text.constData());
        const auto plain = fastlines::readPlainSample(begin, begin + size, begin + text.size());
        if (!plain)
            continue;
        ++taken;
        // The view ends at size, so readSample sees the line without the fives behind it. Those
        // are digits on purpose for the fast reader: running on past the end would change its last
        // value.
        const SampleRead v = readSample(QStringView(begin, size), SampleLayout(), kCurves);
        const std::string shown = text.left(size).toStdString();
        ASSERT_TRUE(v.onlyNumbers) << shown;
        ASSERT_EQ(plain->flags, v.flags) << shown;
        ASSERT_EQ(plain->heartRate, v.heartRate) << shown;
        ASSERT_EQ(plain->speed, v.speed) << shown;
        ASSERT_EQ(plain->cadence, v.cadence) << shown;
    }
    // Without this floor, a reader that refused every line would pass, as the loop skips refusals.
    // More than one line in twenty has to be taken.
    EXPECT_GT(taken, 1000);
}

struct PlainCase
{
    const char *name;
    const char16_t *line;
    // Checked both ways: a line marked true must give a value, one marked false must give none.
    bool taken;
};

class ReadPlainSampleTest : public testing::TestWithParam<PlainCase>
{
};

TEST_P(ReadPlainSampleTest, TakesOnlyPlainLines)
{
    const PlainCase &c = GetParam();
    const QString line = QString::fromUtf16(c.line);
    // With 32 characters after the line, a refusal is due to the line itself and not to the end of
    // the text.
    const QString text = line + QString(32, u'1');
    const char16_t *begin = reinterpret_cast<const char16_t *>(text.constData());
    const auto plain = fastlines::readPlainSample(begin, begin + line.size(), begin + text.size());
    ASSERT_EQ(plain.has_value(), c.taken);
    if (plain) {
        const SampleValues v = readSample(line, SampleLayout(), kCurves);
        EXPECT_EQ(plain->flags, v.flags);
        EXPECT_EQ(plain->heartRate, v.heartRate);
        EXPECT_EQ(plain->speed, v.speed);
        EXPECT_EQ(plain->cadence, v.cadence);
    }
}

// The limits shown in pairs: nine digits fit a 32-bit integer whatever they are, ten may not.
// FiveAndSevenDigits has 15 characters and is taken; LongerThanSixteen has 1 + 1 + 7 + 1 + 8 = 18
// and is not, though its fields are short enough by themselves. U+0131 has the low byte of '1', so
// a careless narrowing would read 121.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadPlainSampleTest,
    testing::Values(PlainCase{"ThreeFields", u"120\t250\t87", true}, PlainCase{"Empty", u"", false},
                    PlainCase{"ShortWithoutTab", u"95", true}, PlainCase{"EmptyFields", u"\t\t", true},
                    PlainCase{"NineDigits", u"123456789\t1\t2", true},
                    PlainCase{"FiveAndSevenDigits", u"12345\t1234567\t8", true},
                    PlainCase{"EightDigits", u"12345678\t1", true},
                    PlainCase{"TenDigits", u"1234567890\t1", false},
                    PlainCase{"FourthField", u"120\t250\t87\t0", false},
                    PlainCase{"FourDigitsWithoutTab", u"1234", false},
                    PlainCase{"Blank", u" 120\t250", false}, PlainCase{"Sign", u"-5\t1", false},
                    PlainCase{"LongerThanSixteen", u"1\t1234567\t12345678", false},
                    PlainCase{"WideCharacter", u"12\u0131", false}),
    [](const testing::TestParamInfo<PlainCase> &info) { return std::string(info.param.name); });

TEST(ReadPlainSample, LeavesLinesNearTheEndOfTheTextAlone)
{
    if (!fastlines::vectorFormsBuilt())
        GTEST_SKIP() << "only the vector form looks past the end of a line; this build has the plain twins alone";
    const QString text = u"120\t250\t87"_qs;
    const char16_t *begin = reinterpret_cast<const char16_t *>(text.constData());
    // Begin to end is the whole text, so nothing follows the line. The same ten characters are
    // taken in the ThreeFields case with 32 more behind them, so here the missing room alone
    // decides.
    EXPECT_FALSE(fastlines::readPlainSample(begin, begin + text.size(), begin + text.size()));
}

// Compares refusals as well as values, so the twin may take neither more nor fewer lines than the
// vector form. That holds because the 32 characters of tail give the vector form its look-ahead.
TEST(ReadPlainSample, PlainTwinTakesTheSameLines)
{
    std::mt19937 rng(17);
    const char16_t pieces[] = {u'0', u'4', u'9', u'\t', u'\t', u' ', u'\u0139'};
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = int(rng() % 19);
        for (int i = 0; i < length; ++i)
            text += QChar(rng() % 6 ? pieces[rng() % 5] : pieces[rng() % std::size(pieces)]);
        const qsizetype size = text.size();
        text += QString(32, u'5');
        const char16_t *begin = reinterpret_cast<const char16_t *>(text.constData());
        // The twin gets no end of the readable text, since it does not look beyond the line it is
        // given.
        ASSERT_NO_FATAL_FAILURE(expectSameValues(fastlines::readPlainSample(begin, begin + size, begin + text.size()),
                                                 fastlines::readPlainSamplePlain(begin, begin + size),
                                                 text.left(size).toStdString()));
    }
}

// A text of sample lines, mostly usual ones, cut into lines.
TextLines randomLines(std::mt19937 &rng, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        // One line in forty is empty or starts with five digits, which breaks up the stretches of
        // usual lines.
        if (rng() % 40 == 0) {
            lines << (rng() % 2 ? u"12345\t1"_qs : u""_qs);
            continue;
        }
        // The inner draw picks the range: mostly below 260, one time in fifty below 10000, so a
        // few first numbers have four digits. If the second number is left out and the third is
        // not, the third lands in the second field.
        QString line = QString::number(rng() % (rng() % 50 ? 260 : 10000));
        if (rng() % 10)
            line += u'\t' + QString::number(rng() % 900);
        if (rng() % 10)
            line += u'\t' + QString::number(rng() % 200);
        lines << line;
    }
    // A last line that no run takes, long enough that the vector form may
    // look past every sample line.
    lines << QString(40, u'x');
    // join puts breaks between the lines and none after the last, so the 40 letters end the
    // buffer.
    return TextLines(lines.join(u"\r\n"));
}

TEST(DenseRun, PlainTwinGivesTheSameCellsAndCounts)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 200; ++round) {
        // The count may be 0; the line of letters is still there, so the text has at least one
        // line.
        const TextLines lines = randomLines(rng, int(rng() % 300));
        const auto limits = [&] {
            fastlines::Between b{int(rng() % 300) - 20, int(rng() % 900)};
            return b;
        };
        fastlines::DenseRun setup;
        setup.table = lines.narrowTable();
        // The setup points into the text that lines holds, so lines has to outlive both runs made
        // from it.
        setup.text = reinterpret_cast<const char16_t *>(lines.text().constData());
        setup.readable = setup.text + lines.text().size();
        setup.lineCount = lines.size();
        for (auto &z : setup.zones)
            z = limits();
        setup.cadenceBelow = limits(), setup.cadenceAbove = limits();
        setup.speedBelow = limits(), setup.speedAbove = limits();
        setup.drawn[0] = {-1, 65536}, setup.drawn[1] = limits(), setup.drawn[2] = {-1, 65536};
        const std::size_t n = std::size_t(lines.size()) + 1;
        // The fills are the same for both forms, so cells neither wrote compare equal, and a cell
        // that one form alone wrote differs unless it happened to write the fill.
        std::vector<std::int32_t> hrA(n, -7), hrB(n, -7);
        std::vector<std::uint16_t> sumsA(3 * n, 7), sumsB(3 * n, 7);
        // Copied once text and limits are set but before the output pointers: both forms read the
        // same input, write to arrays of their own and count in their own run.
        fastlines::DenseRun a = setup, b = setup;
        a.hrPoints = hrA.data(), b.hrPoints = hrB.data();
        for (int k = 0; k < 3; ++k) {
            a.sums[k] = sumsA.data() + std::size_t(k) * n;
            b.sums[k] = sumsB.data() + std::size_t(k) * n;
        }
        // Runs from every line a run may start at, as the builder would.
        std::int32_t pointA = 1, pointB = 1;
        for (qsizetype c = 0; c < lines.size(); ++c) {
            const qsizetype endA = fastlines::takeDenseRun(a, c, pointA);
            const qsizetype endB = fastlines::takeDenseRunPlain(b, c, pointB);
            // Must stop the test at once: the next run of both forms starts from endA, so after a
            // disagreement the twin would be started from a line it never reached.
            ASSERT_EQ(endA, endB) << c;
            c = endA;
        }
        ASSERT_EQ(pointA, pointB);
        ASSERT_EQ(hrA, hrB);
        ASSERT_EQ(sumsA, sumsB);
        for (int k = 0; k < 7; ++k)
            ASSERT_EQ(a.counts[k], b.counts[k]) << k;
    }
}

TEST(DeviceLine, PlainTwinAndSampleReaderAgree)
{
    std::mt19937 rng(8);
    SampleLayout layout;
    layout.kind = RecordingKind::Device;
    // Channel f sits in column f, so field f of a DeviceLine can be compared directly with channel
    // f of the reader; any other order would need a mapping in the loops below.
    layout.fields = {0, 1, 2, 3, 4};
    const SampleReader reader(layout);
    const char16_t pieces[] = {u'0', u'2', u'8', u'9', u'\t', u'\t', u' ', u'-', u'\u0139'};
    for (int round = 0; round < 30000; ++round) {
        QString text;
        // Up to 39 characters, so lines on both sides of 32 occur. The 48 fives added below cover
        // the longer look-ahead.
        const int length = int(rng() % 40);
        for (int i = 0; i < length; ++i)
            text += QChar(rng() % 8 ? pieces[rng() % 6] : pieces[rng() % std::size(pieces)]);
        const qsizetype size = text.size();
        text += QString(48, u'5');
        const char16_t *begin = reinterpret_cast<const char16_t *>(text.constData());
        const std::string shown = text.left(size).toStdString();
        fastlines::DeviceLine fast, plain;
        const bool a = fastlines::readDeviceLine(begin, begin + size, begin + text.size(), 4, fast);
        const bool b = fastlines::readDeviceLinePlain(begin, begin + size, 4, plain);
        ASSERT_EQ(a, b) << shown;
        if (!a)
            continue;
        // From here the comparison is a chain: the vector form against the twin, and the twin
        // against SampleReader, so all three agree without testing the third pair.
        ASSERT_EQ(fast.has, plain.has) << shown;
        const SampleRead v = reader.read(QStringView(begin, size));
        for (int f = 0; f <= 4; ++f) {
            ASSERT_EQ(bool((plain.has >> f) & 1), v.has(Channel(f))) << shown;
            // A field without its bit in has was not read, so neither form's entry in values is
            // compared for it.
            if ((plain.has >> f) & 1) {
                ASSERT_EQ(fast.values[f], plain.values[f]) << shown;
                ASSERT_EQ(plain.values[f], v.value(f)) << shown;
            }
        }
    }
}

// A line whose values blanks separate is no line of digits and tabs: both
// forms leave it to SampleReader, which reads it by its runs of blanks.
TEST(DeviceLine, BothFormsLeaveBlankSeparatedLinesToTheGeneralReader)
{
    SampleLayout layout;
    layout.kind = RecordingKind::Device;
    layout.fields = {0, 1, 2, 3, 4};
    const SampleReader reader(layout);
    // Four ways blanks can appear: single blanks alone, a run of blanks mixed with tabs, a blank
    // before the first value and one after the last. One blank is enough to make both fast forms
    // refuse.
    for (const char16_t *line : {u"130 300 90 600 250", u"130  300\t90 600\t250", u" 130\t300\t90\t600\t250",
                                 u"130\t300\t90\t600\t250 "}) {
        const QString text = QString::fromUtf16(line) + QString(48, u'5');
        // Counted on the literal up to its terminating zero, which leaves the fives of the tail
        // out of the line.
        const qsizetype size = qsizetype(std::char_traits<char16_t>::length(line));
        const char16_t *begin = reinterpret_cast<const char16_t *>(text.constData());
        const std::string shown = QString::fromUtf16(line).toStdString();
        fastlines::DeviceLine fast, plain;
        EXPECT_FALSE(fastlines::readDeviceLine(begin, begin + size, begin + text.size(), 4, fast)) << shown;
        EXPECT_FALSE(fastlines::readDeviceLinePlain(begin, begin + size, 4, plain)) << shown;
        // Shows that a refusal loses nothing: the general reader still finds the same five values
        // in all four lines.
        const SampleRead v = reader.read(QStringView(begin, size));
        const std::int32_t expected[] = {130, 300, 90, 600, 250};
        for (int ch = 0; ch < kChannelCount; ++ch) {
            EXPECT_TRUE(v.has(Channel(ch))) << shown << ", channel " << ch;
            EXPECT_EQ(v.value(ch), expected[ch]) << shown << ", channel " << ch;
        }
    }
}

// Runs both forms over the lines from every line a run may start at, as the
// builder would, and compares everything they write and count.
void expectSameDeviceRuns(const TextLines &lines, fastlines::DeviceRun setup, const std::string &shown)
{
    // setup comes by value, and what depends on the text is filled in here, so callers prepare
    // just columns, limits and the last field, and may use one setup for several texts.
    setup.table = lines.narrowTable();
    setup.text = reinterpret_cast<const char16_t *>(lines.text().constData());
    setup.readable = setup.text + lines.text().size();
    setup.lineCount = lines.size();
    const std::size_t n = std::size_t(lines.size()) + 1;
    // One cell more than there are lines, as points are counted from 1.
    std::vector<std::int32_t> hrA(n, -1), hrB(n, -1), altA(n, -1), altB(n, -1);
    std::vector<std::uint16_t> sumsA(kChannelCount * n, 9), sumsB(kChannelCount * n, 9);
    fastlines::DeviceRun a = setup, b = setup;
    a.hrPoints = hrA.data(), b.hrPoints = hrB.data();
    a.altitudes = altA.data(), b.altitudes = altB.data();
    for (int ch = 0; ch < kChannelCount; ++ch) {
        // Each channel has n cells in one shared array: with 10 lines n is 11, and channel 3
        // starts at cell 33.
        a.sums[ch] = sumsA.data() + std::size_t(ch) * n;
        b.sums[ch] = sumsB.data() + std::size_t(ch) * n;
    }
    std::int32_t pointA = 1, pointB = 1;
    for (qsizetype c = 0; c < lines.size(); ++c) {
        const qsizetype endA = fastlines::takeDeviceRun(a, c, pointA);
        // A disagreement ends the test here, before c moves on, since both forms have to start
        // each run from the same line and with the point their own earlier runs left.
        ASSERT_EQ(endA, fastlines::takeDeviceRunPlain(b, c, pointB)) << shown << " from line " << c;
        c = endA;
    }
    ASSERT_EQ(pointA, pointB) << shown;
    ASSERT_EQ(hrA, hrB) << shown;
    ASSERT_EQ(sumsA, sumsB) << shown;
    ASSERT_EQ(altA, altB) << shown;
    ASSERT_EQ(a.altitudeCount, b.altitudeCount) << shown;
    // Compared even when no altitude was read: both copies began with the value from setup, so a
    // form that touched it without need is caught.
    ASSERT_EQ(a.hasLastAltitude, b.hasLastAltitude) << shown;
    ASSERT_EQ(a.lastAltitude, b.lastAltitude) << shown;
    for (int k = 0; k < 7; ++k)
        ASSERT_EQ(a.counts[k], b.counts[k]) << shown << " count " << k;
}

TEST(DeviceRun, PlainTwinGivesTheSameCellsAndCounts)
{
    std::mt19937 rng(21);
    for (int round = 0; round < 200; ++round) {
        QStringList text;
        const int count = int(rng() % 200);
        for (int i = 0; i < count; ++i) {
            QString line = QString::number(rng() % 200);
            // Mostly six fields, some lines cut short or running long.
            const int fields = rng() % 8 ? 6 : 1 + int(rng() % 8);
            // One field in thirty is empty. Of the others, one in twenty is drawn below 100000,
            // and nine in ten of those have five digits.
            for (int f = 1; f < fields; ++f)
                line += u'\t' + (rng() % 30 ? QString::number(rng() % (rng() % 20 ? 700 : 100000)) : QString());
            text << (rng() % 50 ? line : u"x"_qs);
        }
        // The 60 letters keep every sample line more than 48 characters from the end of the text,
        // so the vector form has its look-ahead for all of them.
        text << QString(60, u'x');
        const TextLines lines(text.join(u"\n"));
        fastlines::DeviceRun setup;
        // The first bound is at most 97 and the second at least 100, so these pairs are never
        // reversed, unlike those of the dense test.
        const auto limits = [&] { return fastlines::Between{int(rng() % 100) - 2, int(rng() % 800) + 100}; };
        // The channels a file has in increasing columns, some columns read past
        // (as the power balance column is).
        int nextColumn = 0;
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const bool present = ch == 0 || rng() % 4 != 0;
            // A gap is possible before each channel but the first. With all channels there and one
            // gap before channel 3, the columns are 0, 1, 2, 4, 5.
            nextColumn += ch > 0 && rng() % 6 == 0;
            setup.column[ch] = present ? nextColumn++ : -1;
            setup.drawn[ch] = limits();
        }
        // Either the last channel's column or the one after it, held within kMaxColumns since the
        // gaps can push the columns far out.
        setup.lastField = std::min(nextColumn - 1 + int(rng() % 2), SampleLayout::kMaxColumns - 1);
        // Half the rounds as a watch's text, whose empty fields end a run.
        if (rng() % 2) {
            for (int ch = 0; ch < kChannelCount; ++ch)
                setup.required |= setup.column[ch] >= 0 ? 1u << setup.column[ch] : 0u;
        }
        for (auto &z : setup.zones)
            z = limits();
        setup.cadenceBelow = limits(), setup.cadenceAbove = limits();
        setup.speedBelow = limits(), setup.speedAbove = limits();
        ASSERT_NO_FATAL_FAILURE(expectSameDeviceRuns(lines, setup, "round " + std::to_string(round)));
    }
}

// Lines of every shape of digit fields, one to four digits, so that the
// vector form meets far more shapes than it keeps at once; now and then a
// field of five or six digits or a line of more than 32 characters, which
// the general reader takes, among them.
TEST(DeviceRun, PlainTwinAgreesOverManyLineShapes)
{
    std::mt19937 rng(4);
    QStringList text;
    for (int i = 0; i < 20000; ++i) {
        QString line;
        // A field is below 10 in one case of four and below 10000 otherwise. Six fields of one to
        // four digits can be combined in 4^6 = 4096 shapes, and 20000 lines meet a great many of
        // them.
        for (int f = 0; f < 6; ++f)
            line += (f ? u"\t"_qs : QString()) + QString::number(rng() % (rng() % 4 == 0 ? 10 : 10000));
        // Drawn from 10000 to 999999, thus five or six digits, and placed in a seventh field, past
        // lastField.
        if (rng() % 25 == 0)
            line += u"\t"_qs + QString::number(10000 + rng() % 990000);
        // Adds 15 characters. Six fields of four digits with their tabs make 29, so such a line
        // grows to 44 and passes 32, while a line of very short fields may stay below it.
        if (rng() % 40 == 0)
            line += u"\t1234\t5678\t9012"_qs;
        text << line;
    }
    text << QString(60, u'x');
    fastlines::DeviceRun setup;
    setup.lastField = 5;
    for (int ch = 0; ch < kChannelCount; ++ch) {
        setup.column[ch] = ch;
        setup.drawn[ch] = {-1, 65536};
    }
    for (auto &z : setup.zones)
        z = {100, 5000};
    setup.cadenceBelow = {-1, 70}, setup.cadenceAbove = {120, 65536};
    setup.speedBelow = {-1, 300}, setup.speedAbove = {8000, 65536};
    // The temporary TextLines lives until the call returns, which is long enough because the
    // pointers into it are set in the function's own copy of setup.
    ASSERT_NO_FATAL_FAILURE(expectSameDeviceRuns(TextLines(text.join(u"\r\n")), setup, "many shapes"));
}

// A watch's text: the run stops at the first line with an empty field of a
// channel it has, in both forms; without the requirement it reads 0 there.
TEST(DeviceRun, AnEmptyRequiredFieldEndsTheRun)
{
    QStringList text;
    for (int i = 0; i < 40; ++i)
        text << u"120\t300\t90\t100\t200"_qs;
    text << u"0\t\t\t\t"_qs << u"120\t300\t90\t\t200"_qs << u"120\t300\t90\t100\t200"_qs << QString(60, u'x');
    const TextLines lines(text.join(u"\n"));
    // 0x1F sets bits 0 to 4, one for each of the five columns, so an empty field in any of them
    // ends the run; 0 asks for none.
    for (const unsigned required : {0u, 0x1Fu}) {
        for (const bool vector : {true, false}) {
            SCOPED_TRACE(std::to_string(required) + (vector ? " vector" : " plain"));
            fastlines::DeviceRun run;
            run.table = lines.narrowTable();
            run.text = reinterpret_cast<const char16_t *>(lines.text().constData());
            run.readable = run.text + lines.text().size();
            run.lineCount = lines.size();
            run.lastField = 4;
            run.required = required;
            // 64 cells are more than the 44 lines need. The arrays and the run are made anew for
            // each form, so nothing carries over from the one before.
            std::vector<std::int32_t> hr(64), altitudes(64);
            std::vector<std::uint16_t> sums(kChannelCount * 64);
            for (int ch = 0; ch < kChannelCount; ++ch) {
                run.column[ch] = ch;
                run.drawn[ch] = {-1, 65536};
                run.sums[ch] = sums.data() + ch * 64;
            }
            run.hrPoints = hr.data();
            run.altitudes = altitudes.data();
            std::int32_t point = 1;
            const qsizetype end = vector ? fastlines::takeDeviceRun(run, 0, point) : fastlines::takeDeviceRunPlain(run, 0, point);
            EXPECT_EQ(end, required ? 40 : 43);
        }
    }
}

struct DeviceCase
{
    // Appears in the generated test name and in failure messages, so it has to be unique and made
    // of letters and digits.
    const char *name;
    const char16_t *line;
};

class DeviceRunTest : public testing::TestWithParam<DeviceCase>
{
};

// A tricky line among usual ones, read with every set of channels (with and
// without altitude and power, one column read past) and with channels that
// share columns: both forms stop at the same line and write the same.
TEST_P(DeviceRunTest, PlainTwinAgreesAroundTheLine)
{
    const QString line = QString::fromUtf16(GetParam().line);
    const QString usual = u"120\t250\t87\t512\t230\t50"_qs;
    const QString noAltitude = u"121\t251\t88\t\t231\t51"_qs;
    // The first text ends in 60 letters, which leaves look-ahead for the vector form throughout.
    // The other two end with the tricky line itself, so the forms must also agree where there is
    // no room.
    const struct
    {
        QString text;
        const char *shown;
    } texts[] = {
        {QStringList{usual, line, usual, noAltitude, line, usual, QString(60, u'x')}.join(u"\n"), "among usual lines"},
        {QStringList{noAltitude, line, usual}.join(u"\r\n") + u"\r\n"_qs + line, "at the text's end"},
        {line, "alone"},
    };
    // The assertions inside return from the lambda alone, hence the ASSERT_NO_FATAL_FAILURE around
    // each of its calls.
    const auto expectSameWith = [&](const int (&columns)[kChannelCount], int lastField, const std::string &shown) {
        fastlines::DeviceRun setup;
        for (int ch = 0; ch < kChannelCount; ++ch) {
            setup.column[ch] = columns[ch];
            setup.drawn[ch] = {-1, 65536};
        }
        setup.lastField = lastField;
        for (int z = 0; z < 3; ++z)
            setup.zones[z] = {100 + 10 * z, 125 + 10 * z};
        setup.cadenceBelow = {-1, 80}, setup.cadenceAbove = {86, 65536};
        // The limits meet at 250, and the second fields 250 and 251 of the lines above fall on the
        // bound and one past it, so a form that treats the bound differently counts differently.
        setup.speedBelow = {-1, 250}, setup.speedAbove = {250, 65536};
        for (const auto &t : texts) {
            ASSERT_NO_FATAL_FAILURE(expectSameDeviceRuns(TextLines(t.text), setup,
                                                         std::string(GetParam().name) + ", " + t.shown + ", " + shown));
        }
    };
    // Bits 0 to 3 switch channels 1 to 4 on, channel 0 is always there, and bit 4 adds the extra
    // column. Mask 5 gives columns 0, 1, -1, 2, -1 with last field 2; mask 21 gives the same
    // columns with last field 3.
    for (unsigned mask = 0; mask < 32; ++mask) {
        int columns[kChannelCount];
        int nextColumn = 0;
        for (int ch = 0; ch < kChannelCount; ++ch)
            columns[ch] = ch == 0 || ((mask >> (ch - 1)) & 1) ? nextColumn++ : -1;
        nextColumn += mask & 16 ? 1 : 0; // a column read past the last channel
        ASSERT_NO_FATAL_FAILURE(expectSameWith(columns, std::min(nextColumn - 1, SampleLayout::kMaxColumns - 1),
                                               "channels " + std::to_string(mask)));
    }
    // Channels that share a column (an empty altitude's last value goes to
    // all of them), come out of order, or lack the heart rate.
    const int shared[][kChannelCount] = {{0, 0, 1, 2, 3},  {0, 1, 3, 3, 4}, {0, 1, 2, 3, 3}, {3, 1, 2, 3, -1},
                                         {0, 2, 1, 5, 4},  {0, 3, 3, 3, 3}, {-1, 0, 1, 2, 3}};
    for (const auto &columns : shared) {
        // The columns need not rise, so the last field is their largest, 5 for 0, 2, 1, 5, 4. The
        // -1 of an absent channel cannot win, as each row has a column of 0 or more.
        const int last = *std::max_element(std::begin(columns), std::end(columns));
        ASSERT_NO_FATAL_FAILURE(expectSameWith(columns, last,
                                               "columns " + std::to_string(columns[0]) + std::to_string(columns[1])
                                                   + std::to_string(columns[2]) + std::to_string(columns[3])
                                                   + std::to_string(columns[4])));
    }
    // Altitude and power in columns past the last field read: not read.
    ASSERT_NO_FATAL_FAILURE(expectSameWith({0, 1, 2, 3, 4}, 2, "channels past the last field"));
}

// Three cases bracket a length of 32: six fields of four digits and six tabs make 30 characters,
// and one, two or three digits more give 31, 32 and 33. In WideCharacter, U+0139 has the low byte
// of '9', so dropping the high byte would turn the field into 99. FiveDigits and
// FiveDigitsPastTheChannels put the same number into a channel's column and into one that is just
// read past.
INSTANTIATE_TEST_SUITE_P(
    Lines, DeviceRunTest,
    testing::Values(DeviceCase{"Usual", u"130\t300\t90\t600\t250\t49"}, DeviceCase{"Blank", u""},
                    DeviceCase{"Space", u"130 \t300\t90\t600\t250\t49"},
                    DeviceCase{"Sign", u"130\t-300\t90\t600\t250\t49"},
                    DeviceCase{"Letter", u"130\t300\t9a\t600\t250\t49"},
                    DeviceCase{"WideCharacter", u"130\t300\t9\u0139\t600\t250\t49"},
                    DeviceCase{"CarriageReturnInside", u"130\t300\r90\t600\t250\t49"},
                    DeviceCase{"FiveDigits", u"130\t300\t90\t12345\t250\t49"},
                    DeviceCase{"FiveDigitsPastTheChannels", u"130\t300\t90\t600\t250\t12345"},
                    DeviceCase{"NineDigits", u"130\t300\t90\t600\t123456789\t49"},
                    DeviceCase{"TenDigits", u"1234567890\t300\t90\t600\t250\t49"},
                    DeviceCase{"FourDigitsEverywhere", u"9999\t9999\t9999\t9999\t9999\t9999"},
                    DeviceCase{"Zeros", u"0\t0\t0\t0\t0\t0"},
                    DeviceCase{"EmptyFields", u"\t\t\t\t\t"},
                    DeviceCase{"EmptyAltitude", u"130\t300\t90\t\t250\t49"},
                    DeviceCase{"HeartRateOnly", u"130"},
                    DeviceCase{"MissingFields", u"130\t300"},
                    DeviceCase{"ExtraFields", u"130\t300\t90\t600\t250\t49\t1\t2\t3"},
                    DeviceCase{"ThirtyOneCharacters", u"1300\t3000\t9000\t6000\t2500\t4900\t1"},
                    DeviceCase{"ThirtyTwoCharacters", u"1300\t3000\t9000\t6000\t2500\t4900\t12"},
                    DeviceCase{"ThirtyThreeCharacters", u"1300\t3000\t9000\t6000\t2500\t4900\t123"},
                    DeviceCase{"LeadingTab", u"\t130\t300\t90\t600\t250"},
                    // Values separated by blanks: both forms hand the line on.
                    DeviceCase{"SeparatedByBlanks", u"130 300 90 600 250 49"},
                    DeviceCase{"RunsOfBlanks", u"  130   300  90 600 250 49  "},
                    DeviceCase{"TabsAndBlanksMixed", u"130\t300 90 \t600\t 250\t49"}),
    [](const testing::TestParamInfo<DeviceCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace zorvan
