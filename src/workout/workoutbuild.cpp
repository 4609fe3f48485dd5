#include "workout/workoutbuild.h"

#include "formats/hrm/activitytext.h"

#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/splits.h"
#include "base/filenames.h"
#include "base/textlines.h"
#include "formats/hrm/header.h"
#include "workout/hrvtexts.h"
#include "ui/language/language.h"
#include "ui/language/languagetable.h"
#include "workout/workoutcharts.h"

#include <QFileInfo>

#include <algorithm>
#include <future>
#include <optional>
#include <utility>

namespace zorvan {

namespace {

// Below this many lines a second thread is not worth its start.
constexpr qsizetype ParallelFrom = 20000;

// The main chart as designed, with the curve titles of the active language.
Chart titledMainChart()
{
    using namespace MainSeries;
    Chart chart = mainChartDesign();
    const LanguageTable &table = LanguageTable::of(LanguageWindow::MainWindow);
    const std::pair<const char *, int> titles[] = {
        {"mainHeartRateSeries.Title", mainHeartRateSeries},   {"mainSpeedSeries.Title", mainSpeedSeries},   {"mainCadenceSeries.Title", mainCadenceSeries},
        {"mainAltitudeSeries.Title", mainAltitudeSeries}, {"mainPowerSeries.Title", mainPowerSeries}, {"ArtefactMarks.Title", ArtefactMarks},
        {"Alpha1Curve.Title", Alpha1Curve},
    };
    for (const auto &[key, index] : titles) {
        const QString title = table.text(LanguageKind::OtherStrings, QString::fromLatin1(key), Language::language());
        if (!title.isEmpty())
            chart.series(index).setTitle(title);
    }
    return chart;
}

void showSeries(Chart &chart, std::initializer_list<int> indices, bool shown)
{
    for (int index : indices)
        chart.series(index).setActive(shown);
}

} // namespace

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

BeatSeries beatsOfRecordingText(const TextLines &lines)
{
    Recording r;
    r.setHeader(readHeader(lines));
    if (!r.layout.beatToBeat)
        return {};
    FilterLimits everything;
    CurveResult result = BuildCurves(lines, curveSettingsOf(r, 1, everything));
    return std::move(result.beats);
}

void markArtefacts(Series &marks, const HrvSeries &series, double clockOffset, bool heartRateShown)
{
    marks.clear();
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series.isArtefact(i) && series.intervalsMs()[i] > 0)
            marks.add(clockOffset + series.beatTimes()[i] / 86400.0, 60000.0 / series.intervalsMs()[i]);
    }
    marks.setActive(heartRateShown && !marks.isEmpty());
}

void fillAlpha1Curve(Series &curve, const std::vector<Alpha1Window> &windows, double clockOffset, bool ticked)
{
    curve.clear();
    curve.reserve(int(windows.size()));
    for (const Alpha1Window &window : windows)
        curve.add(clockOffset + window.time / 86400.0, window.alpha1);
    curve.setActive(ticked && !curve.isEmpty());
}

WorkoutBuild buildWorkout(const TextLines &lines, const WorkoutOptions &o, const QString &fileName,
                          const QString &comment, const QString &beatsText)
{
    using namespace MainSeries;
    WorkoutBuild build;
    Recording &r = build.recording;
    r.setHeader(readHeader(lines));
    takeAthleteZonesWhereNone(r, lines, o.athlete); // a watch's file has none
    // The zone limits as the window's zone fields hold them: 0 to 250.
    for (std::int32_t *limit : {&r.Lower1, &r.Upper1, &r.Lower2, &r.Upper2, &r.Lower3, &r.Upper3})
        *limit = ControlRanges::ZoneLimit.clamped(*limit);
    r.CadenceLower = o.CadenceLower;
    r.CadenceUpper = o.CadenceUpper;
    r.SpeedLower = o.SpeedLower;
    r.SpeedUpper = o.SpeedUpper;

    // The laps first: what they need for a moment is then not on top of the curves.
    const SplitTables splits = splitTables(ReadSplits(lines, r.layout));

    Chart chart = titledMainChart();
    chart.background() = o.background;
    chart.setAxisRange(AxisId::Left, StartLeftAxis.minimum, StartLeftAxis.maximum);
    chart.setAxisRange(AxisId::Right, StartRightAxis.minimum, StartRightAxis.maximum);
    chart.setAxisAutomatic(AxisId::Bottom, true);
    applyChartLook(chart, o.look);

    const HeartRateReference reference = heartRateReference(r, o.athlete);
    CurveResult result = BuildCurves(lines, curveSettingsOf(r, o.DataPerPoint, o.limits));
    if (result.hasSamples())
        build.view.trainingLoadText = trainingLoadText(
            o.DataPerPoint == 1 ? trainingLoadOf(result, r.Interval, reference) : trainingLoadOf(lines, r, reference));
    takeBuildCounts(r, result);
    build.hasSamples = result.hasSamples();
    const std::optional<AxisRange> span = recordingSpan(result, r);
    chart.axis(AxisId::Bottom).setAutomaticExtent(span);
    // Unzoomed, the time axis spans the recording whatever the curves hold: the averages of
    // that span (a second pass over the lines) are worked out while the chart is filled.
    std::future<SelectionValues> averaging;
    if (span && lines.size() >= ParallelFrom)
        averaging = std::async(std::launch::async, [&lines, input = selectionInputOf(r, o.limits, *span)] {
            return averageSelection(lines, input);
        });

    addZoneLimitLines(chart, r, o.DataPerPoint, result, o.zoneColors);
    // What the panel shows of the curves is taken before the chart takes their storage over.
    const ZonePanelFigures panel = zonePanelFigures(result, r.layout.isDevice(), lines);
    moveCurvesIntoSeries(chart, result, o.look.curveColors, isConvertedText(lines));
    const std::array<bool, kChannelCount> present = shownChannels(result, r.layout);
    const std::pair<Channel, int> curves[] = {{Channel::HeartRate, mainHeartRateSeries}, {Channel::Speed, mainSpeedSeries},
                                              {Channel::Cadence, mainCadenceSeries},  {Channel::Altitude, mainAltitudeSeries},
                                              {Channel::Power, mainPowerSeries}};
    std::array<bool, kChannelCount> shown{};
    for (const auto &[channel, index] : curves) {
        const auto ch = std::size_t(channelIndex(channel));
        shown[ch] = o.curves[ch] && present[ch];
        chart.series(index).setActive(shown[ch]);
    }
    showSeries(chart, {zone1UpperSeries, zone1LowerSeries}, o.zoneLines[0]);
    showSeries(chart, {zone2UpperSeries, zone2LowerSeries}, o.zoneLines[1]);
    showSeries(chart, {zone3UpperSeries, zone3LowerSeries}, o.zoneLines[2]);
    Series &altitude = chart.series(mainAltitudeSeries);
    altitude.setOwnScale(ownScaleOf(altitude, 20.0, o.altitudeScale.automatic, o.altitudeScale.lowest,
                                    o.altitudeScale.highest));
    Series &power = chart.series(mainPowerSeries);
    power.setOwnScale(
        ownScaleOf(power, 50.0, o.powerScale.automatic, o.powerScale.lowest, o.powerScale.highest));

    Chart pies = heartZonePieDesign();
    fillZonePie(pies.series(zonePieSeries), r.HrZoneCounts, o.zoneColors);

    WorkoutView &view = build.view;
    // A watch's file with R-R values has the HRV of its beats beside its curves.
    if (result.beats.isEmpty() && !beatsText.isEmpty())
        result.beats = beatsOfRecordingText(TextLines(beatsText));
    if (!result.beats.isEmpty()) {
        build.hrv = HrvSeries(std::move(result.beats.rrIntervalsMs), std::move(result.beats.beatTimes),
                              o.artefacts);
        build.alpha1 = o.alpha1;
        markArtefacts(chart.series(ArtefactMarks), build.hrv, r.ClockOffset, shown[0]);
        const std::vector<Alpha1Window> windows = alpha1Windows(build.hrv, o.alpha1);
        fillAlpha1Curve(chart.series(Alpha1Curve), windows, r.ClockOffset, o.alpha1Curve);
        const std::vector<double> &times = build.hrv.beatTimes();
        const HrvFigures figures = computeHrv(build.hrv, times.front(), times.back());
        const int language = Language::language();
        view.hrvLines = hrvReportLines(hrvCaptions(language), hrvValues(hrvFigureTexts(figures)));
        view.alpha1Lines = alpha1ReportLines(figures.alpha1, alpha1Thresholds(windows), language);
    }

    const SelectionTexts averages = selectionTexts(
        averaging.valid() ? averaging.get()
                          : averageSelection(lines, selectionInputOf(r, o.limits, chart.range(AxisId::Bottom))),
        present);

    const int language = Language::language();
    view.language = language == Danish ? ReportLanguage::Danish : ReportLanguage::English;
    view.comment = comment;
    view.fileNameText = displayFileName(QFileInfo(fileName).fileName());
    view.noteText = noteText(r.Note);
    view.date = r.Date;
    view.startTime = r.StartTime;
    view.length = r.Length;
    view.interval = r.Interval;
    view.dataPerPoint = o.DataPerPoint;
    view.pointCountText = pointCountText(r.PointCount);
    view.averageHrText = averages.averages[std::size_t(channelIndex(Channel::HeartRate))];
    view.averageCadenceText = averages.averages[std::size_t(channelIndex(Channel::Cadence))];
    view.averageSpeedText = averages.averages[std::size_t(channelIndex(Channel::Speed))];
    view.averageAltitudeText = averages.averages[std::size_t(channelIndex(Channel::Altitude))];
    view.averagePowerText = averages.averages[std::size_t(channelIndex(Channel::Power))];
    view.zoneLower = {r.Lower1, r.Lower2, r.Lower3};
    view.zoneUpper = {r.Upper1, r.Upper2, r.Upper3};
    if (panel.notice.overChart)
        view.chartNoticeText = panel.notice.text();
    view.zoneTimeTexts =
        zoneTexts(r.HrZoneCounts, panel.HrZoneSeconds, o.DataPerPoint, r, panel).value_or(emptyZoneTexts()).times;
    view.zoneColors = o.zoneColors;
    view.hrSplitLines = splits.heartRateLines;
    view.speedSplitLines = splits.distanceLines;
    view.showHr = shown[std::size_t(channelIndex(Channel::HeartRate))];
    view.showSpeed = shown[std::size_t(channelIndex(Channel::Speed))];
    view.showCadence = shown[std::size_t(channelIndex(Channel::Cadence))];
    view.showAltitude = shown[std::size_t(channelIndex(Channel::Altitude))];
    view.showPower = shown[std::size_t(channelIndex(Channel::Power))];
    view.hrSeries = chart.series(mainHeartRateSeries);
    view.speedSeries = chart.series(mainSpeedSeries);
    view.cadenceSeries = chart.series(mainCadenceSeries);
    view.altitudeSeries = chart.series(mainAltitudeSeries);
    view.powerSeries = chart.series(mainPowerSeries);
    view.zonePie = pies.series(zonePieSeries);
    view.mainChart = std::move(chart);
    return build;
}

} // namespace zorvan
