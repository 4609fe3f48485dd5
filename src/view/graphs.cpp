#include "view/graphs.h"

#include "analysis/curves.h"
#include "analysis/trainingload.h"
#include "analysis/zonetext.h"
#include "chart/chartwidget.h"
#include "view/editortext.h"
#include "ui/language/ids.h"
#include "formats/hrm/header.h"
#include "base/numbers.h"
#include "view/axissliders.h"
#include "ui/colors.h"
#include "view/editorselection.h"
#include "view/hrvbinding.h"
#include "view/mainchart.h"
#include "view/selectionbox.h"
#include "view/splittab.h"
#include "view/zonepanel.h"
#include "formats/hrm/activitytext.h"
#include "workout/workoutbuild.h"
#include "workout/workoutfigures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextDocument>

#include <future>

namespace zorvan {

namespace {

// Below this many lines or points the work is not worth a thread.
constexpr qsizetype ParallelFrom = 20000;

// The hourglass for the length of one rebuild.
class BusyCursor
{
  public:
    explicit BusyCursor(QWidget *form) : m_form(form)
    {
        if (m_form)
            m_form->setCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (m_form)
            m_form->unsetCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

  private:
    QWidget *m_form;
};

ChannelColors curveColors(const ViewControls &c)
{
    return {buttonColor(c.heartRateColorButton), buttonColor(c.speedColorButton), buttonColor(c.cadenceColorButton), buttonColor(c.altitudeColorButton),
            buttonColor(c.powerColorButton)};
}

// The chart's look from the Settings tab, and the curve colours on their check boxes.
void applyAppearance(const ViewControls &c)
{
    ChartLook look;
    look.horizontalGrid = c.horizontalGridCheck->isChecked();
    look.verticalGrid = c.verticalGridCheck->isChecked();
    look.orthogonal = c.orthogonalCheck->isChecked();
    look.gradient = c.gradientCheck->isChecked();
    look.gradientStart = buttonColor(c.gradientStartColorButton);
    look.gradientEnd = buttonColor(c.gradientEndColorButton);
    look.highContrast = c.highContrastCheck && c.highContrastCheck->isChecked();
    look.curveColors = curveColors(c);
    applyChartLook(c.mainChartWidget->chart(), look);
    c.mainChartWidget->update();
    const std::pair<QWidget *, Channel> boxes[] = {
        {c.heartRateCheck, Channel::HeartRate}, {c.speedCheck, Channel::Speed}, {c.cadenceCheck, Channel::Cadence},
        {c.altitudeCheck, Channel::Altitude}, {c.powerCheck, Channel::Power},
    };
    for (const auto &[box, channel] : boxes)
        setFontColor(box, look.curveColors[std::size_t(channel)]);
}

void readLimits(const ViewControls &c, Recording &r)
{
    r.Lower1 = c.zone1LowerSpin->value();
    r.Upper1 = c.zone1UpperSpin->value();
    r.Lower2 = c.zone2LowerSpin->value();
    r.Upper2 = c.zone2UpperSpin->value();
    r.Lower3 = c.zone3LowerSpin->value();
    r.Upper3 = c.zone3UpperSpin->value();
    r.CadenceLower = c.cadenceBandLowerSpin->value();
    r.CadenceUpper = c.cadenceBandUpperSpin->value();
    r.SpeedLower = c.speedBandLowerSpin->value();
    r.SpeedUpper = c.speedBandUpperSpin->value();
}

// The altitude rise and descent, or nothing without altitudes.
void writeAltitudeLine(const ViewControls &c, const ZonePanelFigures &figures)
{
    if (c.riseAndDescentLabel)
        c.riseAndDescentLabel->setText(altitudeText(figures));
}

// What the info panel says of the samples, in the altitude line's place
// (which it hides meanwhile), and over the chart while that is empty.
void writeSampleNotice(const ViewControls &c, const SampleNotice &notice)
{
    if (!c.sampleNoticeLabel)
        return;
    const QString text = notice.text();
    if (notice.isShown())
        c.sampleNoticeLabel->setText(text);
    c.sampleNoticeLabel->setVisible(notice.isShown());
    if (c.riseAndDescentLabel)
        c.riseAndDescentLabel->setVisible(!notice.isShown());
    c.mainChartWidget->setNotice(notice.overChart ? text : QString());
}

void applyPanelColors(const ViewControls &c)
{
    const struct
    {
        QAbstractButton *button;
        std::array<QWidget *, 3> widgets;
    } groups[] = {
        {c.zone1ColorButton, {c.zone1Check, c.zone1ShareLabel, c.zone1TimeLabel}}, {c.zone2ColorButton, {c.zone2Check, c.zone2TimeLabel, c.zone2ShareLabel}},
        {c.zone3ColorButton, {c.zone3Check, c.zone3TimeLabel, c.zone3ShareLabel}}, {c.cadenceBelowColorButton, {c.belowBandTimeLabel, c.belowBandShareLabel, nullptr}},
        {c.cadenceInColorButton, {c.inBandTimeLabel, c.inBandShareLabel, nullptr}},     {c.cadenceAboveColorButton, {c.aboveBandTimeLabel, c.aboveBandShareLabel, nullptr}},
    };
    for (const auto &group : groups)
        for (QWidget *widget : group.widgets)
            if (widget)
                setFontColor(widget, buttonColor(group.button));
}

} // namespace

AthleteProfile athleteFrom(const ViewControls &c)
{
    AthleteProfile athlete;
    if (c.athleteSexCombo)
        athlete.sex = c.athleteSexCombo->currentIndex() == 1 ? AthleteSex::Female : AthleteSex::Male;
    if (c.athleteRestingHeartRateSpin)
        athlete.restingHeartRate = c.athleteRestingHeartRateSpin->value();
    if (c.athleteMaximumHeartRateSpin)
        athlete.maximumHeartRate = c.athleteMaximumHeartRateSpin->value();
    return athlete;
}

void RebuildGraphs(const ViewControls &c, Recording &r, std::int32_t DataPerPoint, EditorSelection *selection,
                   ZonePanelFigures *figures)
{
    RebuildGraphs(c, r, DataPerPoint, editorLines(*c.fileTextMemo), selection, figures);
}

void RebuildGraphs(const ViewControls &c, Recording &r, std::int32_t DataPerPoint, const TextLines &lines,
                   EditorSelection *selection, ZonePanelFigures *figures)
{
    using namespace MainSeries;
    const BusyCursor busy(c.form);

    if (c.switchBandsButton->isChecked()) {
        c.switchBandsButton->setChecked(false);
        c.bandsLabel->setText(ids(u"IDS_222"));
    }

    {
        // The selection box is refreshed once the new curves exist (at the end);
        // a refresh from the undo notification here would only be overwritten.
        const QSignalBlocker quiet(c.mainChartWidget);
        c.mainChartWidget->undoZoom();
    }
    c.mainChartWidget->setAxisAutomatic(AxisId::Bottom, true);
    applyAppearance(c);
    readLimits(c, r);
    c.zone1Check->setText(zoneCaption(1, r.Lower1, r.Upper1));
    c.zone2Check->setText(zoneCaption(2, r.Lower2, r.Upper2));
    c.zone3Check->setText(zoneCaption(3, r.Lower3, r.Upper3));

    Chart &chart = c.mainChartWidget->chart();
    for (int index = 0; index < chart.seriesCount(); ++index)
        chart.series(index).clear();
    c.zonePieChart->series(zonePieSeries).clear();
    FillSplitTimes(c, lines, r.layout);

    r.ClockOffset = c.clockTimeButton->isChecked() ? clockOffsetOf(r.StartTime) : 0.0;
    CurveResult result = BuildCurves(lines, curveSettingsOf(r, DataPerPoint, filterLimitsFrom(c)));
    // The load of the whole recording takes every sample: this build's when it has
    // one a point, else a build of its own beside the rest of the work.
    const HeartRateReference reference = heartRateReference(r, athleteFrom(c));
    const bool hasSamples = result.hasSamples();
    std::future<std::optional<TrainingLoad>> load;
    if (DataPerPoint == 1) {
        std::promise<std::optional<TrainingLoad>> ready;
        ready.set_value(trainingLoadOf(result, r.Interval, reference));
        load = ready.get_future();
    } else {
        load = std::async(lines.size() < ParallelFrom ? std::launch::deferred : std::launch::async,
                          [&lines, header = r.header(), reference] { return trainingLoadOf(lines, header, reference); });
    }
    takeBuildCounts(r, result);
    // Unzoomed, the time axis spans the whole recording whichever curves are ticked,
    // so that the Selection box then averages every sample.
    chart.axis(AxisId::Bottom).setAutomaticExtent(recordingSpan(result, r));
    addZoneLimitLines(chart, r, DataPerPoint, result,
                      {buttonColor(c.zone1ColorButton), buttonColor(c.zone2ColorButton), buttonColor(c.zone3ColorButton)});

    // The selection box describes the curves just built (the refresh inside the
    // undo above would have seen the previous ones). Its averages are worked out
    // while the curves are filled, over the time range they will span; should
    // the filled chart show another range, they are worked out again. With a
    // selection cache, the cache is parsed from the same lines meanwhile.
    SelectionInput input = selectionInput(c, r);
    const AxisRange predicted = bottomRangeAfterFill(chart, result);
    input.bottomMin = predicted.minimum;
    input.bottomMax = predicted.maximum;
    const std::launch policy = lines.size() < ParallelFrom ? std::launch::deferred : std::launch::async;
    std::future<SelectionValues> averaging = std::async(policy, [&lines, input, selection] {
        if (!selection)
            return averageSelection(lines, input);
        selection->reset(lines, input.SampleStartLine, input.ScanEndLine, input.layout);
        return selection->cachedAverage(input);
    });

    fillCurveSeries(chart, result, curveColors(c), isConvertedText(lines));
    enableCurveBoxes(c, shownChannels(result, r.layout));
    applyOwnScales(c);

    const ZonePanelFigures panel = zonePanelFigures(result, r.layout.isDevice(), lines);
    if (figures)
        *figures = panel;
    writeSampleNotice(c, panel.notice);
    writeAltitudeLine(c, panel);
    c.pointCountLabel->setText(pointCountText(r.PointCount));
    c.fileNoteText->setText(noteText(r.Note));
    writeZoneLabels({c.zone1TimeLabel, c.zone2TimeLabel, c.zone3TimeLabel}, {c.zone1ShareLabel, c.zone2ShareLabel, c.zone3ShareLabel}, r.HrZoneCounts,
                    panel.HrZoneSeconds, DataPerPoint, r, panel);
    const std::array<QLabel *, 3> bandTimes = {c.belowBandTimeLabel, c.inBandTimeLabel, c.aboveBandTimeLabel};
    const std::array<QLabel *, 3> bandShares = {c.belowBandShareLabel, c.inBandShareLabel, c.aboveBandShareLabel};
    if (panel.hasCadence)
        writeZoneLabels(bandTimes, bandShares, r.CadenceBandCounts, panel.CadenceBandSeconds, DataPerPoint, r, panel);
    else
        writeEmptyZoneLabels(bandTimes, bandShares);

    Series &zonePie = c.zonePieChart->series(zonePieSeries);
    fillZonePie(zonePie, r.HrZoneCounts, {buttonColor(c.zone1ColorButton), buttonColor(c.zone2ColorButton), buttonColor(c.zone3ColorButton)});
    applyPanelColors(c);
    if (panel.hasCadence)
        fillBandPie(c, r.CadenceBandCounts, {c.cadenceBelowColorButton, c.cadenceInColorButton, c.cadenceAboveColorButton});
    else
        c.bandPieChart->series(bandPieSeries).clear();

    // A watch's file with R-R values has the HRV of its beats beside its curves.
    BeatSeries beats = std::move(result.beats);
    if (const DocumentFile *file = documentFile(c.fileTextMemo->document());
        beats.rrIntervalsMs.empty() && file && !file->beatsText.isEmpty())
        beats = beatsOfRecordingText(TextLines(file->beatsText));
    bindHrvTab(c, r, std::move(beats.rrIntervalsMs), std::move(beats.beatTimes));

    SelectionValues values = averaging.get();
    if (selection)
        selection->attach(c.fileTextMemo->document());
    const SelectionInput shown = selectionInput(c, r);
    if (shown.bottomMin != input.bottomMin || shown.bottomMax != input.bottomMax)
        values = selection ? selection->cachedAverage(shown) : averageSelection(lines, shown);
    writeSelectionLabels(c, values);
    if (c.trainingLoadLabel)
        c.trainingLoadLabel->setText(hasSamples ? trainingLoadText(load.get()) : QString());
}

void showPanelValues(const ViewControls &c, const Recording &r, std::int32_t DataPerPoint,
                     const ZonePanelFigures &figures)
{
    c.zone1Check->setText(zoneCaption(1, r.Lower1, r.Upper1));
    c.zone2Check->setText(zoneCaption(2, r.Lower2, r.Upper2));
    c.zone3Check->setText(zoneCaption(3, r.Lower3, r.Upper3));
    c.pointCountLabel->setText(pointCountText(r.PointCount));
    c.fileNoteText->setText(noteText(r.Note));
    writeZoneLabels({c.zone1TimeLabel, c.zone2TimeLabel, c.zone3TimeLabel}, {c.zone1ShareLabel, c.zone2ShareLabel, c.zone3ShareLabel}, r.HrZoneCounts,
                    figures.HrZoneSeconds, DataPerPoint, r, figures);
    writeAltitudeLine(c, figures);
    writeSampleNotice(c, figures.notice);
    // The band group as the toggle shows it now, with its title and slice names.
    switchBands(c, r, DataPerPoint, figures);
}

} // namespace zorvan
