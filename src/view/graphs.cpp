/*
 * Turns the preferences held by the window's controls and the editor's lines into one Workout,
 * then moves its parts into the widgets. The options are collected before the rebuild changes a
 * widget, so the whole build sees one consistent set of preferences. The Recording is replaced
 * next, because the zone captions and the band figures are written from it, and the refresh of the
 * stretch comes near the end, when the new curves and the HRV tab are in place. The small write
 * helpers put each text in its label and, when ViewControls::shown is set, keep a copy there.
 * showPanelValues reuses these helpers with a kept Recording and its figures, without building
 * again.
 */
#include "view/graphs.h"

#include "analysis/curves.h"
#include "analysis/trainingload.h"
#include "analysis/zonetext.h"
#include "chart/chartwidget.h"
#include "view/editortext.h"
#include "formats/hrm/header.h"
#include "base/numbers.h"
#include "view/axissliders.h"
#include "ui/colors.h"
#include "view/editorselection.h"
#include "view/hrvbinding.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"
#include "view/selectionbox.h"
#include "view/splittab.h"
#include "view/zonepanel.h"
#include "formats/hrm/activitytext.h"
#include "workout/workoutbuild.h"
#include "workout/workoutfigures.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextDocument>

#include <optional>

namespace zorvan {

namespace {

// The hourglass for the length of one rebuild.
class BusyCursor
{
  public:
    // A null form is allowed: constructor and destructor then both do nothing.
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
    // Not copyable, because the destructor of a copy would take the hourglass away while the first
    // object still needs it.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

  private:
    QWidget *m_form;
};

// Colours are matched to channels by index alone, so curveColorButtons has to keep the channel
// order and hold a button for each entry of ChannelColors.
ChannelColors curveColors(const ViewControls &c)
{
    ChannelColors colors;
    for (std::size_t ch = 0; ch < colors.size(); ++ch)
        colors[ch] = buttonColor(c.curveColorButtons[ch]);
    return colors;
}

// The chart's look as the Settings tab holds it.
ChartLook chartLookFrom(const ViewControls &c)
{
    ChartLook look;
    look.horizontalGrid = c.horizontalGridCheck->isChecked();
    look.verticalGrid = c.verticalGridCheck->isChecked();
    look.orthogonal = c.orthogonalCheck->isChecked();
    look.gradient = c.gradientCheck->isChecked();
    look.gradientStart = buttonColor(c.gradientStartColorButton);
    look.gradientEnd = buttonColor(c.gradientEndColorButton);
    // The one optional box here: without it the look has no high contrast. The boxes above are
    // read without a null check and must exist.
    look.highContrast = c.highContrastCheck && c.highContrastCheck->isChecked();
    look.curveColors = curveColors(c);
    return look;
}

// The chart's look from the Settings tab, and the curve colours on their check boxes.
void applyAppearance(const ViewControls &c, const ChartLook &look)
{
    applyChartLook(c.mainChartWidget->chart(), look);
    // The look was written into the chart object that the widget holds; update() schedules the
    // repaint, which Qt does later from the event loop.
    c.mainChartWidget->update();
    for (std::size_t ch = 0; ch < c.curveBoxes.size(); ++ch)
        setFontColor(c.curveBoxes[ch], look.curveColors[ch]);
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
    // Kept only when it belongs over the chart. Otherwise the kept text is emptied, so that the
    // notice of an earlier recording does not stay behind.
    if (c.shown)
        c.shown->chartNoticeText = notice.overChart ? text : QString();
    // When there is nothing to show, the old text can stay in the label, as the next step hides
    // it.
    if (notice.isShown())
        c.sampleNoticeLabel->setText(text);
    // The two labels get opposite visibility from the same condition, so they share one place in
    // the panel without both being shown.
    c.sampleNoticeLabel->setVisible(notice.isShown());
    if (c.riseAndDescentLabel)
        c.riseAndDescentLabel->setVisible(!notice.isShown());
    c.mainChartWidget->setNotice(notice.overChart ? text : QString());
}

// Each group gives the colour of one button to its check box and labels. The zone groups have
// three widgets and the band groups two, so a nullptr fills the third place and the loop below
// skips it. The order within a group has no effect, since all its widgets get the same colour.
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
    if (c.shown)
        c.shown->zoneColors = {buttonColor(c.zone1ColorButton), buttonColor(c.zone2ColorButton), buttonColor(c.zone3ColorButton)};
    for (const auto &group : groups)
        for (QWidget *widget : group.widgets)
            if (widget)
                setFontColor(widget, buttonColor(group.button));
}

// The point count, the note and the zone times of the info panel.
void writePanelTexts(const ViewControls &c, const QString &points, const QString &note,
                     const std::optional<ZoneTexts> &zones)
{
    // Without `zones` both the kept zone times and the zone labels stay as they are; the point
    // count and the note are written in either case.
    if (c.shown) {
        c.shown->pointCountText = points;
        c.shown->noteText = note;
        if (zones)
            c.shown->zoneTimeTexts = zones->times;
    }
    c.pointCountLabel->setText(points);
    c.fileNoteText->setText(note);
    if (zones)
        writeZoneTexts({c.zone1TimeLabel, c.zone2TimeLabel, c.zone3TimeLabel}, {c.zone1ShareLabel, c.zone2ShareLabel, c.zone3ShareLabel}, *zones);
}

// The preferences in force as the window's controls hold them.
WorkoutOptions workoutOptionsFrom(const ViewControls &c, std::int32_t DataPerPoint)
{
    // Gathers everything the build needs to know from the window into one value, so that
    // makeWorkout is handed plain data and not the controls.
    WorkoutOptions o;
    o.DataPerPoint = DataPerPoint;
    o.limits = filterLimitsFrom(c);
    o.CadenceLower = c.cadenceBandLowerSpin->value();
    o.CadenceUpper = c.cadenceBandUpperSpin->value();
    o.SpeedLower = c.speedBandLowerSpin->value();
    o.SpeedUpper = c.speedBandUpperSpin->value();
    // A flat array: lower and upper limit of zone 1, then of zone 2, then of zone 3. The position
    // is all that tells the six values apart.
    o.zoneLimits = std::array{c.zone1LowerSpin->value(),  c.zone1UpperSpin->value(),  c.zone2LowerSpin->value(),
                              c.zone2UpperSpin->value(), c.zone3LowerSpin->value(), c.zone3UpperSpin->value()};
    o.zoneLines = {c.zone1Check->isChecked(), c.zone2Check->isChecked(), c.zone3Check->isChecked()};
    // A channel without a check box counts as not ticked.
    for (std::size_t ch = 0; ch < c.curveBoxes.size(); ++ch)
        o.curves[ch] = c.curveBoxes[ch] && c.curveBoxes[ch]->isChecked();
    o.look = chartLookFrom(c);
    o.zoneColors = {buttonColor(c.zone1ColorButton), buttonColor(c.zone2ColorButton), buttonColor(c.zone3ColorButton)};
    for (std::size_t ch = 0; ch < c.ownScales.size(); ++ch) {
        // The automatic box stands for the whole group: where it is null the channel keeps the
        // default scale, and where it is set, lowest and highest must be set too.
        if (const ViewControls::OwnScaleControls &scale = c.ownScales[ch]; scale.automatic)
            o.ownScales[ch] = {scale.automatic->isChecked(), scale.lowest->value(), scale.highest->value()};
    }
    // Taken from the chart itself, not from a control of the Settings tab.
    o.background = c.mainChartWidget->chart().background();
    // Without an HRV tab the default artefact choice and α1 settings of WorkoutOptions stay in
    // force.
    if (c.hrvTab) {
        o.artefacts = c.hrvTab->artefactChoice();
        o.alpha1 = c.hrvTab->alpha1Settings();
    }
    o.alpha1Curve = c.alpha1Check && c.alpha1Check->isChecked();
    o.athlete = athleteFrom(c);
    o.clockTime = c.clockTimeButton->isChecked();
    return o;
}

} // namespace

// A control that is missing leaves the default of AthleteProfile. Only index 1 of the combo box
// means female; any other index, also the -1 of a combo box without a selection, gives male.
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

// `r` is input and output: its header goes into the build, and then the whole Recording is
// replaced by the one built. `selection` and `figures` may both be null.
void RebuildGraphs(const ViewControls &c, Recording &r, std::int32_t DataPerPoint, const TextLines &lines,
                   EditorSelection *selection, ZonePanelFigures *figures)
{
    using namespace MainSeries;
    // A named object, so the hourglass stays until the function returns, also when an exception
    // ends it.
    const BusyCursor busy(c.form);

    // Every figure first, from the controls' preferences: the one build, with the averages
    // from the selection cache (parsed from the same lines meanwhile) when there is one.
    const WorkoutOptions options = workoutOptionsFrom(c, DataPerPoint);
    // Null when the document has no file attached; the build then gets an empty beats text.
    const DocumentFile *file = documentFile(c.fileTextMemo->document());
    SelectionAverager average;
    // The cache can be reset only when the first input arrives, since the sample lines and the
    // layout come with it. isReset is the lambda's own state, hence mutable: the first call resets
    // and later ones just ask the cache. `lines` is held by reference and must outlive the lambda.
    if (selection)
        average = [&lines, selection, isReset = false](const SelectionInput &input) mutable {
            if (!isReset) {
                selection->reset(lines, input.SampleStartLine, input.ScanEndLine, input.layout);
                isReset = true;
            }
            return selection->cachedAverage(input);
        };
    Workout workout = makeWorkout(lines, r.header(), options, file ? file->beatsText : QString(), average);
    // Made while the workout still holds its recording, which the next step moves out. From there
    // on the recording's values are read from `r`.
    const WorkoutTexts texts = workoutTexts(workout, DataPerPoint);
    r = std::move(workout.recording);

    // Then the widgets, once.
    if (c.switchBandsButton->isChecked()) {
        // The band group is filled with cadence figures further down, so the toggle and the title
        // have to go back to cadence first.
        c.switchBandsButton->setChecked(false);
        c.bandsLabel->setText(QCoreApplication::translate("Graphs", "Cadencezones"));
    }
    {
        // The selection box is refreshed once the new curves are in (at the end); a refresh
        // from the undo notification here would only be overwritten.
        const QSignalBlocker quiet(c.mainChartWidget);
        c.mainChartWidget->undoZoom();
    }
    // Automatic again, so that a range fixed earlier does not hold the axis against the extent
    // taken from the build below.
    c.mainChartWidget->setAxisAutomatic(AxisId::Bottom, true);
    applyAppearance(c, options.look);
    c.zone1Check->setText(zoneCaption(1, r.Lower1, r.Upper1));
    c.zone2Check->setText(zoneCaption(2, r.Lower2, r.Upper2));
    c.zone3Check->setText(zoneCaption(3, r.Lower3, r.Upper3));

    // The built curves, limit lines, artefact marks and α1 curve take the place of the chart's.
    Chart &chart = c.mainChartWidget->chart();
    // The chart keeps its number of series. With 12 series in the chart and 10 in the build, 0 to
    // 9 are replaced and 10 and 11 emptied. The build's series are moved from and must not be read
    // afterwards.
    for (int index = 0; index < chart.seriesCount(); ++index) {
        if (index >= workout.mainChart.seriesCount())
            chart.series(index).clear();
        else
            chart.series(index) = std::move(workout.mainChart.series(index));
    }
    chart.axis(AxisId::Bottom).setAutomaticExtent(workout.mainChart.axis(AxisId::Bottom).automaticExtent());
    Series &zonePie = c.zonePieChart->series(zonePieSeries);
    zonePie.clear();
    zonePie.copyPointsFrom(workout.zonePie);
    FillSplitTimes(c, workout.splits);
    enableCurveBoxes(c, workout.present);
    applyOwnScales(c);

    // Copied for the caller, as the workout ends with this function while showPanelValues needs
    // the figures later.
    if (figures)
        *figures = workout.panel;
    const ZonePanelFigures &panel = workout.panel;
    writeSampleNotice(c, texts.notice);
    writeAltitudeLine(c, panel);
    writePanelTexts(c, texts.pointCount, texts.note, texts.zones);
    // Below, in, above: the labels here and the colour buttons passed to fillBandPie must keep the
    // same order, because both are paired with r.CadenceBandCounts.
    const std::array<QLabel *, 3> bandTimes = {c.belowBandTimeLabel, c.inBandTimeLabel, c.aboveBandTimeLabel};
    const std::array<QLabel *, 3> bandShares = {c.belowBandShareLabel, c.inBandShareLabel, c.aboveBandShareLabel};
    if (panel.hasCadence)
        writeZoneLabels(bandTimes, bandShares, r.CadenceBandCounts, panel.CadenceBandSeconds, DataPerPoint, r, panel);
    else
        writeEmptyZoneLabels(bandTimes, bandShares);
    applyPanelColors(c);
    if (panel.hasCadence)
        fillBandPie(c, r.CadenceBandCounts, {c.cadenceBelowColorButton, c.cadenceInColorButton, c.cadenceAboveColorButton});
    else
        c.bandPieChart->series(bandPieSeries).clear();

    // Before the refresh below, so that the stretch is worked out from the new beats. workout.hrv
    // is moved out and is not to be read after this.
    bindHrvTab(c, r, std::move(workout.hrv));

    // The Selection box and the HRV tab of the stretch shown: the build's averages while the
    // chart shows the stretch they cover.
    if (selection)
        selection->attach(c.fileTextMemo->document());
    // The bounds are compared for exact equality: only the very stretch of the build reuses its
    // averages. Any other one is looked up in the cache or, without a selection, averaged from the
    // lines. The lambda refers to locals of this function, so it must not be kept after the call.
    refreshStretch(c, r, workout.present, [&](const SelectionInput &input) {
        if (input.bottomMin == workout.stretch.minimum && input.bottomMax == workout.stretch.maximum)
            return workout.selection;
        return selection ? selection->cachedAverage(input) : averageSelection(lines, input);
    });
    if (c.shown)
        c.shown->trainingLoadText = texts.trainingLoad;
    if (c.trainingLoadLabel)
        c.trainingLoadLabel->setText(texts.trainingLoad);
}

// The captions and texts are put together from `r` and `figures` the same way as in RebuildGraphs,
// so a change to one of the two usually belongs in the other as well.
void showPanelValues(const ViewControls &c, const Recording &r, std::int32_t DataPerPoint,
                     const ZonePanelFigures &figures)
{
    c.zone1Check->setText(zoneCaption(1, r.Lower1, r.Upper1));
    c.zone2Check->setText(zoneCaption(2, r.Lower2, r.Upper2));
    c.zone3Check->setText(zoneCaption(3, r.Lower3, r.Upper3));
    writePanelTexts(c, pointCountText(r.PointCount), noteText(r.Note),
                    zoneTexts(r.HrZoneCounts, figures.HrZoneSeconds, DataPerPoint, r, figures));
    writeAltitudeLine(c, figures);
    writeSampleNotice(c, figures.notice);
    // The band group as the toggle shows it now, with its title and slice names.
    switchBands(c, r, DataPerPoint, figures);
}

} // namespace zorvan
