#include "view/selectionbox.h"

#include "analysis/selection.h"
#include "chart/chartwidget.h"
#include "workout/workoutfigures.h"
#include "base/textlines.h"
#include "ui/language/ids.h"
#include "view/editorselection.h"
#include "view/zonepanel.h"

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
    c.selectionDurationLabel->setText(texts.duration);
    const std::pair<QLabel *, Channel> fields[] = {
        {c.averageHeartRateLabel, Channel::HeartRate}, {c.averageCadenceLabel, Channel::Cadence}, {c.averageSpeedLabel, Channel::Speed},
        {c.averageAltitudeLabel, Channel::Altitude},  {c.averagePowerLabel, Channel::Power},
    };
    for (const auto &[label, channel] : fields) {
        if (label)
            label->setText(texts.averages[std::size_t(channel)]);
    }
}

} // namespace zorvan
