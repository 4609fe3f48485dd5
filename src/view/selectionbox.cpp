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
    limits.heartRateLow = c.SpinEdit1->value();
    limits.heartRateHigh = c.SpinEdit2->value();
    limits.speedLow = c.SpinEdit3->value();
    limits.speedHigh = c.SpinEdit4->value();
    limits.cadenceLow = c.SpinEdit5->value();
    limits.cadenceHigh = c.SpinEdit6->value();
    return limits;
}

void ShowSelectionValues(const ViewControls &c, const Recording &r, EditorSelection &selection)
{
    writeSelectionLabels(c, selection.refresh(*c.Memo1, selectionInput(c, r)));
}

SelectionInput selectionInput(const ViewControls &c, const Recording &r)
{
    return selectionInputOf(r, filterLimitsFrom(c), c.Chart1->chart().range(AxisId::Bottom));
}

void writeSelectionLabels(const ViewControls &c, const SelectionValues &values)
{
    std::array<bool, kChannelCount> present{};
    for (int ch = 0; ch < kChannelCount; ++ch)
        present[std::size_t(ch)] = hasChannel(c, channelIndex(Channel(ch)));
    const SelectionTexts texts = selectionTexts(values, present);
    c.Label30->setText(texts.duration);
    const std::pair<QLabel *, Channel> fields[] = {
        {c.Label31, Channel::HeartRate}, {c.Label58, Channel::Cadence}, {c.Label89, Channel::Speed},
        {c.Label91, Channel::Altitude},  {c.Label92, Channel::Power},
    };
    for (const auto &[label, channel] : fields) {
        if (label)
            label->setText(texts.averages[std::size_t(channel)]);
    }
}

} // namespace zorvan
