#include "view/selectionbox.h"

#include "analysis/selection.h"
#include "chart/chartwidget.h"
#include "format/daytime.h"
#include "format/numbers.h"
#include "format/textlines.h"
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
    SelectionInput input;
    input.SampleStartLine = r.SampleStartLine;
    input.ScanEndLine = r.ScanEndLine;
    input.Interval = r.Interval;
    input.ClockOffset = r.ClockOffset;
    input.bottomMin = c.Chart1->axisMinimum(AxisId::Bottom);
    input.bottomMax = c.Chart1->axisMaximum(AxisId::Bottom);
    input.limits = filterLimitsFrom(c);
    input.layout = r.layout;
    return input;
}

void writeSelectionLabels(const ViewControls &c, const SelectionValues &values)
{
    c.Label30->setText(ids(u"IDS_197") + formatDayFraction(values.duration, pattern::HhMmSs));
    const struct
    {
        QLabel *label;
        Channel channel;
        QStringView prefix;
        QStringView pattern;
        QStringView unit;
    } fields[] = {
        {c.Label31, Channel::HeartRate, u"IDS_253", pattern::Int, u""},
        {c.Label58, Channel::Cadence, u"IDS_255", pattern::Int, u""},
        {c.Label89, Channel::Speed, u"IDS_257", pattern::Int2Dec, u""},
        {c.Label91, Channel::Altitude, u"IDS_260", pattern::Int, u" m"},
        {c.Label92, Channel::Power, u"IDS_261", pattern::Int, u" W"},
    };
    for (const auto &field : fields) {
        if (!field.label)
            continue;
        if (!hasChannel(c, channelIndex(field.channel))) {
            field.label->clear();
            continue;
        }
        const double average = values.value(field.channel).value_or(0.0);
        field.label->setText(ids(field.prefix) + formatNumber(average, field.pattern) + field.unit.toString());
    }
}

} // namespace zorvan
