#include "analysis/selectioncache.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <random>

namespace zorvan {
namespace {

constexpr double kMinute = 1.0 / 1440.0;

// An editor's document as lines (blocks): the text joined with line feeds, one
// empty line for an empty text.
struct Document
{
    QStringList lines{QString()};
    QString text() const { return lines.join(u'\n'); }
    void setText(const QString &text) { lines = text.split(u'\n'); }
};

// The line terms of a change of `count` characters at `position` replaced by
// `added`, worked out from the edited text as the main window does from
// QTextDocument::contentsChange.
struct LineChange
{
    qsizetype first, oldCount, newCount;
};
LineChange replaceText(Document &doc, qsizetype position, qsizetype count, const QString &added)
{
    const qsizetype before = doc.lines.size();
    QString text = doc.text();
    text.replace(position, count, added);
    doc.setText(text);
    const qsizetype first = QStringView(text).left(position).count(u'\n');
    const qsizetype last = QStringView(text).left(position + added.size()).count(u'\n');
    const qsizetype newCount = last - first + 1;
    return {first, newCount - (doc.lines.size() - before), newCount};
}

// Sends a change to the cache and checks the line reader's use: only lines
// of the new text, in increasing order, each once, and no more than the
// changed lines and those shifted into the range.
void notify(SelectionCache &cache, const Document &doc, const LineChange &change, std::uint64_t revision)
{
    qsizetype calls = 0;
    qsizetype previous = -1;
    cache.linesChanged(
        change.first, change.oldCount, change.newCount,
        [&](std::int64_t i) {
            EXPECT_GT(i, previous);
            EXPECT_LT(i, doc.lines.size());
            previous = i;
            ++calls;
            return i >= 0 && i < doc.lines.size() ? QStringView(doc.lines.at(i)) : QStringView();
        },
        revision);
    EXPECT_LE(calls, change.newCount + std::abs(change.newCount - change.oldCount));
}

QString randomLine(std::mt19937 &rng)
{
    switch (rng() % 10) {
    case 0:
        return QString();
    case 1:
        return QString::number(int(rng() % 300)); // heart rate only
    case 2: {
        static const char16_t *pieces[] = {u"\t", u"1", u"9", u"0", u"-", u" ", u"x", u"+"};
        QString junk;
        for (int p = int(rng() % 7); p > 0; --p)
            junk += QStringView(pieces[rng() % std::size(pieces)]);
        return junk;
    }
    default:
        return QString::number(int(rng() % 260)) + u'\t' + QString::number(int(rng() % 900)) + u'\t' +
               QString::number(int(rng() % 200));
    }
}

FilterLimits randomLimits(std::mt19937 &rng)
{
    FilterLimits f;
    if (rng() % 3 == 0)
        return f;
    f.heartRateLow = int(rng() % 150);
    f.heartRateHigh = f.heartRateLow + int(rng() % 150);
    f.speedLow = int(rng() % 30);
    f.speedHigh = f.speedLow + int(rng() % 60);
    f.cadenceLow = int(rng() % 100);
    f.cadenceHigh = int(rng() % 200); // may lie below the low limit
    return f;
}

// One random edit of the document, told to the cache in line terms.
LineChange randomEdit(std::mt19937 &rng, Document &doc)
{
    const qsizetype lineCount = doc.lines.size();
    switch (rng() % 8) {
    case 0: { // replace a run of lines, possibly a long one
        const qsizetype first = qsizetype(rng() % (lineCount + 1));
        const qsizetype old =
            std::min<qsizetype>(lineCount - first, rng() % 4 == 0 ? rng() % 1500 : rng() % 4);
        const qsizetype fresh = rng() % 4 == 0 ? rng() % 1500 : rng() % 4;
        QStringList added;
        for (qsizetype k = 0; k < fresh; ++k)
            added << randomLine(rng);
        if (first == lineCount && old == 0 && fresh > 0) {
            doc.lines += added; // lines appended after the last one
        } else {
            doc.lines.remove(first, old);
            for (qsizetype k = 0; k < fresh; ++k)
                doc.lines.insert(first + k, added[k]);
            if (doc.lines.isEmpty())
                doc.lines << QString();
        }
        return {first, old, fresh};
    }
    case 1: // the whole text goes
        return replaceText(doc, 0, doc.text().size(), rng() % 2 ? QString() : randomLine(rng));
    default: { // characters typed, deleted or pasted anywhere, line breaks included
        const QString text = doc.text();
        const qsizetype position = qsizetype(rng() % (text.size() + 1));
        const qsizetype removed =
            std::min<qsizetype>(text.size() - position, rng() % 3 ? rng() % 3 : rng() % 40);
        static const char16_t *typed[] = {u"1", u"9", u"\t", u"\n", u"x", u" ", u"\n150\t300\t90\n", u"0"};
        QString added;
        for (int p = int(rng() % 3); p > 0; --p)
            added += QStringView(typed[rng() % std::size(typed)]);
        return replaceText(doc, position, removed, added);
    }
    }
}

void expectSame(const SelectionValues &a, const SelectionValues &b, const char *what)
{
    if (!(std::isnan(a.duration) && std::isnan(b.duration))) {
        EXPECT_EQ(a.duration, b.duration) << what;
    }
    EXPECT_EQ(a.heartRate, b.heartRate) << what;
    EXPECT_EQ(a.speed, b.speed) << what;
    EXPECT_EQ(a.cadence, b.cadence) << what;
    EXPECT_EQ(a.altitude, b.altitude) << what;
    EXPECT_EQ(a.power, b.power) << what;
}

// Compares the cache with a full read of the text for random visible ranges.
void checkAgainstFullRead(std::mt19937 &rng, SelectionCache &cache, const Document &doc, SelectionInput in,
                          const char *what)
{
    const TextLines lines(doc.text());
    const double span = double(std::max(in.ScanEndLine - in.SampleStartLine, 1)) * in.Interval / 86400.0;
    for (int q = 0; q < 3; ++q) {
        in.limits = rng() % 4 == 0 ? randomLimits(rng) : in.limits;
        in.ClockOffset = rng() % 2 ? 0.0 : 0.4375;
        // Bounds on exact sample times as well as between them, outside and reversed.
        const auto bound = [&] {
            if (rng() % 3 == 0)
                return double(std::int64_t(rng() % 4000) - 2) * in.Interval / 86400.0;
            return (double(rng() % 10000) / 8000.0 - 0.1) * span;
        };
        in.bottomMin = bound() + in.ClockOffset;
        in.bottomMax = (rng() % 4 == 0 ? in.bottomMin + span * 2 : bound() + in.ClockOffset);
        expectSame(cache.average(in.Interval, in.ClockOffset, in.bottomMin, in.bottomMax, in.limits),
                   averageSelection(lines, in), what);
    }
}

TEST(SelectionCache, RandomEditsMatchAFullReadOfTheEditedText)
{
    std::mt19937 rng(515);
    const int sizes[] = {0, 12, 300, 2600, 40, 1800};
    for (int round = 0; round < 20; ++round) {
        Document doc;
        doc.lines = QStringList{u"[Params]"_qs, u"Interval=5"_qs, u"[Note]"_qs, u"x"_qs, u"[HRData]"_qs};
        for (int k = sizes[round % std::size(sizes)]; k > 0; --k)
            doc.lines << randomLine(rng);
        if (rng() % 3 == 0)
            doc.lines << QString(); // a final line break
        SelectionInput in;
        in.Interval = std::int32_t(1 + rng() % 15);
        in.SampleStartLine = round % 4 == 3 ? std::int32_t(rng() % 12) - 3 : 5;
        // The range may end before or after the text's last line.
        in.ScanEndLine = std::int32_t(TextLines(doc.text()).size()) - 1 + std::int32_t(rng() % 9) - 5;
        in.limits = randomLimits(rng);
        SelectionCache cache;
        std::uint64_t revision = 1;
        cache.reset(TextLines(doc.text()), in.SampleStartLine, in.ScanEndLine, revision);
        checkAgainstFullRead(rng, cache, doc, in, "after reset");
        for (int edit = 0; edit < 50; ++edit) {
            const LineChange change = randomEdit(rng, doc);
            notify(cache, doc, change, ++revision);
            // Several edits may come before the next refresh.
            if (rng() % 3 == 0)
                continue;
            checkAgainstFullRead(rng, cache, doc, in, "after edits");
            ASSERT_FALSE(HasFailure()) << "round " << round << " edit " << edit;
        }
        EXPECT_TRUE(cache.matches(revision, in.SampleStartLine, in.ScanEndLine));
    }
}

// Sample k (from 0) holds heart rate 100 + k % 50 and lies (k + 1) × 5 s after the start.
Document steadyWorkout(int samples)
{
    Document doc;
    doc.lines = QStringList{u"[Params]"_qs, u"Interval=5"_qs, u"[HRData]"_qs};
    for (int k = 0; k < samples; ++k)
        doc.lines << QString::number(100 + k % 50);
    return doc;
}

double meanHeartRate(int first, int last, int shift)
{
    double sum = 0;
    for (int k = first; k <= last; ++k)
        sum += 100 + (k - shift) % 50;
    return sum / (last - first + 1);
}

TEST(SelectionCache, SamplesOnTheTimeBoundsCountAsLinesShift)
{
    Document doc = steadyWorkout(400);
    SelectionCache cache;
    cache.reset(TextLines(doc.text()), 3, 402);
    const auto shown = [&] { return cache.average(5, 0.25, 0.25 + 10 * kMinute, 0.25 + 20 * kMinute, {}); };
    // Samples 119 .. 239 (10:00 to 20:00), those at exactly 10 and 20 minutes included.
    EXPECT_DOUBLE_EQ(shown().heartRate.value_or(-1), meanHeartRate(119, 239, 0));
    EXPECT_NEAR(shown().duration, 10 * kMinute, 1e-12);

    // A line inserted above the samples moves every sample one line down.
    doc.lines.insert(1, u"Date=20250101"_qs);
    notify(cache, doc, {1, 0, 1}, 1);
    EXPECT_DOUBLE_EQ(shown().heartRate.value_or(-1), meanHeartRate(119, 239, 1));

    // Removing three lines above pulls sample lines up, past the range's start.
    doc.lines.remove(0, 3);
    notify(cache, doc, {0, 3, 0}, 2);
    EXPECT_DOUBLE_EQ(shown().heartRate.value_or(-1), meanHeartRate(119, 239, -2));

    // A sample typed over counts with its new value.
    const qsizetype line = 3 + 150;
    doc.lines[line] = u"250"_qs; // over the default upper limit: left out
    notify(cache, doc, {line, 1, 1}, 3);
    double sum = 0;
    for (int k = 119; k <= 239; ++k)
        sum += k == 150 ? 0 : 100 + (k + 2) % 50;
    EXPECT_DOUBLE_EQ(shown().heartRate.value_or(-1), sum / 120);
}

TEST(SelectionCache, LinesPastTheTextReadEmptyUntilTyped)
{
    Document doc = steadyWorkout(3); // lines 3 .. 5
    SelectionCache cache;
    cache.reset(TextLines(doc.text()), 3, 3 + 2000);
    const auto all = [&] { return cache.average(1, 0, -1, 1, {}); };
    EXPECT_DOUBLE_EQ(all().heartRate.value_or(-1), 101.0);
    // Lines typed after the last one come into the range.
    doc.lines << u"150"_qs << u"154"_qs;
    notify(cache, doc, {6, 0, 2}, 1);
    EXPECT_DOUBLE_EQ(all().heartRate.value_or(-1), (100 + 101 + 102 + 150 + 154) / 5.0);
    // An emptied text leaves nothing; typing the lines again brings them back.
    Document empty;
    notify(cache, empty, {0, doc.lines.size(), 1}, 2);
    EXPECT_FALSE(all().heartRate);
    EXPECT_EQ(cache.lineCount(), 1);
    notify(cache, doc, {0, 1, doc.lines.size()}, 3);
    EXPECT_DOUBLE_EQ(all().heartRate.value_or(-1), (100 + 101 + 102 + 150 + 154) / 5.0);
}

TEST(SelectionCache, LimitsChangesMatchAFullRead)
{
    Document doc;
    doc.lines << u"[HRData]"_qs;
    for (int k = 0; k < 3000; ++k) // several chunks
        doc.lines << QString::number(60 + k % 190) + u'\t' + QString::number(k % 900) + u'\t' +
                         QString::number(k % 210);
    doc.lines[1234] = u"2000000000\t2147483647\t-2000000000"_qs;
    const TextLines lines(doc.text());
    SelectionInput in;
    in.SampleStartLine = 1;
    in.ScanEndLine = 3000;
    in.Interval = 2;
    in.bottomMin = 3 * kMinute;
    in.bottomMax = 90 * kMinute;
    SelectionCache cache;
    cache.reset(lines, 1, 3000);
    const auto check = [&](const char *what) {
        expectSame(cache.average(2, 0, in.bottomMin, in.bottomMax, in.limits), averageSelection(lines, in),
                   what);
    };
    struct Case
    {
        const char *name;
        FilterLimits limits;
    };
    const Case cases[] = {
        {"Defaults", {}},
        {"Narrow", {100, 120, 10, 11, 50, 51}},
        {"Empty", {120, 100, 30, 30, 90, 10}},
        {"Widest", {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX}},
        {"Negative", {-2000000001, 0, -5, 0, -2000000000, -1999999999}},
    };
    for (const Case &c : cases) {
        in.limits = c.limits;
        check(c.name);
    }
    // Limits changed while edited lines wait for the next refresh.
    doc.lines[10] = u"119\t105\t50"_qs;
    notify(cache, doc, {10, 1, 1}, 1);
    in.limits = cases[1].limits;
    const TextLines edited(doc.text());
    expectSame(cache.average(2, 0, in.bottomMin, in.bottomMax, in.limits), averageSelection(edited, in),
               "edited");
}

TEST(SelectionCache, RangesThatHoldNoSample)
{
    const Document doc = steadyWorkout(10);
    const TextLines lines(doc.text());
    struct Case
    {
        const char *name;
        std::int32_t start, end, interval;
        double from, to;
    };
    const Case cases[] = {
        {"StartAfterEnd", 9, 5, 5, -1, 1},
        {"NoInterval", 3, 12, 0, -1, 1},
        {"NegativeInterval", 3, 12, -5, -1, 1},
        {"NaNBound", 3, 12, 5, std::nan(""), 1},
        {"Reversed", 3, 12, 5, 1, 0},
        {"BeforeTheText", -50, -10, 5, -1, 1},
        {"StartsBeforeTheText", -4, 12, 1, -1, 1},
        {"Infinite", 3, 12, 5, -INFINITY, INFINITY},
    };
    for (const Case &c : cases) {
        SelectionCache cache;
        cache.reset(lines, c.start, c.end);
        SelectionInput in;
        in.SampleStartLine = c.start;
        in.ScanEndLine = c.end;
        in.Interval = c.interval;
        in.bottomMin = c.from;
        in.bottomMax = c.to;
        expectSame(cache.average(c.interval, 0, c.from, c.to, {}), averageSelection(lines, in), c.name);
    }
    SelectionCache untouched;
    EXPECT_FALSE(untouched.average(5, 0, -1, 1, {}).heartRate);
    // Nonsense line terms neither crash nor bring lines in.
    untouched.linesChanged(
        -3, -1, -2, [](std::int64_t) { return QString(); }, 1);
    EXPECT_FALSE(untouched.average(5, 0, -1, 1, {}).heartRate);
}

TEST(SelectionCache, DeviceAndBeatToBeatLayoutsMatchAFullRead)
{
    // Six columns in US units, and beat-to-beat intervals after a start delay.
    SampleLayout sixColumns;
    sixColumns.kind = RecordingKind::Device;
    sixColumns.fields = {0, 1, 2, 3, 4};
    sixColumns.usUnits = true;
    sixColumns.scales = {1.0, 0.1 * kKmPerMile, 1.0, kMetresPerFoot, 1.0};
    sixColumns.intervalSeconds = 1;
    SampleLayout beats = sixColumns;
    beats.fields = {0, SampleLayout::kAbsent, SampleLayout::kAbsent, SampleLayout::kAbsent, SampleLayout::kAbsent};
    beats.beatToBeat = true;
    beats.startDelayMs = 700;
    std::mt19937 rng(41);
    for (const SampleLayout &layout : {sixColumns, beats}) {
        Document doc;
        QStringList lines{u"[HRData]"_qs};
        // Beats over several chunks of the cache, so that the search for a bound's beat crosses them.
        const int count = layout.beatToBeat ? 3000 : 400;
        const int seconds = layout.beatToBeat ? 2300 : 400;
        for (int k = 0; k < count; ++k) {
            lines << (layout.beatToBeat ? QString::number(300 + int(rng() % 900))
                                        : randomLine(rng) + u"\t"_qs + QString::number(int(rng() % 2000)) + u"\t"_qs
                                              + QString::number(int(rng() % 400)));
        }
        doc.lines = lines;
        SelectionCache cache;
        const std::int32_t end = std::int32_t(doc.lines.size()) - 1;
        cache.reset(TextLines(doc.text()), 1, end, 0, layout);
        for (std::uint64_t revision = 1; revision < 40; ++revision) {
            notify(cache, doc, randomEdit(rng, doc), revision);
            const TextLines text(doc.text());
            SelectionInput in;
            in.SampleStartLine = 1;
            in.ScanEndLine = end;
            in.Interval = 1;
            in.layout = layout;
            in.limits = randomLimits(rng);
            in.bottomMin = double(std::int64_t(rng() % std::uint32_t(seconds)) - 20) / 86400.0;
            in.bottomMax = in.bottomMin + double(rng() % std::uint32_t(seconds)) / 86400.0;
            expectSame(cache.average(in.Interval, 0, in.bottomMin, in.bottomMax, in.limits),
                       averageSelection(text, in), layout.beatToBeat ? "beats" : "six columns");
            if (layout.beatToBeat) {
                // Bounds on the beats' own times.
                std::vector<std::int64_t> times;
                std::int64_t t = layout.startDelayMs;
                for (std::int32_t i = 1; i <= end; ++i) {
                    bool ok = false;
                    const int ms = text.line(i).toString().toInt(&ok);
                    if (ok && ms > 0)
                        times.push_back(t += ms);
                }
                if (times.size() < 2)
                    continue;
                in.bottomMin = double(times[rng() % times.size()]) / 86400000.0;
                in.bottomMax = double(times[rng() % times.size()]) / 86400000.0;
                expectSame(cache.average(in.Interval, 0, in.bottomMin, in.bottomMax, in.limits),
                           averageSelection(text, in), "beats, bounds on beats");
            }
        }
    }
}

TEST(SelectionCache, KeyedByRevisionAndRange)
{
    Document doc = steadyWorkout(5);
    SelectionCache cache;
    cache.reset(TextLines(doc.text()), 3, 7, 41);
    EXPECT_TRUE(cache.matches(41, 3, 7));
    doc.lines[4] = u"90"_qs;
    notify(cache, doc, {4, 1, 1}, 42);
    EXPECT_FALSE(cache.matches(41, 3, 7));
    EXPECT_TRUE(cache.matches(42, 3, 7));
    EXPECT_FALSE(cache.matches(42, 3, 8));
    EXPECT_FALSE(cache.matches(42, 2, 7));
}

} // namespace
} // namespace zorvan
