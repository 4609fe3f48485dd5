#include "view/selectionbox.h"

#include "analysis/selection.h"
#include "chart/chartwidget.h"
#include "workout/workoutfigures.h"
#include "base/textlines.h"
#include "view/editorselection.h"
#include "view/hrvtab.h"
#include "view/zonepanel.h"
#include "workout/workoutview.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace zorvan {

FilterLimits filterLimitsFrom(const ViewControls &c)
{
    FilterLimits limits;
    limits.heartRateLow = c.heartRateDismissBelowSpin->value();
    limits.heartRateHigh = c.heartRateDismissOverSpin->value();
    limits.speedLow = c.speedDismissBelowSpin->value();
    limits.speedHigh = c.speedDismissOverSpin->value();
    limits.cadenceLow = c.cadenceDismissBelowSpin->value();
    limits.cadenceHigh = c.cadenceDismissOverSpin->value();
    return limits;
}

ShownStretch shownStretch(const ViewControls &c)
{
    const Chart &chart = c.mainChartWidget->chart();
    return {chart.range(AxisId::Bottom), chart.axis(AxisId::Bottom).isAutomatic()};
}

void refreshStretch(const ViewControls &c, const Recording &r, const std::array<bool, kAllChannelCount> &present,
                    const SelectionAverager &average)
{
    static const HrvSeries noBeats;
    const bool hasBeats = c.hrvTab && c.hrvTab->hasBeats();
    const StretchSource source{r, present, filterLimitsFrom(c), hasBeats ? c.hrvTab->series() : noBeats};
    const SelectionRefresh refresh = refreshSelection(source, shownStretch(c), average,
                                                      hasBeats ? c.hrvTab->shownStretch() : std::nullopt);

    if (c.shown)
        for (std::size_t ch = 0; ch < std::size_t(kAllChannelCount); ++ch)
            c.shown->channels[ch].averageText = refresh.texts.averages[ch];
    c.selectionDurationLabel->setText(refresh.texts.duration);
    for (std::size_t ch = 0; ch < std::size_t(kAllChannelCount); ++ch) {
        if (QLabel *label = c.averageLabels[ch])
            label->setText(refresh.texts.averages[ch]);
    }
    if (refresh.hrv)
        c.hrvTab->showStretch(*refresh.hrv);
}

void ShowSelectionValues(const ViewControls &c, const Recording &r, EditorSelection &selection)
{
    // The channels the file has, as the last rebuild enabled their curve boxes.
    std::array<bool, kAllChannelCount> present{};
    for (int ch = 0; ch < kAllChannelCount; ++ch)
        present[std::size_t(ch)] = hasChannel(c, channelIndex(Channel(ch)));
    refreshStretch(c, r, present, [&c, &selection](const SelectionInput &input) {
        return selection.refresh(*c.fileTextMemo, input);
    });
}

} // namespace zorvan
