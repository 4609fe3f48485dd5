/*
 * Checks the texts, tables, notices and chart additions shown for a workout by comparing exact
 * results with hand-worked expectations. Some tests fill the input structs directly, while the
 * sample notice and split rounding tests parse short file texts first, so they also depend on
 * readHeader, BuildCurves and ReadSplits. Durations and chart times are fractions of a day, hence
 * the many divisions by 86400. The installed language and the default locale are shared by the
 * whole process: a test that changes one must put it back, because other tests compare with
 * English texts.
 */
#include "formats/hrm/header.h"
#include "workout/hrvtexts.h"
#include "ui/language/catalogues.h"
#include "workout/workoutcharts.h"
#include "workout/workoutfigures.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct ZoneTextCase
{
    const char *name;
    std::int32_t interval;
    std::int32_t pointCount;
    // Selects the source of the times. When false, a zone lasts its count times the point length;
    // when true, only the summed seconds matter. The BeatsBySeconds case keeps the two apart: 400
    // of 500 beats would be 80%, but 3600 of 7200 s gives the expected 50%.
    bool timedPoints;
    std::array<std::int32_t, 3> counts;
    std::array<double, 3> seconds;
    double totalSeconds;
    // No value means zoneTexts must return nothing, as it does for an interval of 0. That differs
    // from a recording without points, which does return texts, all of them placeholders.
    std::optional<std::array<const char *, 6>> expected; // three times, then three shares
};

class ZoneTexts : public testing::TestWithParam<ZoneTextCase>
{
};

// Times are shown as hours and minutes with the seconds dropped, while shares are rounded to whole
// percents. In CountedPoints the third zone has 91 points of 2 × 5 s, which is 910 s or 15 min 10
// s, shown as 0:15; 91 of 720 points is 12.6%, shown as 13%.
TEST_P(ZoneTexts, TimesAndSharesOfTheCounts)
{
    const ZoneTextCase &c = GetParam();
    Recording recording;
    recording.Interval = c.interval;
    recording.PointCount = c.pointCount;
    ZonePanelFigures figures;
    figures.timedPoints = c.timedPoints;
    figures.totalSeconds = c.totalSeconds;
    // The qualified name is needed: inside this test a plain ZoneTexts means the fixture class,
    // not the result type.
    const std::optional<zorvan::ZoneTexts> texts = zoneTexts(c.counts, c.seconds, 2, recording, figures);
    // Must be an ASSERT, since the loop below dereferences both optionals. After it, an empty
    // result means the case expected none, and there is nothing more to compare.
    ASSERT_EQ(texts.has_value(), c.expected.has_value());
    if (!texts)
        return;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts->times[i], QString::fromUtf8((*c.expected)[i])) << i;
        EXPECT_EQ(texts->shares[i], QString::fromUtf8((*c.expected)[i + 3])) << i;
    }
}

// Counted points last DataPerPoint (2) × Interval seconds; beats last their summed seconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneTexts,
    testing::Values(
        ZoneTextCase{"NoIntervalLeavesTheLabels", 0, 10, false, {1, 2, 3}, {}, 0, std::nullopt},
        ZoneTextCase{"NoPointsShowThePlaceholder", 5, 0, false, {0, 0, 0}, {}, 0,
                     std::array{"......", "......", "......", "......", "......", "......"}},
        ZoneTextCase{"CountedPoints", 5, 720, false, {360, 180, 91}, {}, 0,
                     std::array{"1:00", "0:30", "0:15", "(50%)", "(25%)", "(13%)"}},
        ZoneTextCase{"BeatsBySeconds", 238, 500, true, {400, 50, 50}, {3600, 1800, 0}, 7200,
                     std::array{"1:00", "0:30", "0:00", "(50%)", "(25%)", "(0%)"}}),
    [](const testing::TestParamInfo<ZoneTextCase> &info) { return std::string(info.param.name); });

// An empty text and a zero mean different things here: a channel whose flag is off gives an empty
// text even if a value is present, as with the altitude of 12, while a channel whose flag is on
// but has no average gives a text ending in 0.
TEST(SelectionTexts, AChannelTheFileLacksStaysEmptyAndOneWithoutSamplesShowsZero)
{
    SelectionValues values;
    values.duration = 90.0 / 86400.0;
    values.heartRate = 141.6;
    values.altitude = 12.0; // the file has no altitudes: not shown
    // The flags follow the channels: heart rate and speed are present, while cadence, altitude and
    // power are not.
    const SelectionTexts texts = selectionTexts(values, {true, true, false, false, false});
    EXPECT_TRUE(texts.duration.endsWith(QStringLiteral("00:01:30"))) << texts.duration.toStdString();
    // Only the end is compared, so a caption in front may change freely. The average of 141.6 is
    // rounded to 142, not cut to 141.
    EXPECT_TRUE(texts.averages[std::size_t(Channel::HeartRate)].endsWith(QStringLiteral("142")));
    EXPECT_FALSE(texts.averages[std::size_t(Channel::Speed)].isEmpty());
    EXPECT_TRUE(texts.averages[std::size_t(Channel::Speed)].endsWith(u'0'));
    EXPECT_TRUE(texts.averages[std::size_t(Channel::Cadence)].isEmpty());
    EXPECT_TRUE(texts.averages[std::size_t(Channel::Altitude)].isEmpty());
    EXPECT_TRUE(texts.averages[std::size_t(Channel::Power)].isEmpty());
}

// What the info panel says of the samples, and whether the chart repeats it:
// only over a chart without a point.
TEST(SampleNotice, NoSamplesOrValuesNotSeparatedByTabs)
{
    using Kind = SampleNotice::Kind;
    // The two headers lead to different reading of lines without tabs: with this one blanks still
    // separate the values, so the curves get points and the notice stays off the chart.
    const QString device = u"[Params]\nVersion=106\nSMode=110000000\nInterval=1\n[HRData]\n"_qs;
    const QString own = u"[Params]\nInterval=5\n[HRData]\n"_qs;
    const struct
    {
        const char *name;
        QString text;
        Kind kind;
        // True only if the curves end up without a point. In OwnFileNothingRead the first three
        // characters are "95 ", a two-digit number and a blank, from which no point is expected;
        // "120" in the case before it does give one.
        bool overChart;
    } cases[] = {
        {"NoText", QString(), Kind::None, false},
        {"NoSamples", device, Kind::NoSamples, true},
        {"OnlyBlankLines", own + u"\n   \n"_qs, Kind::NoSamples, true},
        {"Tabs", own + u"120\t250\t87\n130\t250\t87\n"_qs, Kind::None, false},
        {"DeviceReadByBlanks", device + u"120 250 85\n121  251 85\n"_qs, Kind::NotSeparatedByTabs, false},
        {"DeviceOneLineOfMany", device + u"120\t250\t85\n121 251\t85\n122\t252\t85\n"_qs,
         Kind::NotSeparatedByTabs, false},
        // The graphs read the first three characters of an own line without a tab.
        {"OwnFileHeartRatesRead", own + u"120 250 87\n130 250 87\n"_qs, Kind::NotSeparatedByTabs, false},
        {"OwnFileNothingRead", own + u"95 250 87\n96 250 87\n"_qs, Kind::NotSeparatedByTabs, true},
    };
    for (const auto &c : cases) {
        const TextLines lines(c.text);
        CurveSettings settings;
        // The layout has to come from the parsed header before the curves are built, because it
        // decides how the sample lines are read and supplies the interval.
        settings.layout = readHeader(lines).layout;
        settings.Interval = settings.layout.intervalSeconds;
        const SampleNotice notice = sampleNotice(BuildCurves(lines, settings), lines);
        EXPECT_EQ(notice.kind, c.kind) << c.name;
        EXPECT_EQ(notice.overChart, c.overChart) << c.name;
        EXPECT_EQ(notice.text().isEmpty(), c.kind == Kind::None) << c.name;
    }
}

TEST(SampleNotice, TextsInBothLanguages)
{
    const struct
    {
        int language;
        const char *noSamples, *noTabs;
    } languages[] = {
        {English, "This file holds no samples.", "The samples are not separated by tabs."},
        {Danish, "Filen indeholder ingen målinger.", "Målingerne er ikke adskilt af tabulatorer."},
    };
    for (const auto &l : languages) {
        installLanguage(l.language);
        EXPECT_EQ(SampleNotice{SampleNotice::Kind::NoSamples}.text(), QString::fromUtf8(l.noSamples));
        EXPECT_EQ(SampleNotice{SampleNotice::Kind::NotSeparatedByTabs}.text(), QString::fromUtf8(l.noTabs));
    }
    // The language outlives this test, so English must be back before later tests compare their
    // texts.
    installLanguage(English);
}

TEST(SplitTables, ALapWithoutItsDistanceRowIsOnlyInTheHeartRateTable)
{
    SplitResult splits;
    SplitRow complete;
    complete.timeText = QStringLiteral("0:10:00");
    complete.split = 600.0 / 86400.0;
    complete.heartRateText = QStringLiteral("150\t160");
    complete.distanceComplete = true;
    complete.lapKmText = QStringLiteral("05.0");
    complete.totalKm = 5.0;
    complete.splitSpeed = 30.0;
    complete.averageSpeed = 30.0;
    SplitRow partial;
    partial.timeText = QStringLiteral("0:15:00");
    // distanceComplete is left unset here, which keeps this row out of the distance table while
    // its heart rates are still listed.
    partial.split = 300.0 / 86400.0;
    partial.heartRateText = QStringLiteral("155\t165");
    splits.rows = {complete, partial};

    const SplitTables tables = splitTables(splits);
    ASSERT_EQ(tables.heartRateLines.size(), 2);
    // The second field is the lap's own length, made from split: 300 / 86400 of a day becomes
    // 00:05:00. The heart rate text already holds its tab and so fills two columns.
    EXPECT_EQ(tables.heartRateLines[1], QStringLiteral("0:15:00\t00:05:00\t155\t165"));
    ASSERT_EQ(tables.distanceLines.size(), 1);
    EXPECT_TRUE(tables.distanceLines[0].startsWith(QStringLiteral("0:10:00\t00:10:00\t05.0\t")));
    EXPECT_EQ(tables.distanceLines[0].count(u'\t'), 5); // six fields
}

TEST(SplitTables, DistancesAreRoundedOnlyWhereTheyAreShown)
{
    // Laps of 0.25, 0.25 and 0.11 km (tenths in row 3, with the locale's
    // decimal mark) in 60, 60 and 25 s.
    const auto text = [](const QString &mark) {
        // Each lap takes three rows, and the distance is the fifth field of the third, in tenths
        // of a kilometre: 2.5 stands for 0.25 km.
        const QString rows = u"\t150\n0\n0\t0\t0\t0\t"_qs;
        return TextLines(u"[IntTimes]\n0:01:00.0"_qs + rows + u"2"_qs + mark + u"5\n0:02:00.0"_qs + rows + u"2"_qs +
                         mark + u"5\n0:02:25.0"_qs + rows + u"1"_qs + mark + u"1\n[IntNotes]\n"_qs);
    };
    // A default-constructed QLocale copies the current default, kept here to be restored after the
    // loop.
    const QLocale saved;
    // Totals must add the unrounded laps. 0.25 + 0.25 gives 0.5 although each lap shows 0.3, and
    // the third lap brings 0.61, shown as 0.6; adding the shown values would give 0.7. Speeds use
    // the exact distances too: 0.11 km in 25 s is 15.8 km/h, and 0.61 km in 145 s averages 15.1.
    for (const auto &[locale, lines] :
         {std::pair{QLocale(QLocale::English, QLocale::UnitedStates),
                    QStringList{u"0:01:00\t00:01:00\t00.3\t0.3\t15.0\t15.0"_qs,
                                u"0:02:00\t00:01:00\t00.3\t0.5\t15.0\t15.0"_qs,
                                u"0:02:25\t00:00:25\t00.1\t0.6\t15.8\t15.1"_qs}},
          std::pair{QLocale(QLocale::Danish, QLocale::Denmark),
                    QStringList{u"0:01:00\t00:01:00\t00,3\t0,3\t15,0\t15,0"_qs,
                                u"0:02:00\t00:01:00\t00,3\t0,5\t15,0\t15,0"_qs,
                                u"0:02:25\t00:00:25\t00,1\t0,6\t15,8\t15,1"_qs}}}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(splitTables(ReadSplits(text(locale.decimalPoint()))).distanceLines.join(u'|').toStdString(),
                  lines.join(u'|').toStdString());
    }
    QLocale::setDefault(saved);
}

TEST(ZoneLimitLines, SpanTheCountedPointsOrEndAtTheLastBeat)
{
    Recording recording;
    recording.Interval = 5;
    recording.PointCount = 720;
    recording.Upper1 = 150;
    recording.Lower3 = 170;
    // A quarter of a day, so the lines start at 6:00 on the time axis rather than at zero.
    recording.ClockOffset = 0.25;
    const std::array<QColor, 3> colors = {Qt::green, Qt::yellow, Qt::red};

    for (const bool timed : {false, true}) {
        SCOPED_TRACE(timed ? "beats" : "counted points");
        CurveResult result;
        result.timedPoints = timed;
        result.totalSeconds = 1000.0;
        // The delay is in milliseconds, so 2000 adds 2 s to the 1000 s of beats.
        recording.layout.startDelayMs = timed ? 2000 : 0;
        Chart chart = mainChartDesign();
        addZoneLimitLines(chart, recording, 2, result, colors);
        // 2 × 720 × 5 s = 7200 s; or the start delay and the beats' 1000 s.
        const double end = 0.25 + (timed ? 1002.0 : 7200.0) / 86400.0;
        const Series &upper1 = chart.series(MainSeries::zone1UpperSeries);
        ASSERT_EQ(upper1.count(), 2);
        EXPECT_DOUBLE_EQ(upper1.x(0), 0.25);
        EXPECT_DOUBLE_EQ(upper1.x(1), end);
        EXPECT_EQ(upper1.y(1), 150);
        EXPECT_EQ(upper1.color(), QColor(Qt::green));
        const Series &lower3 = chart.series(MainSeries::zone3LowerSeries);
        EXPECT_EQ(lower3.y(0), 170);
        EXPECT_EQ(lower3.color(), QColor(Qt::red));
    }
}

// Automatic scaling adds a twentieth of the span at both ends: 100 to 300 becomes 90 to 310. A
// span below the least one is first widened about its middle: 50 to 51 becomes 40.5 to 60.5 with a
// least span of 20, and the margin of 1 then gives 39.5 to 61.5.
TEST(OwnScale, TheChosenRangeOrTheCurvesValuesWithRoomAndALeastSpan)
{
    Series altitude;
    altitude.add(0, 100);
    altitude.add(1, 300);
    Series flat;
    flat.add(0, 50);
    flat.add(1, 51);
    const struct
    {
        const char *name;
        const Series *curve;
        bool automatic;
        int lowest, highest;
        // Here automatic means that the chart's own axis is kept, unlike the input flag above,
        // which asks for a range taken from the curve. The two limits then stay 0.
        OwnScale expected;
    } cases[] = {
        {"chosen range", &altitude, false, 0, 1000, {false, 0, 1000}},
        {"a range without room reads as automatic", &altitude, false, 500, 500, {false, 90, 310}},
        {"automatic spans the values and a twentieth", &altitude, true, 0, 1000, {false, 90, 310}},
        {"a flat curve spans at least the least span", &flat, true, 0, 0, {false, 39.5, 61.5}},
        {"no values: the chart's own axis", nullptr, true, 0, 0, {true, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const OwnScale scale = ownScaleOf(c.curve ? *c.curve : Series(), 20.0, c.automatic, c.lowest, c.highest);
        EXPECT_EQ(scale.automatic, c.expected.automatic);
        EXPECT_DOUBLE_EQ(scale.minimum, c.expected.minimum);
        EXPECT_DOUBLE_EQ(scale.maximum, c.expected.maximum);
    }
}

TEST(HrvReportLines, UnitsFollowTheValueAndMissingFiguresShowADash)
{
    // Twelve values make three lines of four. The last three cover both forms of a missing figure,
    // a ready dash and an empty string; either shows as a dash without a unit.
    HrvRow values = {QStringLiteral("300"), QStringLiteral("2"), QStringLiteral("812.5"), QStringLiteral("73.8"),
                     QStringLiteral("41.2"), QStringLiteral("35.0"), QStringLiteral("12.3"), QStringLiteral("24.8"),
                     QStringLiteral("52.1"), QStringLiteral("–"), QStringLiteral("–"), QString()};
    const QStringList english = hrvReportLines(hrvCaptions(), values);
    ASSERT_EQ(english.size(), 3);
    EXPECT_EQ(english[0], QStringLiteral("Beats 300  Artefacts 2  Mean NN 812.5 ms  Mean HR 73.8 bpm"));
    EXPECT_EQ(english[2], QStringLiteral("SD2 52.1 ms  LF –  HF –  LF/HF –"));
    // Empty captions read as the English ones.
    EXPECT_EQ(hrvReportLines({}, values), english);
    installLanguage(Danish);
    // The captions are fetched anew because they follow the language installed at the time of the
    // call. The values are finished text, so 812.5 keeps its point in Danish.
    const QStringList danish = hrvReportLines(hrvCaptions(), values);
    installLanguage(English);
    EXPECT_TRUE(danish[0].contains(QStringLiteral("Middel-NN 812.5 ms"))) << danish[0].toStdString();
}

} // namespace
} // namespace zorvan

// A note is shown whole up to the editor's line length; a longer one is cut there with a mark.
TEST(NoteText, ALongNoteIsCutWithAMark)
{
    EXPECT_EQ(zorvan::noteText(QStringLiteral("Hills")), QStringLiteral("Note: Hills"));
    // Exactly at the limit, which counts the note alone and not the "Note: " prefix, so nothing is
    // cut.
    const QString longest(10000, u'n');
    EXPECT_EQ(zorvan::noteText(longest), QStringLiteral("Note: ") + longest);
    // The two extra letters differ from the rest, so a cut made too late would show. The
    // comparison sits inside EXPECT_TRUE, which keeps the long strings out of a failure message.
    EXPECT_TRUE(zorvan::noteText(longest + QStringLiteral("mm")) == QStringLiteral("Note: ") + longest + QChar(0x2026));
}
