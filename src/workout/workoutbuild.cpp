/*
 * Builds what is shown of one workout, its charts, figures and texts, from the lines of its file.
 * buildWorkout() reads the header, has makeWorkout() fill a Workout, makes the texts from that and
 * moves the parts into a WorkoutBuild. The filling is one template for decoded text and raw bytes,
 * and its order matters: zone limits and clock offset go into the recording first, then the curves
 * are built, then whatever reads the curves runs, and last the chart takes their storage over. For
 * long files the training load and the averages may run on other threads; both are collected
 * before the workout is returned.
 */
#include "workout/workoutbuild.h"

#include "formats/hrm/activitytext.h"

#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/splits.h"
#include "base/filenames.h"
#include "base/textcodec.h"
#include "base/textlines.h"
#include "formats/hrm/header.h"
#include "workout/channels.h"
#include "workout/hrvtexts.h"
#include "workout/workoutcharts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace zorvan {

namespace {

// Below this many lines a second thread is not worth its start.
constexpr qsizetype ParallelFrom = 20000;

// The main chart as designed, with the curve titles of the active language.
Chart titledMainChart()
{
    using namespace MainSeries;
    Chart chart = mainChartDesign();
    for (const ChannelRow &row : kChannels)
        chart.series(row.mainSeries).setTitle(channelTitle(row));
    for (int index : {ArtefactMarks, Alpha1Curve})
        chart.series(index).setTitle(mainSeriesTitle(index));
    return chart;
}

void showSeries(Chart &chart, std::initializer_list<int> indices, bool shown)
{
    for (int index : indices)
        chart.series(index).setActive(shown);
}

} // namespace

// Only the channel curves, the artefact marks and the α1 curve have titles; another index gives an
// empty string.
QString mainSeriesTitle(int index)
{
    using namespace MainSeries;
    for (const ChannelRow &row : kChannels) {
        if (row.mainSeries == index)
            return channelTitle(row);
    }
    if (index == ArtefactMarks)
        return QCoreApplication::translate("MainChart", "Artefacts");
    if (index == Alpha1Curve)
        return QCoreApplication::translate("MainChart", "DFA α1");
    return {};
}

QString splitSeriesTitle(int index)
{
    if (index == MainSeries::lapSpeedSeries)
        return QCoreApplication::translate("MainChart", "Speed");
    if (index == MainSeries::averageSpeedSeries)
        return QCoreApplication::translate("MainChart", "Average");
    return {};
}

// The item numbers index the two arrays, so items 2 and 4 give Threshold and VeryStrong. A number
// out of range, such as -1 for no selection, leaves that field at its default.
ArtefactChoice artefactChoiceOf(int methodItem, int levelItem)
{
    const ArtefactMethod methods[] = {ArtefactMethod::Median, ArtefactMethod::None, ArtefactMethod::Threshold,
                                      ArtefactMethod::Automatic};
    const ArtefactLevel levels[] = {ArtefactLevel::VeryLow, ArtefactLevel::Low, ArtefactLevel::Medium,
                                    ArtefactLevel::Strong, ArtefactLevel::VeryStrong};
    ArtefactChoice choice;
    if (methodItem >= 0 && methodItem < 4)
        choice.method = methods[methodItem];
    if (levelItem >= 0 && levelItem < 5)
        choice.level = levels[levelItem];
    return choice;
}

// Gets the beats by a full curve build at one sample a point with default filter limits, and drops
// the curves. A recording that is not beat to beat gives an empty series.
BeatSeries beatsOfRecordingText(const TextLines &lines)
{
    Recording r;
    r.setHeader(readHeader(lines));
    if (!r.layout.beatToBeat)
        return {};
    FilterLimits everything;
    CurveResult result = BuildCurves(lines, curveSettingsOf(r, 1, everything));
    // A member of a local is not moved on its own at return, hence the std::move.
    return std::move(result.beats);
}

// Refills the marks at the heart rate that each flagged interval amounts to: 800 ms at 432 s with
// an offset of 0.25 gives a mark at 0.255 and 75 beats a minute. An interval of 0 or less is left
// out, as it would give no usable rate. Without marks the series is inactive even when the heart
// rate is shown.
void markArtefacts(Series &marks, const HrvSeries &series, double clockOffset, bool heartRateShown)
{
    marks.clear();
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series.isArtefact(i) && series.intervalsMs()[i] > 0)
            marks.add(clockOffset + series.beatTimes()[i] / 86400.0, 60000.0 / series.intervalsMs()[i]);
    }
    marks.setActive(heartRateShown && !marks.isEmpty());
}

// Refills the curve with a point per window, its time turned from seconds into a fraction of a day
// and moved by the clock offset. The curve is active only when ticked and not empty.
void fillAlpha1Curve(Series &curve, const std::vector<Alpha1Window> &windows, double clockOffset, bool ticked)
{
    curve.clear();
    curve.reserve(int(windows.size()));
    for (const Alpha1Window &window : windows)
        curve.add(clockOffset + window.time / 86400.0, window.alpha1);
    curve.setActive(ticked && !curve.isEmpty());
}

namespace {

// The text lines of the header (the whole text, or of the bytes the lines of
// [Params] decoded), and those the panel's notice reads: the header's, or
// when there are no samples, which the notice then looks for, the whole text.
const TextLines &headOf(const TextLines &lines, TextLines &) { return lines; }
// The result refers to `kept`, so the caller's object must live as long as the head is used.
const TextLines &headOf(const ByteLines &lines, TextLines &kept) { return kept = headerLines(lines); }
const TextLines &noticeLines(const TextLines &lines, const TextLines &, bool, TextLines &) { return lines; }
const TextLines &noticeLines(const ByteLines &lines, const TextLines &head, bool hasSamples, TextLines &kept)
{
    // The assignment belongs to the second branch alone: with samples, `kept` stays untouched and
    // the whole text is not decoded.
    return hasSamples ? head : kept = TextLines(decode8Bit(lines.text()));
}

// The one build over either kind of lines: the file's text, or its bytes.
template <typename Lines>
Workout makeWorkoutFrom(const Lines &lines, const RecordingHeader &header, const WorkoutOptions &o,
                        const QString &beatsText, const SelectionAverager &average)
{
    TextLines headKept;
    const TextLines &head = headOf(lines, headKept);
    Workout w;
    Recording &r = w.recording;
    r.setHeader(header);
    // Limits handed in replace the header's and are taken as they are, in pairs of lower and
    // upper; the clamping below applies to the other branch only.
    if (o.zoneLimits) {
        const std::array<std::int32_t, 6> &limits = *o.zoneLimits;
        r.Lower1 = limits[0];
        r.Upper1 = limits[1];
        r.Lower2 = limits[2];
        r.Upper2 = limits[3];
        r.Lower3 = limits[4];
        r.Upper3 = limits[5];
    } else {
        takeAthleteZonesWhereNone(r, head, o.athlete); // a watch's file has none
        // The zone limits as the window's zone fields hold them: 0 to 250.
        for (std::int32_t *limit : {&r.Lower1, &r.Upper1, &r.Lower2, &r.Upper2, &r.Lower3, &r.Upper3})
            *limit = ControlRanges::ZoneLimit.clamped(*limit);
    }
    r.CadenceLower = o.CadenceLower;
    r.CadenceUpper = o.CadenceUpper;
    r.SpeedLower = o.SpeedLower;
    r.SpeedUpper = o.SpeedUpper;
    // Without clock time the offset is 0. It must be in place before the marks and the α1 curve
    // are filled below, as both add it to their times.
    r.ClockOffset = o.clockTime ? clockOffsetOf(r.StartTime) : 0.0;
    w.converted = isConvertedText(head);
    // The fallback holds `lines` by reference, which is enough because it is used within this call
    // only.
    const SelectionAverager averageOf = average ? average : [&lines](const SelectionInput &input) {
        return averageSelection(lines, input);
    };

    // The laps first: what they need for a moment is then not on top of the curves.
    w.splits = ReadSplits(lines, r.layout);

    Chart &chart = w.mainChart;
    chart = titledMainChart();
    chart.background() = o.background;
    chart.setAxisRange(AxisId::Left, StartLeftAxis.minimum, StartLeftAxis.maximum);
    chart.setAxisRange(AxisId::Right, StartRightAxis.minimum, StartRightAxis.maximum);
    chart.setAxisAutomatic(AxisId::Bottom, true);
    applyChartLook(chart, o.look);

    CurveResult result = BuildCurves(lines, curveSettingsOf(r, o.DataPerPoint, o.limits));
    // The load of the whole recording takes every sample: this build's when it has one a
    // point, else a build of its own beside the rest of the work.
    const HeartRateReference reference = heartRateReference(r, o.athlete);
    w.hasSamples = result.hasSamples();
    std::future<std::optional<TrainingLoad>> load;
    // A promise fulfilled at once lets both ways end in the same load.get() below. The load is
    // taken here because `result` gives up its curves later.
    if (o.DataPerPoint == 1) {
        std::promise<std::optional<TrainingLoad>> ready;
        ready.set_value(trainingLoadOf(result, r.Interval, reference));
        load = ready.get_future();
    } else {
        // A deferred task runs in this thread at load.get(). The header and the reference are
        // copied into the task, since `r` is still in use here while it may be running; `lines` is
        // only referred to and must outlive it.
        load = std::async(lines.size() < ParallelFrom ? std::launch::deferred : std::launch::async,
                          [&lines, header = r.header(), reference] { return trainingLoadOf(lines, header, reference); });
    }
    takeBuildCounts(r, result);
    // Unzoomed, the time axis spans the whole recording whichever curves are ticked, so that
    // the Selection box then averages every sample.
    chart.axis(AxisId::Bottom).setAutomaticExtent(recordingSpan(result, r));
    addZoneLimitLines(chart, r, o.DataPerPoint, result, o.zoneColors);

    // The averages are worked out while the curves are filled, over the time range they will
    // span; should the filled chart show another range, they are worked out again.
    SelectionInput input = selectionInputOf(r, o.limits, bottomRangeAfterFill(chart, result));
    const std::launch policy = lines.size() < ParallelFrom ? std::launch::deferred : std::launch::async;
    // `input` goes in by copy and stays here unchanged, to be compared with the filled chart's
    // range further down; `averageOf` goes in by reference, so the task must end before this
    // function returns.
    std::future<SelectionValues> averaging = std::async(policy, [&averageOf, input] { return averageOf(input); });

    // What the panel shows of the curves is taken before the chart takes their storage over.
    TextLines noticeKept;
    w.panel = zonePanelFigures(result, r.layout.isDevice(), noticeLines(lines, head, result.hasSamples(), noticeKept));
    w.present = shownChannels(result, r.layout);
    BeatSeries beats = std::move(result.beats);
    moveCurvesIntoSeries(chart, result, o.look.curveColors, w.converted);
    for (const ChannelRow &row : kChannels) {
        const auto ch = std::size_t(row.channel);
        w.shown[ch] = o.curves[ch] && w.present[ch];
        chart.series(row.mainSeries).setActive(w.shown[ch]);
        // Rows with a span of 0 get no scale of their own. The scale is worked out from the curve,
        // which is why this follows the fill.
        if (row.ownScaleSpan > 0.0) {
            const OwnScaleChoice &scale = o.ownScales[ch];
            Series &curve = chart.series(row.mainSeries);
            curve.setOwnScale(ownScaleOf(curve, row.ownScaleSpan, scale.automatic, scale.lowest, scale.highest));
        }
    }
    {
        using namespace MainSeries;
        showSeries(chart, {zone1UpperSeries, zone1LowerSeries}, o.zoneLines[0]);
        showSeries(chart, {zone2UpperSeries, zone2LowerSeries}, o.zoneLines[1]);
        showSeries(chart, {zone3UpperSeries, zone3LowerSeries}, o.zoneLines[2]);
    }
    w.zonePie = heartZonePieDesign().series(MainSeries::zonePieSeries);
    fillZonePie(w.zonePie, r.HrZoneCounts, o.zoneColors);

    // A watch's file with R-R values has the HRV of its beats beside its curves.
    if (beats.isEmpty() && !beatsText.isEmpty())
        beats = beatsOfRecordingText(TextLines(beatsText));
    // The marks and the α1 curve below read `w.hrv`, and the marks also `w.shown`, so both must be
    // complete first.
    w.hrv = makeWorkoutHrv(std::move(beats.rrIntervalsMs), std::move(beats.beatTimes), o.artefacts, o.alpha1);
    markArtefacts(chart.series(MainSeries::ArtefactMarks), w.hrv.series, r.ClockOffset,
                  w.shown[std::size_t(Channel::HeartRate)]);
    fillAlpha1Curve(chart.series(MainSeries::Alpha1Curve), w.hrv.alpha1.windows, r.ClockOffset, o.alpha1Curve);

    w.selection = averaging.get();
    w.stretch = {input.bottomMin, input.bottomMax};
    // An exact comparison is enough: a difference, however small, just costs a second averaging
    // and keeps the averages and `w.stretch` in step with the chart.
    if (const AxisRange filled = chart.range(AxisId::Bottom);
        filled.minimum != input.bottomMin || filled.maximum != input.bottomMax) {
        w.stretch = filled;
        w.selection = averageOf(selectionInputOf(r, o.limits, filled));
    }
    w.trainingLoad = load.get();
    return w;
}

} // namespace

Workout makeWorkout(const TextLines &lines, const RecordingHeader &header, const WorkoutOptions &o,
                    const QString &beatsText, const SelectionAverager &average)
{
    return makeWorkoutFrom(lines, header, o, beatsText, average);
}

Workout makeWorkout(const ByteLines &lines, const RecordingHeader &header, const WorkoutOptions &o,
                    const QString &beatsText, const SelectionAverager &average)
{
    return makeWorkoutFrom(lines, header, o, beatsText, average);
}

// Makes the texts from a finished workout without changing it. `DataPerPoint` must be the value
// the workout was built with, as the zone texts combine it with the counts of that build. Without
// samples the training load text stays empty.
WorkoutTexts workoutTexts(const Workout &w, std::int32_t DataPerPoint)
{
    const Recording &r = w.recording;
    WorkoutTexts texts;
    texts.pointCount = pointCountText(r.PointCount);
    texts.note = noteText(r.Note);
    texts.altitude = altitudeText(w.panel);
    texts.trainingLoad = w.hasSamples ? trainingLoadText(w.trainingLoad) : QString();
    texts.notice = w.panel.notice;
    texts.zones = zoneTexts(r.HrZoneCounts, w.panel.HrZoneSeconds, DataPerPoint, r, w.panel);
    texts.selection = selectionTexts(w.selection, w.present);
    texts.splits = splitTables(w.splits);
    return texts;
}

namespace {

// Builds the workout, makes its texts and packs both into the view. Copies are taken first and the
// moves come last, because `r` and `chart` refer into `w` and must not be read once their parts
// are moved out.
template <typename Lines>
WorkoutBuild buildFrom(const Lines &lines, const WorkoutOptions &o, const QString &fileName, const QString &comment,
                       const QString &beatsText)
{
    using namespace MainSeries;
    Workout w = makeWorkout(lines, readHeader(lines), o, beatsText);
    const WorkoutTexts texts = workoutTexts(w, o.DataPerPoint);
    WorkoutBuild build;
    build.hasSamples = w.hasSamples;
    const Recording &r = w.recording;
    Chart &chart = w.mainChart;
    WorkoutView &view = build.view;
    // Without beats both lists of report lines stay empty.
    if (!w.hrv.isEmpty()) {
        view.hrvLines = hrvReportLines(hrvCaptions(), hrvValues(hrvFigureTexts(w.hrv.whole)));
        view.alpha1Lines = alpha1ReportLines(w.hrv.whole.alpha1, w.hrv.alpha1.thresholds);
    }

    view.comment = comment;
    view.fileNameText = displayFileName(QFileInfo(fileName).fileName());
    view.noteText = texts.note;
    view.date = r.Date;
    view.startTime = r.StartTime;
    view.length = r.Length;
    view.interval = r.Interval;
    view.dataPerPoint = o.DataPerPoint;
    view.pointCountText = texts.pointCount;
    view.trainingLoadText = texts.trainingLoad;
    view.zoneLower = {r.Lower1, r.Lower2, r.Lower3};
    view.zoneUpper = {r.Upper1, r.Upper2, r.Upper3};
    if (texts.notice.overChart)
        view.chartNoticeText = texts.notice.text();
    // The zone texts are optional; where there are none, those of emptyZoneTexts() fill the
    // fields.
    view.zoneTimeTexts = texts.zones.value_or(emptyZoneTexts()).times;
    view.zoneColors = o.zoneColors;
    view.hrSplitLines = texts.splits.heartRateLines;
    view.speedSplitLines = texts.splits.distanceLines;
    for (const ChannelRow &row : kChannels) {
        WorkoutView::ChannelView &channel = view.channel(row.channel);
        channel.averageText = texts.selection.averages[std::size_t(row.channel)];
        channel.shown = w.shown[std::size_t(row.channel)];
        // Taken while `chart` still holds its series; the move to `view.mainChart` follows the
        // loop.
        channel.series = chart.series(row.mainSeries);
    }
    view.zonePie = w.zonePie;
    view.mainChart = std::move(chart);
    build.hrv = std::move(w.hrv);
    build.recording = std::move(w.recording);
    return build;
}

} // namespace

// The template stays local to this file; an overload for each kind of lines makes it reachable
// from outside.
WorkoutBuild buildWorkout(const TextLines &lines, const WorkoutOptions &o, const QString &fileName,
                          const QString &comment, const QString &beatsText)
{
    return buildFrom(lines, o, fileName, comment, beatsText);
}

WorkoutBuild buildWorkout(const ByteLines &lines, const WorkoutOptions &o, const QString &fileName,
                          const QString &comment, const QString &beatsText)
{
    return buildFrom(lines, o, fileName, comment, beatsText);
}

} // namespace zorvan
