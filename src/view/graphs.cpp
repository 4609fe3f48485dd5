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
    return {buttonColor(c.BitBtn5), buttonColor(c.BitBtn2), buttonColor(c.BitBtn3), buttonColor(c.BitBtn16),
            buttonColor(c.BitBtn17)};
}

// The chart's look from the Settings tab, and the curve colours on their check boxes.
void applyAppearance(const ViewControls &c)
{
    ChartLook look;
    look.horizontalGrid = c.CheckBox7->isChecked();
    look.verticalGrid = c.CheckBox8->isChecked();
    look.orthogonal = c.CheckBox11->isChecked();
    look.gradient = c.CheckBox12->isChecked();
    look.gradientStart = buttonColor(c.BitBtn11);
    look.gradientEnd = buttonColor(c.BitBtn12);
    look.highContrast = c.HighContrastBox && c.HighContrastBox->isChecked();
    look.curveColors = curveColors(c);
    applyChartLook(c.Chart1->chart(), look);
    c.Chart1->update();
    const std::pair<QWidget *, Channel> boxes[] = {
        {c.CheckBox4, Channel::HeartRate}, {c.CheckBox5, Channel::Speed}, {c.CheckBox6, Channel::Cadence},
        {c.CheckBox13, Channel::Altitude}, {c.CheckBox14, Channel::Power},
    };
    for (const auto &[box, channel] : boxes)
        setFontColor(box, look.curveColors[std::size_t(channel)]);
}

void readLimits(const ViewControls &c, Recording &r)
{
    r.Lower1 = c.SpinEdit7->value();
    r.Upper1 = c.SpinEdit8->value();
    r.Lower2 = c.SpinEdit9->value();
    r.Upper2 = c.SpinEdit10->value();
    r.Lower3 = c.SpinEdit11->value();
    r.Upper3 = c.SpinEdit12->value();
    r.CadenceLower = c.SpinEdit14->value();
    r.CadenceUpper = c.SpinEdit15->value();
    r.SpeedLower = c.SpinEdit16->value();
    r.SpeedUpper = c.SpinEdit17->value();
}

// The altitude rise and descent, or nothing without altitudes.
void writeAltitudeLine(const ViewControls &c, const ZonePanelFigures &figures)
{
    if (c.Label90)
        c.Label90->setText(altitudeText(figures));
}

// What the info panel says of the samples, in the altitude line's place
// (which it hides meanwhile), and over the chart while that is empty.
void writeSampleNotice(const ViewControls &c, const SampleNotice &notice)
{
    if (!c.Label93)
        return;
    const QString text = notice.text();
    if (notice.isShown())
        c.Label93->setText(text);
    c.Label93->setVisible(notice.isShown());
    if (c.Label90)
        c.Label90->setVisible(!notice.isShown());
    c.Chart1->setNotice(notice.overChart ? text : QString());
}

void applyPanelColors(const ViewControls &c)
{
    const struct
    {
        QAbstractButton *button;
        std::array<QWidget *, 3> widgets;
    } groups[] = {
        {c.BitBtn4, {c.CheckBox1, c.Label14, c.Label19}}, {c.BitBtn6, {c.CheckBox2, c.Label20, c.Label27}},
        {c.BitBtn7, {c.CheckBox3, c.Label21, c.Label28}}, {c.BitBtn8, {c.Label18, c.Label55, nullptr}},
        {c.BitBtn9, {c.Label53, c.Label56, nullptr}},     {c.BitBtn10, {c.Label54, c.Label57, nullptr}},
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
    if (c.AthleteSexBox)
        athlete.sex = c.AthleteSexBox->currentIndex() == 1 ? AthleteSex::Female : AthleteSex::Male;
    if (c.AthleteRestSpin)
        athlete.restingHeartRate = c.AthleteRestSpin->value();
    if (c.AthleteMaxSpin)
        athlete.maximumHeartRate = c.AthleteMaxSpin->value();
    return athlete;
}

void RebuildGraphs(const ViewControls &c, Recording &r, std::int32_t DataPerPoint, EditorSelection *selection,
                   ZonePanelFigures *figures)
{
    RebuildGraphs(c, r, DataPerPoint, editorLines(*c.Memo1), selection, figures);
}

void RebuildGraphs(const ViewControls &c, Recording &r, std::int32_t DataPerPoint, const TextLines &lines,
                   EditorSelection *selection, ZonePanelFigures *figures)
{
    using namespace MainSeries;
    const BusyCursor busy(c.form);

    if (c.SpeedButton13->isChecked()) {
        c.SpeedButton13->setChecked(false);
        c.Label17->setText(ids(u"IDS_222"));
    }

    {
        // The selection box is refreshed once the new curves exist (at the end);
        // a refresh from the undo notification here would only be overwritten.
        const QSignalBlocker quiet(c.Chart1);
        c.Chart1->undoZoom();
    }
    c.Chart1->setAxisAutomatic(AxisId::Bottom, true);
    applyAppearance(c);
    readLimits(c, r);
    c.CheckBox1->setText(zoneCaption(1, r.Lower1, r.Upper1));
    c.CheckBox2->setText(zoneCaption(2, r.Lower2, r.Upper2));
    c.CheckBox3->setText(zoneCaption(3, r.Lower3, r.Upper3));

    Chart &chart = c.Chart1->chart();
    for (int index = 0; index < chart.seriesCount(); ++index)
        chart.series(index).clear();
    c.Chart2->series(Series5).clear();
    FillSplitTimes(c, lines, r.layout);

    r.ClockOffset = c.SpeedButton9->isChecked() ? clockOffsetOf(r.StartTime) : 0.0;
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
                      {buttonColor(c.BitBtn4), buttonColor(c.BitBtn6), buttonColor(c.BitBtn7)});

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
    c.Label13->setText(pointCountText(r.PointCount));
    c.StaticText2->setText(noteText(r.Note));
    writeZoneLabels({c.Label19, c.Label20, c.Label21}, {c.Label14, c.Label27, c.Label28}, r.HrZoneCounts,
                    panel.HrZoneSeconds, DataPerPoint, r, panel);
    const std::array<QLabel *, 3> bandTimes = {c.Label18, c.Label53, c.Label54};
    const std::array<QLabel *, 3> bandShares = {c.Label55, c.Label56, c.Label57};
    if (panel.hasCadence)
        writeZoneLabels(bandTimes, bandShares, r.CadenceBandCounts, panel.CadenceBandSeconds, DataPerPoint, r, panel);
    else
        writeEmptyZoneLabels(bandTimes, bandShares);

    Series &zonePie = c.Chart2->series(Series5);
    fillZonePie(zonePie, r.HrZoneCounts, {buttonColor(c.BitBtn4), buttonColor(c.BitBtn6), buttonColor(c.BitBtn7)});
    applyPanelColors(c);
    if (panel.hasCadence)
        fillBandPie(c, r.CadenceBandCounts, {c.BitBtn8, c.BitBtn9, c.BitBtn10});
    else
        c.Chart4->series(Series13).clear();

    // A watch's file with R-R values has the HRV of its beats beside its curves.
    BeatSeries beats = std::move(result.beats);
    if (const DocumentFile *file = documentFile(c.Memo1->document());
        beats.rrIntervalsMs.empty() && file && !file->beatsText.isEmpty())
        beats = beatsOfRecordingText(TextLines(file->beatsText));
    bindHrvTab(c, r, std::move(beats.rrIntervalsMs), std::move(beats.beatTimes));

    SelectionValues values = averaging.get();
    if (selection)
        selection->attach(c.Memo1->document());
    const SelectionInput shown = selectionInput(c, r);
    if (shown.bottomMin != input.bottomMin || shown.bottomMax != input.bottomMax)
        values = selection ? selection->cachedAverage(shown) : averageSelection(lines, shown);
    writeSelectionLabels(c, values);
    if (c.TrainingLoadLabel)
        c.TrainingLoadLabel->setText(hasSamples ? trainingLoadText(load.get()) : QString());
}

void showPanelValues(const ViewControls &c, const Recording &r, std::int32_t DataPerPoint,
                     const ZonePanelFigures &figures)
{
    c.CheckBox1->setText(zoneCaption(1, r.Lower1, r.Upper1));
    c.CheckBox2->setText(zoneCaption(2, r.Lower2, r.Upper2));
    c.CheckBox3->setText(zoneCaption(3, r.Lower3, r.Upper3));
    c.Label13->setText(pointCountText(r.PointCount));
    c.StaticText2->setText(noteText(r.Note));
    writeZoneLabels({c.Label19, c.Label20, c.Label21}, {c.Label14, c.Label27, c.Label28}, r.HrZoneCounts,
                    figures.HrZoneSeconds, DataPerPoint, r, figures);
    writeAltitudeLine(c, figures);
    writeSampleNotice(c, figures.notice);
    // The band group as the toggle shows it now, with its title and slice names.
    SpeedButton13Click(c, r, DataPerPoint, figures);
}

} // namespace zorvan
