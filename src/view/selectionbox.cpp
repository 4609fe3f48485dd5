#include "view/selectionbox.h"

#include "analysis/selection.h"
#include "chart/chartwidget.h"
#include "format/daytime.h"
#include "format/numbers.h"
#include "format/textlines.h"
#include "hrm/commands/filecommands.h"
#include "hrm/commands/ids.h"
#include "view/editorselection.h"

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

void ShowSelectionValues(const ViewControls &c, const Recording &r)
{
    showSelectionValues(c, r, editorLines(*c.Memo1));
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
    return input;
}

void showSelectionValues(const ViewControls &c, const Recording &r, const TextLines &lines)
{
    writeSelectionLabels(c, averageSelection(lines, selectionInput(c, r)));
}

void writeSelectionLabels(const ViewControls &c, const SelectionValues &values)
{
    c.Label30->setText(ids(u"IDS_197") + formatDayFraction(values.duration, pattern::HhMmSs));
    c.Label31->setText(ids(u"IDS_253") + formatNumber(values.heartRate.value_or(0.0), pattern::Int));
    c.Label58->setText(ids(u"IDS_255") + formatNumber(values.cadence.value_or(0.0), pattern::Int));
    c.Label89->setText(ids(u"IDS_257") + formatNumber(values.speed.value_or(0.0), pattern::Int2Dec));
}

} // namespace zorvan
