// Odd and broken files: every core runs to its end without a crash and gives
// results that stay inside their own bounds.
#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/selectioncache.h"
#include "analysis/splits.h"
#include "base/textcodec.h"
#include "formats/hrm/header.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <random>

namespace zorvan {
namespace {

void runAllCores(const QByteArray &bytes)
{
    const TextLines lines(decode8Bit(bytes));
    const RecordingHeader header = readHeader(bytes);
    CurveSettings s;
    s.Interval = header.Interval;
    s.ClockOffset = clockOffsetOf(header.StartTime);
    const CurveResult r = BuildCurves(lines, s);
    ASSERT_GE(r.PointCount, 0);
    ASSERT_LE(r.heartRate.size(), r.PointCount);
    ASSERT_EQ(std::int64_t(r.HrPoints.size()), std::int64_t(r.PointCount) + 1);
    const SplitResult splits = ReadSplits(lines);
    for (const SplitRow &row : splits.rows)
        ASSERT_EQ(row.timeText.count(u':'), 2);
    SelectionInput in;
    in.SampleStartLine = r.SampleStartLine.value_or(0);
    in.ScanEndLine = r.ScanEndLine;
    in.Interval = header.Interval;
    in.bottomMin = -1;
    in.bottomMax = 2;
    const SelectionValues plain = averageSelection(lines, in);
    SelectionCache cache;
    cache.reset(lines, in.SampleStartLine, in.ScanEndLine);
    const SelectionValues table = cache.average(in.Interval, 0, in.bottomMin, in.bottomMax, in.limits);
    ASSERT_EQ(plain.heartRate, table.heartRate);
    ASSERT_EQ(plain.speed, table.speed);
    ASSERT_EQ(plain.cadence, table.cadence);
}

TEST(BadInput, FixtureFiles)
{
    const QDir dir(QStringLiteral(ZORVAN_TEST_DATA));
    const QStringList files = dir.entryList({QStringLiteral("*.hrm")}, QDir::Files);
    ASSERT_GE(files.size(), 3);
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        SCOPED_TRACE(name.toStdString());
        runAllCores(f.readAll());
    }
}

TEST(BadInput, OddValuesReadAsTheRulesSay)
{
    QFile f(QStringLiteral(ZORVAN_TEST_DATA "/odd-values.hrm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const RecordingHeader h = readHeader(bytes);
    EXPECT_EQ(h.Interval, -5);
    EXPECT_EQ(h.Upper1, 0); // 30 digits do not convert
    const TextLines lines(decode8Bit(bytes));
    CurveSettings s;
    s.Interval = h.Interval;
    const CurveResult r = BuildCurves(lines, s);
    EXPECT_EQ(r.Note, QString()); // "[Note]" on the last line: an empty note
    // Two samples and the "[Note]" line itself, read as a sample without values.
    EXPECT_EQ(r.PointCount, 3);
    EXPECT_EQ(r.HrPoints, (PointHeartRates{0, 0, 0, 0}));
    // A distance of 30 digits is a (very large) real number, and shows in full.
    const SplitResult splits = ReadSplits(lines, QLocale::c());
    ASSERT_EQ(splits.rows.size(), 1u);
    EXPECT_TRUE(splits.rows[0].distanceComplete);
    EXPECT_EQ(splits.rows[0].lapKmText, u"12345678901234600000000000000.0");
}

TEST(BadInput, RandomBytesAndHugeLines)
{
    std::mt19937 rng(5);
    const QByteArray tokens[] = {"[HRData]\r\n", "[Note]\n", "[IntTimes]\r", "[IntNotes]\n", "\t", "\r\n", "0:01:00",
                                 "999999999999999999999999999999", "-", "7", "\0", "Interval=0\n", "[Params]\n"};
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int parts = int(rng() % 40);
        for (int i = 0; i < parts; ++i) {
            if (rng() % 4 == 0)
                bytes.append(char(rng() % 256));
            else
                bytes.append(tokens[rng() % std::size(tokens)]);
        }
        runAllCores(bytes);
    }
    QByteArray huge = "[Params]\nInterval=5\n[HRData]\n";
    huge.append(QByteArray(1 << 20, '9'));
    huge.append("\n");
    huge.append(QByteArray(1 << 20, '\t'));
    runAllCores(huge);
}

} // namespace
} // namespace zorvan
