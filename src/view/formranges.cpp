#include "view/formranges.h"

#include "view/settingsform.h"

#include <QAbstractSlider>
#include <QSpinBox>
#include <QVariant>
#include <QWidget>

namespace zorvan {

namespace {

using namespace ControlRanges;

RangedControl plain(const char *name, IntRange range)
{
    return {name, range};
}

// The slider that sets `bound` of `axis`, starting at the widest.
RangedControl axisSlider(const char *name, const AxisBounds &axis, const IntRange &bound, bool setsUpperBound)
{
    const IntRange positions = axis.sliderRange(bound);
    return {name, positions, axis.top(), true, setsUpperBound ? positions.lowest : positions.highest};
}

} // namespace

const std::vector<RangedControl> &rangedControls()
{
    static const std::vector<RangedControl> controls = {
        plain("heartRateDismissBelowSpin", FilterLimit), plain("heartRateDismissOverSpin", FilterLimit), plain("speedDismissBelowSpin", FilterLimit),
        plain("speedDismissOverSpin", FilterLimit), plain("cadenceDismissBelowSpin", FilterLimit), plain("cadenceDismissOverSpin", FilterLimit),
        plain("zone1LowerSpin", ZoneLimit),   plain("zone1UpperSpin", ZoneLimit),   plain("zone2LowerSpin", ZoneLimit),
        plain("zone2UpperSpin", ZoneLimit),  plain("zone3LowerSpin", ZoneLimit),  plain("zone3UpperSpin", ZoneLimit),
        plain("cadenceBandLowerSpin", BandLimit),  plain("cadenceBandUpperSpin", BandLimit),  plain("speedBandLowerSpin", BandLimit),
        plain("speedBandUpperSpin", BandLimit),  plain("dataPerPointSpin", DataPerPoint),
        plain("altitudeAxisMinimumSpin", AltitudeScale), plain("altitudeAxisMaximumSpin", AltitudeScale),
        plain("powerAxisMinimumSpin", PowerScale),    plain("powerAxisMaximumSpin", PowerScale),
        plain("temperatureAxisMinimumSpin", TemperatureScale), plain("temperatureAxisMaximumSpin", TemperatureScale),
        plain("athleteRestingHeartRateSpin", RestingHeartRate), plain("athleteMaximumHeartRateSpin", MaximumHeartRate),
        plain("alpha1WindowSpin", Alpha1Window),    plain("alpha1StepSpin", Alpha1Step),
        axisSlider("leftAxisMaximumSlider", LeftAxis, LeftAxis.upper, true),
        axisSlider("leftAxisMinimumSlider", LeftAxis, LeftAxis.lower, false),
        axisSlider("rightAxisMaximumSlider", RightAxis, RightAxis.upper, true),
        axisSlider("rightAxisMinimumSlider", RightAxis, RightAxis.lower, false),
        plain("timeRangeStartSlider", TimeSlider), plain("timeRangeEndSlider", TimeSlider), plain("depth3DSlider", Depth3D),
    };
    return controls;
}

void applyControlRanges(QWidget &form)
{
    for (const RangedControl &c : rangedControls()) {
        QObject *found = findInWindow(form, QString::fromLatin1(c.name));
        if (auto *spin = qobject_cast<QSpinBox *>(found)) {
            spin->setRange(c.range.lowest, c.range.highest);
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(found)) {
            slider->setRange(c.range.lowest, c.range.highest);
            if (c.isAxisSlider) {
                slider->setProperty("axisTop", c.axisTop);
                slider->setValue(c.start);
            }
        }
    }
}

} // namespace zorvan
