#pragma once

#include "base/textlines.h"

#include <QStringList>

namespace zorvan::testing_support {

// A small HRM text: a [Params] header with the given interval, a note, then
// "[HRData]" and the sample lines, joined by CR LF with no final break.
inline TextLines hrmText(const QStringList &samples, int interval = 5, const QString &note = u"Test"_qs)
{
    QStringList lines{u"[Params]"_qs, u"Interval="_qs + QString::number(interval), u"[Note]"_qs, note,
                      u"[HRData]"_qs};
    lines += samples;
    return TextLines(lines.join(u"\r\n"));
}

inline TextLines linesOf(const QStringList &lines) { return TextLines(lines.join(u"\r\n")); }

// The sample lines "<hr>" for each heart rate.
inline QStringList heartRates(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

} // namespace zorvan::testing_support

#include "analysis/curves.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvan::testing_support {

// Every figure of two builds is the same: the counts, the note, the points of
// each curve (values, times, numbers), the heart rates per point, the
// altitude summary and the beats.
inline void expectSameCurves(const CurveResult &a, const CurveResult &b, const std::string &what)
{
    ASSERT_EQ(a.channels, b.channels) << what;
    ASSERT_EQ(a.SampleCount, b.SampleCount) << what;
    ASSERT_EQ(a.PointCount, b.PointCount) << what;
    ASSERT_EQ(a.ScanEndLine, b.ScanEndLine) << what;
    ASSERT_EQ(a.SampleStartLine, b.SampleStartLine) << what;
    ASSERT_EQ(a.Note, b.Note) << what;
    ASSERT_EQ(a.HrZoneCounts, b.HrZoneCounts) << what;
    ASSERT_EQ(a.CadenceBandCounts, b.CadenceBandCounts) << what;
    ASSERT_EQ(a.SpeedBandCounts, b.SpeedBandCounts) << what;
    ASSERT_EQ(a.HrZoneSeconds, b.HrZoneSeconds) << what;
    ASSERT_EQ(a.totalSeconds, b.totalSeconds) << what;
    ASSERT_EQ(a.timedPoints, b.timedPoints) << what;
    ASSERT_EQ(a.blankSeparatedSamples, b.blankSeparatedSamples) << what;
    ASSERT_EQ(std::vector<std::int32_t>(a.HrPoints.begin(), a.HrPoints.end()),
              std::vector<std::int32_t>(b.HrPoints.begin(), b.HrPoints.end()))
        << what;
    ASSERT_EQ(a.altitudeSummary.has_value(), b.altitudeSummary.has_value()) << what;
    if (a.altitudeSummary) {
        EXPECT_EQ(a.altitudeSummary->rise, b.altitudeSummary->rise) << what;
        EXPECT_EQ(a.altitudeSummary->descent, b.altitudeSummary->descent) << what;
        EXPECT_EQ(a.altitudeSummary->lowest, b.altitudeSummary->lowest) << what;
        EXPECT_EQ(a.altitudeSummary->highest, b.altitudeSummary->highest) << what;
    }
    ASSERT_EQ(a.beats.rrIntervalsMs, b.beats.rrIntervalsMs) << what;
    ASSERT_EQ(a.beats.beatTimes, b.beats.beatTimes) << what;
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const Curve &x = a.curve(Channel(ch));
        const Curve &y = b.curve(Channel(ch));
        ASSERT_EQ(x.size(), y.size()) << what << ", channel " << ch;
        ASSERT_EQ(x.keepsSums(), y.keepsSums()) << what << ", channel " << ch;
        for (qsizetype i = 0; i < x.size(); ++i) {
            ASSERT_EQ(x.pointNumber(i), y.pointNumber(i)) << what << ", channel " << ch << ", point " << i;
            ASSERT_EQ(x.x(i), y.x(i)) << what << ", channel " << ch << ", point " << i;
            ASSERT_EQ(x.y(i), y.y(i)) << what << ", channel " << ch << ", point " << i;
        }
    }
}

} // namespace zorvan::testing_support
