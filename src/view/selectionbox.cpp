#include "view/selectionbox.h"

#include "analysis/selection.h"
#include "chart/chartwidget.h"
#include "workout/workoutfigures.h"
#include "base/textlines.h"
#include "ui/language/ids.h"
#include "view/editorselection.h"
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

void ShowSelectionValues(const ViewControls &c, const Recording &r, EditorSelection &selection)
{
    writeSelectionLabels(c, selection.refresh(*c.fileTextMemo, selectionInput(c, r)));
}

SelectionInput selectionInput(const ViewControls &c, const Recording &r)
{
    return selectionInputOf(r, filterLimitsFrom(c), c.mainChartWidget->chart().range(AxisId::Bottom));
}

void writeSelectionLabels(const ViewControls &c, const SelectionValues &values)
{
    std::array<bool, kChannelCount> present{};
    for (int ch = 0; ch < kChannelCount; ++ch)
        present[std::size_t(ch)] = hasChannel(c, channelIndex(Channel(ch)));
    const SelectionTexts texts = selectionTexts(values, present);
    if (c.shown)
        for (std::size_t ch = 0; ch < std::size_t(kChannelCount); ++ch)
            c.shown->channels[ch].averageText = texts.averages[ch];
    c.selectionDurationLabel->setText(texts.duration);
    for (std::size_t ch = 0; ch < std::size_t(kChannelCount); ++ch) {
        if (QLabel *label = c.averageLabels[ch])
            label->setText(texts.averages[ch]);
    }
}

} // namespace zorvan
