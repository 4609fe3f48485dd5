#include "samplelayout.h"

namespace zorvan {
namespace {

// An SMode or Mode value: digits only, as written by the monitors.
bool isDigitText(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool digitIsOne(QStringView text, int digit)
{
    return digit >= 1 && digit <= text.size() && text[digit - 1] == u'1';
}

void setField(SampleLayout &layout, Channel c, int column) { layout.fields[std::size_t(channelIndex(c))] = column; }

// SMode: one column for each channel digit that is 1, in table order; the
// power balance and pedalling index share one column after the power.
void applySMode(SampleLayout &layout, QStringView sMode)
{
    int column = 1;
    for (const ChannelColumn &entry : kChannelColumns) {
        if (entry.sModeDigit == 0)
            continue;
        setField(layout, entry.channel, digitIsOne(sMode, entry.sModeDigit) ? column++ : SampleLayout::kAbsent);
    }
    layout.usUnits = digitIsOne(sMode, kSModeUsUnitsDigit);
}

// Mode (three characters): the second 1 adds a speed column after the heart
// rate; the first picks cadence (0), altitude (1) or neither (3) next; the
// third 1 means US units.
bool applyMode(SampleLayout &layout, QStringView mode)
{
    if (mode.size() != 3 || !isDigitText(mode))
        return false;
    int column = 1;
    setField(layout, Channel::Speed, mode[1] == u'1' ? column++ : SampleLayout::kAbsent);
    setField(layout, Channel::Cadence, mode[0] == u'0' ? column : SampleLayout::kAbsent);
    setField(layout, Channel::Altitude, mode[0] == u'1' ? column : SampleLayout::kAbsent);
    setField(layout, Channel::Power, SampleLayout::kAbsent);
    layout.usUnits = mode[2] == u'1';
    return true;
}

} // namespace

SampleLayout makeSampleLayout(const LayoutKeys &keys)
{
    SampleLayout layout;
    if (!keys.version) {
        layout.intervalSeconds = keys.storedInterval == 1 ? 60 : keys.storedInterval;
        return layout;
    }
    layout.kind = RecordingKind::Device;
    layout.intervalSeconds = keys.storedInterval;
    layout.beatToBeat = keys.storedInterval == kBeatToBeatInterval;
    layout.startDelayMs = keys.startDelayMs;
    layout.lapRows = *keys.version >= 106 ? 5 : 3;

    const bool oldKey = *keys.version <= 105;
    bool read = false;
    if (oldKey && keys.mode)
        read = applyMode(layout, *keys.mode);
    if (!read && keys.sMode && isDigitText(*keys.sMode)) {
        applySMode(layout, *keys.sMode);
        read = true;
    }
    if (!read) {
        // Heart rate, speed and cadence as in an own file, with the device's timing.
        layout.fields = SampleLayout().fields;
        layout.usUnits = false;
    }
    for (const ChannelColumn &entry : kChannelColumns)
        layout.scales[std::size_t(channelIndex(entry.channel))] = layout.usUnits ? entry.usScale : entry.metricScale;
    return layout;
}

} // namespace zorvan
