/*
 * Turns the result of a curve build into what the window and the pages show: notices, zone, lap
 * and average texts, and the points of the main chart and the pies. takeBuildCounts first moves
 * the counts into the Recording, from which the zone texts, the limit lines and the selection
 * input then read them. The curves reach the chart either by copy (fillCurveSeries) or by handing
 * over their storage (moveCurvesIntoSeries); whatever still needs the curves of the CurveResult
 * has to run before the second. Texts are translated at each call, in the language then active.
 */
#include "workout/workoutfigures.h"

#include "workout/channels.h"

#include "analysis/zonetext.h"
#include "base/daytime.h"
#include "base/numbers.h"
#include "base/textlines.h"
#include "formats/hrm/header.h"
#include "workout/workoutcharts.h"

#include <QCoreApplication>

#include <algorithm>
#include <future>
#include <vector>

namespace zorvan {

namespace {

// Below this many points the filling is not worth a thread.
constexpr qsizetype ParallelFrom = 20000;

// The chart series of each channel, in Channel order.
constexpr std::array<int, kAllChannelCount> kChannelSeries = [] {
    // Worked out at compile time. The position in kChannels is taken as the Channel number, so the
    // rows of that table have to stay in Channel order.
    std::array<int, kAllChannelCount> series{};
    for (std::size_t ch = 0; ch < series.size(); ++ch)
        series[ch] = kChannels[ch].mainSeries;
    return series;
}();

// The point numbers of a curve on the sample grid, none while they run 1, 2, 3 ... (they only
// ever ascend, so the last one tells).
std::vector<std::int32_t> gridNumbers(const Curve &curve)
{
    const qsizetype n = curve.size();
    std::vector<std::int32_t> numbers;
    // With n points numbered upwards from 1, a last number of n means that none is left out.
    // Points 1, 2, 4, 5 end in 5 while n is 4, so their numbers are stored. The test for n > 0
    // keeps an empty curve from being asked for point -1.
    if (n > 0 && curve.pointNumber(n - 1) != n) {
        numbers.resize(std::size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            numbers[std::size_t(i)] = curve.pointNumber(i);
    }
    return numbers;
}

XGrid gridOf(const Curve &curve)
{
    return XGrid{curve.stepSeconds(), 86400.0, curve.clockOffset()};
}

// The indices of the points after which points were left out: where a line
// across a pause would stand.
std::vector<int> breaksAtLeftOut(const Curve &curve)
{
    std::vector<int> breaks;
    // The index kept is that of the first point behind a gap: the numbers 1, 2, 5, 6 give the
    // single break 2. It counts points in the series, not samples in the file.
    for (qsizetype i = 1; i < curve.size(); ++i)
        if (curve.pointNumber(i) != curve.pointNumber(i - 1) + 1)
            breaks.push_back(int(i));
    return breaks;
}

void setPointsOf(Series &series, const Curve &curve, const QColor &color)
{
    const qsizetype n = curve.size();
    // The coded form needs both an even time grid and stored sums. A curve with its own times, or
    // one without sums, goes on to the float forms below.
    if (!curve.hasOwnTimes() && curve.keepsSums()) {
        series.setCodedPoints(gridOf(curve), gridNumbers(curve), curve.sums(), curve.sumScale(), color);
        return;
    }
    std::vector<float> y(static_cast<std::size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        y[std::size_t(i)] = float(curve.y(i));
    if (curve.hasOwnTimes()) {
        // The times stay doubles while the values become floats: a float day fraction between 0.5
        // and 1 moves in steps of about 5 ms.
        std::vector<double> x(static_cast<std::size_t>(n));
        for (qsizetype i = 0; i < n; ++i)
            x[std::size_t(i)] = curve.x(i);
        series.setPoints(std::move(x), std::move(y), color);
        return;
    }
    series.setPoints(gridOf(curve), gridNumbers(curve), std::move(y), color);
}

// The curve as the chart keeps it: its sums (2 bytes a point) or values as floats, and its
// times as grid numbers where they lie on the sample grid, instead of 16 bytes a point.
void fillCurve(Series &series, const Curve &curve, const QColor &color, bool breakAtLeftOut)
{
    setPointsOf(series, curve, color);
    if (breakAtLeftOut)
        series.setLineBreaks(breaksAtLeftOut(curve));
}

// The same, taking the curve's sums over instead of copying them.
void moveCurve(Series &series, Curve &curve, const QColor &color, bool breakAtLeftOut)
{
    // Only coded sums can be handed over. Other curves are converted by copying and then replaced
    // by an empty one, so their storage is released here as well.
    if (curve.hasOwnTimes() || !curve.keepsSums()) {
        fillCurve(series, curve, color, breakAtLeftOut);
        curve = Curve();
        return;
    }
    // Breaks, grid and scale are read before takeSums, which takes the points out of the curve
    // they are worked out from.
    std::vector<int> breaks = breakAtLeftOut ? breaksAtLeftOut(curve) : std::vector<int>();
    const XGrid grid = gridOf(curve);
    const double scale = curve.sumScale();
    auto [sums, numbers] = curve.takeSums();
    series.setCodedPoints(grid, std::move(numbers), std::move(sums), scale, color);
    if (breakAtLeftOut)
        series.setLineBreaks(std::move(breaks));
}

} // namespace

void takeBuildCounts(Recording &r, CurveResult &result)
{
    // The heart-rate points and the temperature samples are moved, not copied: after this call
    // they are to be read from r, no longer from result. The plain counts stay valid in both.
    r.HrPoints = std::move(result.HrPoints);
    r.PointCount = result.PointCount;
    r.HrZoneCounts = result.HrZoneCounts;
    r.CadenceBandCounts = result.CadenceBandCounts;
    r.SpeedBandCounts = result.SpeedBandCounts;
    r.ScanEndLine = result.ScanEndLine;
    r.temperature = std::move(result.temperatureSamples);
    // The note and the first sample line replace those of the header only when the build found
    // them; otherwise r keeps what it had.
    if (result.Note)
        r.Note = *result.Note;
    if (result.SampleStartLine)
        r.SampleStartLine = *result.SampleStartLine;
}

std::array<bool, kAllChannelCount> shownChannels(const CurveResult &result, const SampleLayout &layout)
{
    // A device file without samples shows no channel, even where its layout names some. For other
    // files the channels of the result count as they are. The ticks of the user play no part here.
    const bool anySamples = result.hasSamples() || !layout.isDevice();
    std::array<bool, kAllChannelCount> shown{};
    for (int ch = 0; ch < kAllChannelCount; ++ch)
        shown[std::size_t(ch)] = result.hasChannel(Channel(ch)) && anySamples;
    return shown;
}

SampleNotice sampleNotice(const CurveResult &result, const TextLines &lines)
{
    SampleNotice notice;
    // Samples separated by blanks come first, because that message is more exact than the one for
    // no samples. In the second case a text of blank lines alone gets no notice.
    if (result.blankSeparatedSamples) {
        notice.kind = SampleNotice::Kind::NotSeparatedByTabs;
    } else if (!result.hasSamples()) {
        for (qsizetype i = 0; i < lines.size() && !notice.isShown(); ++i) {
            if (!lines.line(i).trimmed().isEmpty())
                notice.kind = SampleNotice::Kind::NoSamples;
        }
    }
    // Only a text that begins with its [Params] can be a converted one; others
    // are not scanned for it.
    const auto from = lines.size() > 0 && lines.line(0) == u"[Params]"
                          ? profileValue(lines, u"Params", u"ConvertedFrom")
                          : std::nullopt;
    // An empty or absent ConvertedFrom leaves all the conversion fields at their defaults. Once it
    // is there, the other entries may be missing: texts become empty and RecordsRead becomes 0,
    // also when it is not a number. UnreadHeartRate counts only when it is exactly "1".
    if (from && !from->isEmpty()) {
        notice.convertedFrom = from->toString();
        notice.movingTime = profileValue(lines, u"Params", u"TimerTime").value_or(QStringView()).toString();
        notice.damage = profileValue(lines, u"Params", u"Damage").value_or(QStringView()).toString();
        notice.recordsRead =
            profileInt(profileValue(lines, u"Params", u"RecordsRead").value_or(QStringView())).value_or(0);
        notice.unreadHeartRate = profileValue(lines, u"Params", u"UnreadHeartRate").value_or(QStringView()) == u"1";
    }
    bool anyPoint = false;
    for (int ch = 0; ch < kAllChannelCount; ++ch)
        anyPoint |= result.curve(Channel(ch)).size() > 0;
    // The notice may cover the chart only when no channel has a point; a converted file with
    // curves has its notice without hiding them.
    notice.overChart = notice.isShown() && !anyPoint;
    return notice;
}

QString damageText(QStringView damage, int recordsRead)
{
    const QString records = QString::number(recordsRead);
    if (damage == u"EndsEarly")
        return QCoreApplication::translate("Workoutfigures", "The file ends early: %1 records read")
            .arg(records);
    if (damage == u"BadChecksum")
        return QCoreApplication::translate("Workoutfigures", "The file's checksum does not match: %1 records read")
            .arg(records);
    if (damage == u"TooManyValues")
        return QCoreApplication::translate("Workoutfigures", "The file holds more records than are read: the first %1 read")
            .arg(records);
    // A damage word not listed above still gets a general sentence, so a new one is reported
    // rather than dropped. Only an empty word gives an empty text, which SampleNotice::text takes
    // as no damage.
    if (!damage.isEmpty())
        return QCoreApplication::translate("Workoutfigures", "The file is damaged: %1 records read")
            .arg(records);
    return {};
}

QString SampleNotice::text() const
{
    // The conversion comes before the kind: a converted file without samples reads "Converted from
    // ..." and not "This file holds no samples."
    if (!convertedFrom.isEmpty()) {
        QString text = QCoreApplication::translate("Workoutfigures", "Converted from %1")
                           .arg(convertedFrom);
        // The part before the first point is kept, which drops fractions of a second: "1:02:03.4"
        // is shown as "1:02:03".
        if (!movingTime.isEmpty())
            text += QCoreApplication::translate("Workoutfigures", ", moving %1")
                        .arg(movingTime.section(u'.', 0, 0));
        if (const QString damaged = damageText(damage, recordsRead); !damaged.isEmpty())
            text += u'\n' + damaged;
        if (unreadHeartRate)
            text += u'\n'
                    + QCoreApplication::translate("Workoutfigures", "The file's heart rate is kept in a form not read");
        return text;
    }
    switch (kind) {
    case Kind::None:
        break;
    case Kind::NoSamples:
        return QCoreApplication::translate("Workoutfigures", "This file holds no samples.");
    case Kind::NotSeparatedByTabs:
        return QCoreApplication::translate("Workoutfigures", "The samples are not separated by tabs.");
    }
    return {};
}

CurveSettings curveSettingsOf(const Recording &r, std::int32_t DataPerPoint, const FilterLimits &limits)
{
    // Only DataPerPoint and the filter limits come from the caller; zones, bands, interval and
    // layout are copied from r. Limits chosen in the window therefore have to stand in r before
    // this call, as a later change does not reach the settings.
    CurveSettings s;
    s.DataPerPoint = DataPerPoint;
    s.Interval = r.Interval;
    s.ClockOffset = r.ClockOffset;
    s.Lower1 = r.Lower1;
    s.Upper1 = r.Upper1;
    s.Lower2 = r.Lower2;
    s.Upper2 = r.Upper2;
    s.Lower3 = r.Lower3;
    s.Upper3 = r.Upper3;
    s.CadenceLower = r.CadenceLower;
    s.CadenceUpper = r.CadenceUpper;
    s.SpeedLower = r.SpeedLower;
    s.SpeedUpper = r.SpeedUpper;
    s.limits = limits;
    s.layout = r.layout;
    return s;
}

SelectionInput selectionInputOf(const Recording &r, const FilterLimits &limits, const AxisRange &bottom)
{
    SelectionInput input;
    // The two line numbers and the temperature are among what takeBuildCounts writes into r, so it
    // has to run first; before that, r does not yet hold the lines and samples of this build.
    input.SampleStartLine = r.SampleStartLine;
    input.ScanEndLine = r.ScanEndLine;
    input.Interval = r.Interval;
    input.ClockOffset = r.ClockOffset;
    input.bottomMin = bottom.minimum;
    input.bottomMax = bottom.maximum;
    input.limits = limits;
    input.layout = r.layout;
    input.temperature = r.temperature;
    return input;
}

ZonePanelFigures zonePanelFigures(const CurveResult &result, bool isDevice, const TextLines &lines)
{
    ZonePanelFigures figures;
    figures.notice = sampleNotice(result, lines);
    // The same rule as in shownChannels, so that the panel and the chart agree on which channels
    // exist.
    const bool anySamples = result.hasSamples() || !isDevice;
    figures.hasSpeed = result.hasChannel(Channel::Speed) && anySamples;
    figures.hasCadence = result.hasChannel(Channel::Cadence) && anySamples;
    figures.timedPoints = result.timedPoints;
    figures.HrZoneSeconds = result.HrZoneSeconds;
    figures.CadenceBandSeconds = result.CadenceBandSeconds;
    figures.SpeedBandSeconds = result.SpeedBandSeconds;
    figures.totalSeconds = result.totalSeconds;
    // This is the whole that the zone shares are taken of. With timed points every point counts;
    // otherwise only those the build counted as recorded.
    figures.recordedPoints = result.timedPoints ? result.PointCount : result.recordedPoints;
    if (result.altitudeSummary && result.hasSamples())
        figures.altitudeRiseDescent = std::pair{result.altitudeSummary->rise, result.altitudeSummary->descent};
    return figures;
}

ZoneTexts emptyZoneTexts()
{
    ZoneTexts texts;
    texts.times.fill(QString::fromUtf16(EmptyZoneText));
    texts.shares.fill(QString::fromUtf16(EmptyZoneText));
    return texts;
}

std::optional<ZoneTexts> zoneTexts(const std::array<std::int32_t, 3> &counts, const std::array<double, 3> &seconds,
                                   std::int32_t DataPerPoint, const Recording &r, const ZonePanelFigures &figures)
{
    // Without an interval no time can be worked out, and nothing is returned so that the labels
    // keep their text. No points is a different case: the labels are then overwritten with the
    // empty placeholder.
    if (r.Interval == 0)
        return std::nullopt;
    if (r.PointCount == 0)
        return emptyZoneTexts();
    // Figures of no build (0) take every point.
    const std::int32_t recorded = figures.recordedPoints > 0 ? figures.recordedPoints : r.PointCount;
    ZoneTexts texts;
    for (std::size_t i = 0; i < 3; ++i) {
        // Beats differ in length, so their count says nothing about time: both texts come from
        // summed seconds, 600 of 2400 being a quarter. Evenly spaced points can be counted
        // instead.
        if (figures.timedPoints) {
            texts.times[i] = ZoneTimeText(Seconds{seconds[i]});
            texts.shares[i] = ZoneShareText(Seconds{seconds[i]}, Seconds{figures.totalSeconds});
        } else {
            // A time that cannot be worked out becomes an empty label, while the share beside it
            // is still written.
            texts.times[i] = ZoneTimeText(counts[i], DataPerPoint, r.Interval).value_or(QString());
            texts.shares[i] = ZoneShareText(counts[i], recorded);
        }
    }
    return texts;
}

QString zoneCaption(int zone, std::int32_t lower, std::int32_t upper)
{
    // Zone 2 with the limits 120 and 140 gives "Zone 2: 120-140".
    return QStringLiteral("Zone %1: ").arg(zone) + QString::number(lower) + u'-' + QString::number(upper);
}

QString pointCountText(std::int32_t PointCount)
{
    return QCoreApplication::translate("Workoutfigures", "Points: ") + QString::number(PointCount);
}

QString noteText(const QString &note)
{
    // A note of exactly NoteShownLimit characters stays whole; a longer one is cut to that length
    // and gets an ellipsis, so it is shown one character longer than the limit.
    if (note.size() > NoteShownLimit)
        return QCoreApplication::translate("Workoutfigures", "Note: ") + QStringView(note).first(NoteShownLimit).toString() + QChar(0x2026);
    return QCoreApplication::translate("Workoutfigures", "Note: ") + note;
}

QString altitudeText(const ZonePanelFigures &figures)
{
    if (!figures.altitudeRiseDescent)
        return {};
    const auto [rise, descent] = *figures.altitudeRiseDescent;
    return QCoreApplication::translate("Workoutfigures", "Rise: ") + formatNumber(rise, pattern::Int) + QStringLiteral(" m  ") + QCoreApplication::translate("Workoutfigures", "Descent: ") +
           formatNumber(descent, pattern::Int) + QStringLiteral(" m");
}

SelectionTexts selectionTexts(const SelectionValues &values, const std::array<bool, kAllChannelCount> &present)
{
    SelectionTexts texts;
    texts.duration = QCoreApplication::translate("Workoutfigures", "Time: ") + formatDayFraction(values.duration, pattern::HhMmSs);
    for (const ChannelRow &row : kChannels) {
        const auto index = std::size_t(row.channel);
        // The text of an absent channel stays empty, which sets it apart from a channel that is
        // present but has no average in the stretch: that one reads 0.
        if (!present[index])
            continue;
        const double average = values.value(row.channel).value_or(0.0);
        texts.averages[index] =
            QCoreApplication::translate("Workoutfigures", row.averageCaption) + formatNumber(average, row.averagePattern) + row.averageUnit.toString();
    }
    return texts;
}

QString sportText(const QString &sport)
{
    // The names a converted watch file gives its laps (formats/activity.cpp).
    static const struct
    {
        const char *name;
        const char *text; // in the context "Workoutfigures"
    } sports[] = {
        {"generic", QT_TRANSLATE_NOOP("Workoutfigures", "Training")},
        {"running", QT_TRANSLATE_NOOP("Workoutfigures", "Running")},
        {"cycling", QT_TRANSLATE_NOOP("Workoutfigures", "Cycling")},
        {"swimming", QT_TRANSLATE_NOOP("Workoutfigures", "Swimming")},
        {"walking", QT_TRANSLATE_NOOP("Workoutfigures", "Walking")},
        {"hiking", QT_TRANSLATE_NOOP("Workoutfigures", "Hiking")},
        {"rowing", QT_TRANSLATE_NOOP("Workoutfigures", "Rowing")},
        {"skiing", QT_TRANSLATE_NOOP("Workoutfigures", "Skiing")},
        {"multisport", QT_TRANSLATE_NOOP("Workoutfigures", "Multisport")},
        {"other", QT_TRANSLATE_NOOP("Workoutfigures", "Other sport")},
    };
    for (const auto &entry : sports) {
        // The table holds the English source texts and the translation is looked up here, so the
        // static table outlives a change of language. Case is ignored, and an unknown sport gives
        // an empty text.
        if (sport.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("Workoutfigures", entry.text);
    }
    return {};
}

SplitTables splitTables(const SplitResult &splits)
{
    SplitTables tables;
    const QChar tab = u'\t';
    // The laps of a multi-sport file end in a column of their sports.
    const bool sports =
        std::any_of(splits.rows.begin(), splits.rows.end(), [](const SplitRow &row) { return !row.sport.isEmpty(); });
    for (const SplitRow &row : splits.rows) {
        const QString lapTimes = row.timeText + tab + formatDayFraction(row.split, pattern::HhMmSs) + tab;
        const QString sport = sports ? tab + sportText(row.sport) : QString();
        tables.heartRateLines << lapTimes + row.heartRateText + sport;
        if (sports)
            tables.heartRateSports << row.sport;
        // A lap with an incomplete distance is left out of the distance table only. Each sports
        // list is extended together with its lines, so equal indices belong together: three laps
        // with one incomplete give three heart-rate lines and two distance lines.
        if (!row.distanceComplete)
            continue;
        if (sports)
            tables.distanceSports << row.sport;
        tables.distanceLines << lapTimes + row.lapKmText + tab + formatNumber(row.totalKm, pattern::Int1Dec) + tab +
                                    formatNumber(row.splitSpeed, pattern::TwoDigits1Dec) + tab +
                                    formatNumber(row.averageSpeed, pattern::TwoDigits1Dec) + sport;
    }
    return tables;
}

void applyChartLook(Chart &chart, const ChartLook &look)
{
    chart.axis(AxisId::Left).setGridVisible(look.horizontalGrid);
    chart.axis(AxisId::Bottom).setGridVisible(look.verticalGrid);
    chart.view3D().orthogonal = look.orthogonal;
    chart.gradient() = Gradient{look.gradient, look.gradientStart, look.gradientEnd};
    chart.setHighContrast(look.highContrast);
    for (int ch = 0; ch < kAllChannelCount; ++ch)
        chart.series(kChannelSeries[std::size_t(ch)]).setColor(look.curveColors[std::size_t(ch)]);
    // Each value axis takes the colour of one curve: the left that of heart rate, the right that
    // of speed, although cadence is read on it too.
    chart.axis(AxisId::Left).setLabelColor(look.curveColors[std::size_t(Channel::HeartRate)]);
    chart.axis(AxisId::Right).setLabelColor(look.curveColors[std::size_t(Channel::Speed)]);
}

OwnScale ownScaleOf(const Series &curve, double leastSpan, bool automatic, int lowest, int highest)
{
    // A range chosen by hand counts only when it is not empty or upside down; with highest at or
    // below lowest the scale is worked out from the values after all.
    if (!automatic && highest > lowest)
        return OwnScale{false, double(lowest), double(highest)};
    // A barometric altitude that wavers by a metre should not fill the chart from bottom to top.
    const std::optional<std::pair<double, double>> values = curve.yRange();
    if (!values)
        return OwnScale{};
    const double middle = (values->first + values->second) / 2;
    // Half the span times 1.1 leaves 5 percent free above and below. Values from 100 to 300 give
    // the middle 200 and half 110, so 90 to 310. With a leastSpan of 50, values from 100 to 102
    // give 73.5 to 128.5.
    const double half = std::max(values->second - values->first, leastSpan) * 0.55;
    return OwnScale{false, middle - half, middle + half};
}

void fillCurveSeries(Chart &chart, const CurveResult &result, const ChannelColors &colors, bool breakAtLeftOut)
{
    qsizetype points = 0;
    for (int ch = 0; ch < kAllChannelCount; ++ch)
        points += result.curve(Channel(ch)).size();
    // The limit applies to the points of all channels together: three curves of 7000 are filled by
    // threads, three of 6000 are not. Deferred tasks run one after another on this thread when
    // get() is called.
    const std::launch policy = points < ParallelFrom ? std::launch::deferred : std::launch::async;
    std::vector<std::future<void>> others;
    for (int ch = 1; ch < kAllChannelCount; ++ch) {
        if (result.curve(Channel(ch)).isEmpty())
            continue;
        // The tasks can run side by side because each writes only to its own series and merely
        // reads the result. No series may be added to the chart until all of them have ended.
        others.push_back(std::async(policy, [&chart, &result, &colors, ch, breakAtLeftOut] {
            fillCurve(chart.series(kChannelSeries[std::size_t(ch)]), result.curve(Channel(ch)),
                      colors[std::size_t(ch)], breakAtLeftOut);
        }));
    }
    fillCurve(chart.series(kChannelSeries[0]), result.heartRate, colors[0], breakAtLeftOut);
    // get() waits for each task and passes on an exception thrown in it, so the chart is complete
    // when the function returns normally.
    for (std::future<void> &other : others)
        other.get();
}

void addZoneLimitLines(Chart &chart, const Recording &r, std::int32_t DataPerPoint, const CurveResult &result,
                       const std::array<QColor, 3> &zoneColors)
{
    using namespace MainSeries;
    // Each limit is a level line of two points, from the start of the recording to its end. For
    // example, 3600 points of one sample at 5 seconds last 18000 seconds, or about 0.208 of a day.
    const double start = r.ClockOffset;
    // Beats do not lie at even steps: the lines of an R-R recording end at its last beat.
    const double end =
        result.timedPoints
            ? r.ClockOffset + (r.layout.startDelayMs / 1000.0 + result.totalSeconds) / 86400.0
            : r.ClockOffset + double(DataPerPoint) * double(r.PointCount) * double(r.Interval) / 86400.0;
    const struct
    {
        int series;
        std::int32_t limit;
        std::size_t zone;
    } lines[] = {
        {zone1UpperSeries, r.Upper1, 0}, {zone2UpperSeries, r.Upper2, 1}, {zone3UpperSeries, r.Upper3, 2},
        {zone1LowerSeries, r.Lower1, 0}, {zone2LowerSeries, r.Lower2, 1}, {zone3LowerSeries, r.Lower3, 2},
    };
    for (const auto &line : lines) {
        Series &series = chart.series(line.series);
        const QColor &color = zoneColors[line.zone];
        series.setColor(color);
        // Points are added without clearing the series first, so the lines are expected to be
        // empty, as mainChartDesign leaves them.
        series.add(start, line.limit, color);
        series.add(end, line.limit, color);
    }
}

void fillZonePie(Series &pie, const std::array<std::int32_t, 3> &counts, const std::array<QColor, 3> &zoneColors)
{
    // The pie is not cleared here, unlike in fillBandPie: a caller that fills the same pie again
    // has to empty it first.
    for (std::size_t i = 0; i < 3; ++i)
        pie.add(double(i), counts[i], zoneColors[i]);
}

void fillBandPie(Series &pie, const std::array<std::int32_t, 3> &counts, const std::array<QColor, 3> &colors)
{
    // Clearing first lets the same pie be filled again after a change of the band limits without
    // gathering more slices.
    pie.clear();
    const char *const labels[] = {QT_TRANSLATE_NOOP("Workoutfigures", "below"),
                                  QT_TRANSLATE_NOOP("Workoutfigures", "in"),
                                  QT_TRANSLATE_NOOP("Workoutfigures", "above")};
    for (std::size_t i = 0; i < 3; ++i)
        pie.add(double(i), counts[i], colors[i], QCoreApplication::translate("Workoutfigures", labels[i]));
}

void moveCurvesIntoSeries(Chart &chart, CurveResult &result, const ChannelColors &colors, bool breakAtLeftOut)
{
    // This runs on the calling thread, since coded curves are handed over rather than copied.
    // Afterwards the curves are spent, so zonePanelFigures and bottomRangeAfterFill, which look at
    // their points, have to be called before it.
    for (int ch = 0; ch < kAllChannelCount; ++ch)
        moveCurve(chart.series(kChannelSeries[std::size_t(ch)]), result.curve(Channel(ch)), colors[std::size_t(ch)],
                  breakAtLeftOut);
}

AxisRange bottomRangeAfterFill(const Chart &chart, const CurveResult &result)
{
    // A copy of the chart with only the first and last point of each curve spans the same.
    Chart probe = chart;
    for (int ch = 0; ch < kAllChannelCount; ++ch) {
        const int index = kChannelSeries[std::size_t(ch)];
        const Curve &curve = result.curve(Channel(ch));
        if (curve.isEmpty())
            continue;
        // Times ascend along a curve, so its two ends span the time axis. Peaks in between are
        // missing from the probe, which makes only its bottom range usable, not its value axes.
        // The caller's chart is left unchanged.
        probe.series(index).add(curve.x(0), curve.y(0));
        probe.series(index).add(curve.x(curve.size() - 1), curve.y(curve.size() - 1));
    }
    return probe.range(AxisId::Bottom);
}

std::optional<AxisRange> recordingSpan(const CurveResult &result, const Recording &r)
{
    double seconds = 0.0;
    if (r.layout.beatToBeat) {
        if (result.beats.isEmpty())
            return std::nullopt;
        // The time of the last beat gives the length, as the interval of a beat-to-beat recording
        // is a marker and not a number of seconds.
        seconds = result.beats.beatTimes.back();
    } else {
        if (result.SampleCount <= 0 || r.Interval < 1)
            return std::nullopt;
        // 720 samples at 5 seconds make 3600 seconds, or 1/24 of a day. The samples are counted,
        // not the points of a curve.
        seconds = double(result.SampleCount) * double(r.Interval);
    }
    return AxisRange{r.ClockOffset, r.ClockOffset + seconds / 86400.0};
}

QString trainingLoadText(const std::optional<TrainingLoad> &load)
{
    // Written as a negated comparison so that minutes that are not a number also give the dash; a
    // test for <= 0 would let them through.
    if (!load || !(load->minutes > 0.0))
        return QStringLiteral("TRIMP \u2013");
    return QStringLiteral("TRIMP %1 (Edwards %2)")
        .arg(formatNumber(load->banister, pattern::Int), formatNumber(load->edwards, pattern::Int));
}

} // namespace zorvan
