/*
 * Keeps the band pie, its labels and the visibility of the main chart's curves in step with the
 * window's controls. Switching bands picks one of two sets of counts, seconds and colour buttons,
 * fills the pie from it and then writes and colours the labels. Curve visibility goes through
 * curveCheckClicked, which enableCurveBoxes also calls for the boxes it has just enabled or
 * disabled. The enabled state of a curve box doubles as the record of which channels the file has,
 * and hasChannel reads it back.
 */
#include "view/zonepanel.h"

#include "chart/chartwidget.h"
#include "ui/colors.h"
#include "view/mainchart.h"
#include "workout/channels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <vector>

namespace zorvan {

// Reads the colours from the buttons at each call, so a changed button colour reaches the pie at
// its next fill. The inner call passes a series first and so resolves to another overload, not to
// this function.
void fillBandPie(const ViewControls &c, const std::array<std::int32_t, 3> &counts,
                 const std::array<QAbstractButton *, 3> &colorButtons)
{
    fillBandPie(c.bandPieChart->series(MainSeries::bandPieSeries), counts,
                {buttonColor(colorButtons[0]), buttonColor(colorButtons[1]), buttonColor(colorButtons[2])});
}

void writeZoneTexts(const std::array<QLabel *, 3> &times, const std::array<QLabel *, 3> &shares, const ZoneTexts &texts)
{
    for (std::size_t i = 0; i < 3; ++i) {
        times[i]->setText(texts.times[i]);
        shares[i]->setText(texts.shares[i]);
    }
}

void writeEmptyZoneLabels(const std::array<QLabel *, 3> &times, const std::array<QLabel *, 3> &shares)
{
    writeZoneTexts(times, shares, emptyZoneTexts());
}

void writeZoneLabels(const std::array<QLabel *, 3> &times, const std::array<QLabel *, 3> &shares,
                     const std::array<std::int32_t, 3> &counts, const std::array<double, 3> &seconds,
                     std::int32_t DataPerPoint, const Recording &r, const ZonePanelFigures &figures)
{
    // Without a result from zoneTexts the labels keep what they show; an empty optional is not
    // turned into placeholders.
    if (const std::optional<ZoneTexts> texts = zoneTexts(counts, seconds, DataPerPoint, r, figures))
        writeZoneTexts(times, shares, *texts);
}

void switchBands(const ViewControls &c, const Recording &r, std::int32_t DataPerPoint,
                        const ZonePanelFigures &figures)
{
    const bool speedView = c.switchBandsButton->isChecked();
    const std::array<std::int32_t, 3> &counts = speedView ? r.SpeedBandCounts : r.CadenceBandCounts;
    const std::array<double, 3> &seconds = speedView ? figures.SpeedBandSeconds : figures.CadenceBandSeconds;
    const bool present = speedView ? figures.hasSpeed : figures.hasCadence;
    const std::array<QAbstractButton *, 3> buttons = speedView
                                                         ? std::array{c.speedBelowColorButton, c.speedInColorButton, c.speedAboveColorButton}
                                                         : std::array{c.cadenceBelowColorButton, c.cadenceInColorButton, c.cadenceAboveColorButton};
    c.bandsLabel->setText(speedView ? QCoreApplication::translate("Zonepanel", "Speedzones")
                                 : QCoreApplication::translate("Zonepanel", "Cadencezones"));
    const std::array<QLabel *, 3> times = {c.belowBandTimeLabel, c.inBandTimeLabel, c.aboveBandTimeLabel};
    const std::array<QLabel *, 3> shares = {c.belowBandShareLabel, c.inBandShareLabel, c.aboveBandShareLabel};
    // Clearing the pie and writing placeholders keeps figures of the other band set from staying
    // on screen under the new title.
    if (!present) {
        c.bandPieChart->series(MainSeries::bandPieSeries).clear();
        writeEmptyZoneLabels(times, shares);
        return;
    }
    fillBandPie(c, counts, buttons);
    // Returns only after the pie is filled, since the pie takes the counts alone. The label texts
    // and their colours stay as they were.
    if (r.Interval == 0)
        return;
    writeZoneLabels(times, shares, counts, seconds, DataPerPoint, r, figures);
    for (int i = 0; i < 3; ++i) {
        setFontColor(times[i], buttonColor(buttons[i]));
        setFontColor(shares[i], buttonColor(buttons[i]));
    }
}

void curveCheckClicked(const ViewControls &c, const QObject *sender)
{
    using namespace MainSeries;
    struct Row
    {
        QCheckBox *box;
        std::vector<int> series;
    };
    std::vector<Row> rows = {
        {c.zone3Check, {zone3UpperSeries, zone3LowerSeries}},
        {c.zone2Check, {zone2UpperSeries, zone2LowerSeries}},
        {c.zone1Check, {zone1UpperSeries, zone1LowerSeries}},
    };
    // A channel row switches one series, while a zone row above switches its upper and lower limit
    // line together.
    for (const ChannelRow &channel : kChannels)
        rows.push_back({c.curveBoxes[std::size_t(channel.channel)], {channel.mainSeries}});
    for (const Row &row : rows) {
        // The null test comes first, so a null sender cannot match a box that does not exist.
        if (!row.box || row.box != sender)
            continue;
        Chart &chart = c.mainChartWidget->chart();
        // Both conditions are needed: a ticked box of a missing channel gives true && false, so
        // its curve is hidden while the tick survives.
        for (int index : row.series)
            chart.series(index).setActive(row.box->isChecked() && row.box->isEnabled());
    }
}

bool hasChannel(const ViewControls &c, int index)
{
    // The index is not checked here and must be a valid position in curveBoxes. A channel without
    // a box counts as absent.
    const QCheckBox *box = c.curveBoxes[std::size_t(index)];
    return box && box->isEnabled();
}

void enableCurveBoxes(const ViewControls &c, const std::array<bool, kAllChannelCount> &present)
{
    const std::array<QCheckBox *, kAllChannelCount> &boxes = c.curveBoxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i])
            continue;
        // The curve colour is the box's text colour in every state; a disabled box
        // shows the usual grey instead, so that it reads as unavailable.
        QPalette palette = boxes[i]->palette();
        // The application's default palette for this kind of widget supplies the grey. Copying
        // just the Disabled group leaves the box's active and inactive colours alone.
        const QPalette standard = QApplication::palette(boxes[i]);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
        boxes[i]->setPalette(palette);
        // Must come before curveCheckClicked, which reads isEnabled. Enabling a box emits no
        // click, so the curve is updated by an explicit call.
        boxes[i]->setEnabled(present[i]);
        curveCheckClicked(c, boxes[i]);
    }
}

} // namespace zorvan
