// The line readers over a file's 8-bit bytes: the vector forms, their plain
// twins and the readers of the same text decoded to UTF-16 all give the same
// results, bytes of 0x80 and above, every line break and lines near the end
// of the buffer (where the vector forms may not look ahead) included.
#include "analysis/fastlines.h"
#include "base/textcodec.h"
#include "base/textlines.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace zorvan {
namespace {

// Digits and tabs mostly, now and then a blank, a sign, a CR, a letter or a
// byte that decodes to a character above 127 (0x80 to U+20AC, 0xB9 to U+00B9,
// 0x8D to U+008D, 0xFF to U+00FF).
const char kPieces[] = {'0', '3', '7', '9', '\t', '\t', ' ', '-', 'x', '\r', '\x80', '\xB9', '\x8D', '\xFF'};

// The length is drawn first, from 0 to longest, so empty lines come up too. Each byte then comes
// from the first six pieces (four digits, two tabs) unless a draw of one in odd opens the whole
// table of fourteen, which holds those six as well. With odd 6, a byte is something else than a
// digit or tab in 1/6 * 8/14 of the cases, about one in ten.
QByteArray randomLine(std::mt19937 &rng, int longest, int odd)
{
    QByteArray line;
    const int length = int(rng() % unsigned(longest + 1));
    for (int i = 0; i < length; ++i)
        line += rng() % unsigned(odd) ? kPieces[rng() % 6] : kPieces[rng() % std::size(kPieces)];
    return line;
}

// Keeps a failure message on one line: tabs and CRs become the letters T and R, which kPieces does
// not contain, so in a random line they cannot be taken for text.
std::string shown(QByteArrayView line)
{
    return decode8Bit(line).replace(u'\t', u'T').replace(u'\r', u'R').toStdString();
}

// How far the text goes on past a line: not at all (the line ends the
// buffer), a little, and around the look-ahead of 32 and 48 characters.
constexpr int kTails[] = {0, 1, 15, 16, 17, 31, 32, 33, 47, 48, 49};

// Two empty results count as agreement. An ASSERT that fails here returns from this function
// alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to end the test as well.
void expectSame(const std::optional<SampleValues> &a, const std::optional<SampleValues> &b, const std::string &what)
{
    ASSERT_EQ(a.has_value(), b.has_value()) << what;
    // The assertion above has shown that both are empty or both filled, so testing a also covers
    // the dereferences of b below.
    if (!a)
        return;
    EXPECT_EQ(a->flags, b->flags) << what;
    EXPECT_EQ(a->heartRate, b->heartRate) << what;
    EXPECT_EQ(a->speed, b->speed) << what;
    EXPECT_EQ(a->cadence, b->cadence) << what;
}

TEST(ByteReaders, PlainSampleAgreesWithTheDecodedText)
{
    // The fixed seed repeats the same lines on each run of a build, so a failure can be brought
    // back; the message carries the line and its tail.
    std::mt19937 rng(31);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray line = randomLine(rng, 18, 6);
        for (const int tail : kTails) {
            // The tail is digits with no break before them, so a reader that goes past the line's
            // end shows it in the value: "12" with a tail of 1 would come out as 125.
            const QByteArray bytes = line + QByteArray(tail, '5');
            const QString text = decode8Bit(bytes);
            const char *b = bytes.constData();
            const char16_t *t = reinterpret_cast<const char16_t *>(text.constData());
            // One length serves both texts because each byte decodes to one UTF-16 unit, so b + n
            // and t + n mark the same end. A decoding that widened a byte into two units would
            // break every comparison here.
            const qsizetype n = line.size();
            const std::string what = shown(line) + " with " + std::to_string(tail) + " more";
            const auto plainBytes = fastlines::readPlainSamplePlain(b, b + n);
            ASSERT_NO_FATAL_FAILURE(expectSame(plainBytes, fastlines::readPlainSamplePlain(t, t + n), what));
            // The third pointer is the end of what may be read, here the line's end plus tail
            // characters. Bytes and text have the same room in characters, so the two vector forms
            // have to take or refuse a line alike, even where the room is short.
            const auto vectorBytes = fastlines::readPlainSample(b, b + n, b + bytes.size());
            ASSERT_NO_FATAL_FAILURE(
                expectSame(vectorBytes, fastlines::readPlainSample(t, t + n, t + text.size()), what));
            // The vector form leaves a line near the end to its caller; what it takes, the twin takes alike.
            if (vectorBytes) {
                ASSERT_NO_FATAL_FAILURE(expectSame(vectorBytes, plainBytes, what));
            } else if (tail >= 32) {
                // With 32 or more characters after the line, the end of the buffer no longer
                // explains a refusal, so the twin must have refused too. With a shorter tail, a
                // line that the twin takes and the vector form leaves passes unremarked.
                ASSERT_FALSE(plainBytes) << what;
            }
        }
    }
}

// This reader gets no allowance near the end of the buffer: the vector form must give the twin's
// answer at every tail, 0 included, where readPlainSample may leave the line to its caller.
TEST(ByteReaders, DeviceLineAgreesWithTheDecodedText)
{
    std::mt19937 rng(32);
    for (int round = 0; round < 20000; ++round) {
        // Lines of up to 40 bytes go beyond 32 characters. Odd 8 leaves about one byte in fourteen
        // outside digits and tabs, so about one in twenty of the 40-byte lines still consists of
        // nothing else.
        const QByteArray line = randomLine(rng, 40, 8);
        for (const int tail : kTails) {
            const QByteArray bytes = line + QByteArray(tail, '5');
            const QString text = decode8Bit(bytes);
            const char *b = bytes.constData();
            const char16_t *t = reinterpret_cast<const char16_t *>(text.constData());
            const qsizetype n = line.size();
            const std::string what = shown(line) + " with " + std::to_string(tail) + " more";
            fastlines::DeviceLine fromBytes, plainBytes, fromText, plainText;
            // The 4 is the last field wanted, counted from 0, so fields 0 to 4 are read. All four
            // results are held against this one, which makes the other pairs agree as well.
            const bool vb = fastlines::readDeviceLine(b, b + n, b + bytes.size(), 4, fromBytes);
            const bool pb = fastlines::readDeviceLinePlain(b, b + n, 4, plainBytes);
            const bool vt = fastlines::readDeviceLine(t, t + n, t + text.size(), 4, fromText);
            const bool pt = fastlines::readDeviceLinePlain(t, t + n, 4, plainText);
            ASSERT_EQ(vb, pb) << what;
            ASSERT_EQ(vb, vt) << what;
            ASSERT_EQ(vb, pt) << what;
            if (!vb)
                continue;
            for (const fastlines::DeviceLine *other : {&plainBytes, &fromText, &plainText}) {
                ASSERT_EQ(fromBytes.has, other->has) << what;
                for (int f = 0; f <= 4; ++f) {
                    // Bit f of has tells whether field f got a value; 0b01101 stands for fields 0,
                    // 2 and 3. Where the bit is clear, the entry in values is left out of the
                    // comparison, so the forms may leave different things there.
                    if ((fromBytes.has >> f) & 1) {
                        ASSERT_EQ(fromBytes.values[f], other->values[f]) << what << ", field " << f;
                    }
                }
            }
        }
    }
}

// What one way of taking runs wrote and counted over a whole text.
struct RunOutput
{
    // Where each call stopped, in order. This catches two forms that write the same cells but cut
    // the text into runs differently.
    std::vector<qsizetype> ends;
    std::int32_t points = 0;
    std::vector<std::int32_t> heartRates, altitudes;
    std::vector<std::uint16_t> sums;
    std::vector<std::int32_t> counts;
    // For dense runs these three keep their defaults, as runOver fills them for device runs alone,
    // and so they compare equal there.
    qsizetype altitudeCount = 0;
    bool hasLastAltitude = false;
    std::int32_t lastAltitude = 0;
};

// The arrays are compared whole, with the cells no run wrote. Those still hold the fill from
// runOver, so a stray write by one form shows up even beyond its last point.
void expectSameOutput(const RunOutput &a, const RunOutput &b, const std::string &what)
{
    ASSERT_EQ(a.ends, b.ends) << what;
    ASSERT_EQ(a.points, b.points) << what;
    ASSERT_EQ(a.heartRates, b.heartRates) << what;
    ASSERT_EQ(a.sums, b.sums) << what;
    ASSERT_EQ(a.counts, b.counts) << what;
    ASSERT_EQ(a.altitudes, b.altitudes) << what;
    ASSERT_EQ(a.altitudeCount, b.altitudeCount) << what;
    ASSERT_EQ(a.hasLastAltitude, b.hasLastAltitude) << what;
    ASSERT_EQ(a.lastAltitude, b.lastAltitude) << what;
}

// The test behind each if constexpr below: altitude members and the device functions are named
// just in branches compiled for the two device run types.
template <typename Run>
constexpr bool kDeviceRun = std::is_same_v<Run, fastlines::DeviceRun> || std::is_same_v<Run, fastlines::ByteDeviceRun>;

// Runs from every line a run may start at, as the builder does.
template <typename Run, typename Lines, typename Char, typename Take>
RunOutput runOver(const Lines &lines, Run run, const Char *text, Take take, int curves)
{
    RunOutput out;
    // Points are counted from 1, so with one point for each line the highest number equals the
    // number of lines and the arrays need one cell more: three lines, cells 0 to 3.
    const std::size_t n = std::size_t(lines.size()) + 1;
    out.heartRates.assign(n, -1);
    out.altitudes.assign(n, -1);
    out.sums.assign(std::size_t(curves) * n, 9);
    // run is a copy of the caller's setup, so the pointers set here and the counts gathered below
    // do not reach the next form that starts from the same setup. The arrays must keep their size
    // from here on, since run holds raw pointers into them.
    run.table = lines.narrowTable();
    run.text = text;
    run.readable = text + lines.text().size();
    run.lineCount = lines.size();
    run.hrPoints = out.heartRates.data();
    // The curves lie one after another in a single array: with n = 4, curve 2 starts at cell 8.
    for (int k = 0; k < curves; ++k)
        run.sums[k] = out.sums.data() + std::size_t(k) * n;
    if constexpr (kDeviceRun<Run>)
        run.altitudes = out.altitudes.data();
    std::int32_t point = 1;
    for (qsizetype c = 0; c < lines.size(); ++c) {
        c = take(run, c, point);
        out.ends.push_back(c);
    }
    // Read after the last run, because run is handed to take by reference and carries its counts
    // and last altitude from one call to the next.
    out.points = point;
    out.counts.assign(std::begin(run.counts), std::end(run.counts));
    if constexpr (kDeviceRun<Run>) {
        out.altitudeCount = run.altitudeCount;
        out.hasLastAltitude = run.hasLastAltitude;
        out.lastAltitude = run.lastAltitude;
    }
    return out;
}

const char *const kBreaks[] = {"\r\n", "\n", "\r"};

// Pairs with plainRuns: both go through runOver with the same start, fills and buffer, so a
// difference between their outputs comes from the take function. The lambda takes the run and the
// point by reference; by value, counts and point numbers would be lost between calls.
template <typename Run, typename Lines, typename Char>
RunOutput vectorRuns(const Lines &lines, const Run &setup, const Char *text, int curves)
{
    return runOver(lines, setup, text, [](auto &r, qsizetype c, std::int32_t &p) {
        if constexpr (kDeviceRun<Run>)
            return fastlines::takeDeviceRun(r, c, p);
        else
            return fastlines::takeDenseRun(r, c, p);
    }, curves);
}

template <typename Run, typename Lines, typename Char>
RunOutput plainRuns(const Lines &lines, const Run &setup, const Char *text, int curves)
{
    return runOver(lines, setup, text, [](auto &r, qsizetype c, std::int32_t &p) {
        if constexpr (kDeviceRun<Run>)
            return fastlines::takeDeviceRunPlain(r, c, p);
        else
            return fastlines::takeDenseRunPlain(r, c, p);
    }, curves);
}

// The forms agree over the text: the vector forms over the bytes and over
// the decoded text, which stop alike near the end of the buffer, and the
// plain twins over both. With a long last line that no run takes, the
// vector forms stop nowhere early and agree with the twins too.
template <typename ByteRun, typename TextRun>
void expectSameRuns(const QByteArray &bytes, const ByteRun &byteSetup, const TextRun &textSetup, int curves,
                    const std::string &what)
{
    for (const bool padded : {false, true}) {
        // The padding line has 60 characters, more than the largest look-ahead of 48, and it is
        // not made of digits and tabs.
        const QByteArray all = padded ? bytes + "\n" + QByteArray(60, 'x') : bytes;
        const ByteLines byteLines(all);
        const TextLines textLines(decode8Bit(all));
        // Output arrays are sized by the number of lines, so the two cutters must agree on it
        // before comparing cells means anything.
        ASSERT_EQ(byteLines.size(), textLines.size()) << what;
        const char *b = byteLines.text().data();
        const char16_t *t = reinterpret_cast<const char16_t *>(textLines.text().constData());
        const RunOutput fromBytes = vectorRuns(byteLines, byteSetup, b, curves);
        const RunOutput plainBytes = plainRuns(byteLines, byteSetup, b, curves);
        ASSERT_NO_FATAL_FAILURE(expectSameOutput(fromBytes, vectorRuns(textLines, textSetup, t, curves),
                                                 what + ", bytes against the decoded text"));
        ASSERT_NO_FATAL_FAILURE(expectSameOutput(plainBytes, plainRuns(textLines, textSetup, t, curves),
                                                 what + ", plain twins over bytes and text"));
        if (padded) {
            ASSERT_NO_FATAL_FAILURE(expectSameOutput(fromBytes, plainBytes, what + ", bytes against their plain twin"));
        }
    }
}

// The limits are drawn in a fixed order, the braces in limits fixing the two draws from left to
// right, so two generators in the same state give a byte run and a text run equal limits although
// their types differ.
template <typename Run>
void setDenseLimits(Run &run, std::mt19937 &rng)
{
    // The first bound falls in -20 to 279 and the second in 0 to 899, independently, so reversed
    // pairs such as 250 and 40 occur and must be treated alike by all forms.
    const auto limits = [&] { return fastlines::Between{int(rng() % 300) - 20, int(rng() % 900)}; };
    for (auto &z : run.zones)
        z = limits();
    run.cadenceBelow = limits(), run.cadenceAbove = limits();
    run.speedBelow = limits(), run.speedAbove = limits();
    // -1 and 65536 lie just outside the 16-bit range, so curves 0 and 2 have limits around every
    // value from 0 to 65535 while curve 1 gets random ones.
    run.drawn[0] = {-1, 65536}, run.drawn[1] = limits(), run.drawn[2] = {-1, 65536};
}

TEST(ByteRuns, DenseRunAgreesWithTheDecodedText)
{
    std::mt19937 rng(33);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int count = int(rng() % 300);
        const char *lineBreak = kBreaks[rng() % 3];
        for (int i = 0; i < count; ++i) {
            QByteArray line;
            if (rng() % 30 == 0) {
                line = randomLine(rng, 14, 3);
            } else {
                // The second and third numbers are each left out in one line of ten,
                // independently. When the second alone is missing, the third moves up into its
                // field.
                line = QByteArray::number(rng() % (rng() % 50 ? 260 : 10000));
                if (rng() % 10)
                    line += '\t' + QByteArray::number(rng() % 900);
                if (rng() % 10)
                    line += '\t' + QByteArray::number(rng() % 200);
            }
            bytes += line;
            // Mostly one kind of break, now and then another; the last line
            // ends the buffer with or without one.
            if (i + 1 < count || rng() % 2)
                bytes += rng() % 20 ? lineBreak : kBreaks[rng() % 3];
        }
        // A separate generator seeded with the round number; seeding it again before the second
        // setup rewinds it, so both setups receive the same draws.
        std::mt19937 limits(round);
        fastlines::ByteDenseRun byteSetup;
        fastlines::DenseRun textSetup;
        setDenseLimits(byteSetup, limits);
        limits.seed(round);
        setDenseLimits(textSetup, limits);
        ASSERT_NO_FATAL_FAILURE(expectSameRuns(bytes, byteSetup, textSetup, 3, "round " + std::to_string(round)));
    }
}

// The zones overlap: 100 to 125, 110 to 135, 120 to 145, so 122 lies in all three. The speed
// limits meet at 250, and the 250 and 251 in the second field of the lines used below fall on that
// bound and just past it.
template <typename Run>
void setDeviceLimits(Run &run, const int (&columns)[kChannelCount], int lastField)
{
    for (int ch = 0; ch < kChannelCount; ++ch) {
        run.column[ch] = columns[ch];
        run.drawn[ch] = {-1, 65536};
    }
    run.lastField = lastField;
    for (int z = 0; z < 3; ++z)
        run.zones[z] = {100 + 10 * z, 125 + 10 * z};
    run.cadenceBelow = {-1, 80}, run.cadenceAbove = {86, 65536};
    run.speedBelow = {-1, 250}, run.speedAbove = {250, 65536};
}

struct ByteCase
{
    // Becomes part of the gtest name, so it has to be unique in the list and made of letters and
    // digits.
    const char *name;
    const char *line;
};

class ByteDeviceRunTest : public testing::TestWithParam<ByteCase>
{
};

// A tricky line among usual ones, at the very end of the buffer, and with
// the usual lines padded so that it starts at every distance from the end
// around the look-ahead, with each break kind.
TEST_P(ByteDeviceRunTest, AgreesWithTheDecodedTextAroundTheLine)
{
    const QByteArray line(GetParam().line);
    const QByteArray usual = "120\t250\t87\t512\t230\t50";
    const QByteArray noAltitude = "121\t251\t88\t\t231\t51";
    // Five channels in columns 0 to 4, while the last field is 5: the sixth number of the usual
    // line is read past without belonging to a channel.
    const int columns[kChannelCount] = {0, 1, 2, 3, 4};
    fastlines::ByteDeviceRun byteSetup;
    fastlines::DeviceRun textSetup;
    setDeviceLimits(byteSetup, columns, 5);
    setDeviceLimits(textSetup, columns, 5);
    for (const char *lineBreak : kBreaks) {
        const QByteArray b(lineBreak);
        const struct
        {
            QByteArray bytes;
            const char *shown;
        } texts[] = {
            {usual + b + line + b + usual + b + noAltitude + b + line + b + usual, "among usual lines"},
            {noAltitude + b + usual + b + line, "at the end of the buffer"},
            {noAltitude + b + usual + b + line + b, "before the last break"},
            {line, "alone"},
        };
        for (const auto &t : texts) {
            ASSERT_NO_FATAL_FAILURE(expectSameRuns(t.bytes, byteSetup, textSetup, kChannelCount,
                                                   std::string(GetParam().name) + ", " + t.shown));
        }
        // The sevens form a line of their own after the break, so the tricky line ends from one
        // break to one break plus 50 characters before the end, passing both 32 and 48.
        for (int pad = 0; pad <= 50; ++pad) {
            const QByteArray bytes = usual + b + line + b + QByteArray(pad, '7');
            ASSERT_NO_FATAL_FAILURE(expectSameRuns(bytes, byteSetup, textSetup, kChannelCount,
                                                   std::string(GetParam().name) + ", " + std::to_string(pad)
                                                       + " after it"));
        }
    }
}

// "\xFF" stands in a literal of its own because a hex escape swallows all hex digits that follow,
// here the 130. 0xB9 and 0x8D are '9' and CR with the top bit set, so a reader that dropped that
// bit would mistake them. The last two lines have 32 and 33 characters: six fields of four digits,
// six tabs, then two or three digits more.
INSTANTIATE_TEST_SUITE_P(
    Lines, ByteDeviceRunTest,
    testing::Values(ByteCase{"Usual", "130\t300\t90\t600\t250\t49"}, ByteCase{"Blank", ""},
                    ByteCase{"Space", "130 \t300\t90\t600\t250\t49"},
                    ByteCase{"Euro", "130\t300\t9\x80\t600\t250\t49"},
                    ByteCase{"SuperscriptOne", "130\t300\t90\t600\t\xB9\t49"},
                    ByteCase{"ControlByte", "\x8D"},
                    ByteCase{"HighByteFirst", "\xFF" "130\t300"},
                    ByteCase{"CarriageReturnInside", "130\t300\r90\t600\t250\t49"},
                    ByteCase{"FiveDigits", "130\t300\t90\t12345\t250\t49"},
                    ByteCase{"NineDigits", "130\t300\t90\t600\t123456789\t49"},
                    ByteCase{"TenDigits", "1234567890\t300\t90\t600\t250\t49"},
                    ByteCase{"EmptyAltitude", "130\t300\t90\t\t250\t49"},
                    ByteCase{"HeartRateOnly", "130"},
                    ByteCase{"ThirtyTwoCharacters", "1300\t3000\t9000\t6000\t2500\t4900\t12"},
                    ByteCase{"ThirtyThreeCharacters", "1300\t3000\t9000\t6000\t2500\t4900\t123"}),
    [](const testing::TestParamInfo<ByteCase> &info) { return std::string(info.param.name); });

// Random device texts with every set of channels.
TEST(ByteRuns, DeviceRunAgreesWithTheDecodedText)
{
    std::mt19937 rng(34);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        const int count = int(rng() % 200);
        const char *lineBreak = kBreaks[rng() % 3];
        for (int i = 0; i < count; ++i) {
            QByteArray line = QByteArray::number(rng() % 200);
            // Seven lines in eight have six fields, the others one to eight, so lines come both
            // shorter and longer than the fields asked for.
            const int fields = rng() % 8 ? 6 : 1 + int(rng() % 8);
            for (int f = 1; f < fields; ++f)
                line += '\t' + (rng() % 30 ? QByteArray::number(rng() % (rng() % 20 ? 700 : 100000)) : QByteArray());
            bytes += rng() % 40 ? line : randomLine(rng, 30, 4);
            if (i + 1 < count || rng() % 2)
                bytes += lineBreak;
        }
        int columns[kChannelCount];
        int nextColumn = 0;
        // Channel 0 gets column 0; each other channel is there in three cases of four and takes
        // the next free column, otherwise -1. With channels 0, 1 and 3 this gives 0, 1, -1, 2, -1.
        for (int ch = 0; ch < kChannelCount; ++ch)
            columns[ch] = ch == 0 || rng() % 4 != 0 ? nextColumn++ : -1;
        // Either the last channel's column or one more, so that half the rounds ask for a field no
        // channel uses, unless the cap on the columns cuts it off.
        const int last = std::min(nextColumn - 1 + int(rng() % 2), SampleLayout::kMaxColumns - 1);
        fastlines::ByteDeviceRun byteSetup;
        fastlines::DeviceRun textSetup;
        setDeviceLimits(byteSetup, columns, last);
        setDeviceLimits(textSetup, columns, last);
        ASSERT_NO_FATAL_FAILURE(
            expectSameRuns(bytes, byteSetup, textSetup, kChannelCount, "round " + std::to_string(round)));
    }
}

} // namespace
} // namespace zorvan
