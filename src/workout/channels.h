#pragma once

#include "chart/chartmodel.h"
#include "formats/hrm/samplelayout.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QRgb>
#include <QStringView>

#include <array>

// The channels as the program shows them: one row per channel (heart rate, speed,
// cadence, altitude, power, temperature), in Channel order, with what every layer above the
// file formats needs of it. The main chart's curves, the Selection box, the report's
// rows and curves, the window's curve check boxes, colour buttons and average labels
// and the charts' summaries in words all loop over this table; a new channel is a row
// here (see "Adding a channel" in the README).
namespace zorvan {

// Where a channel's average stands on the report's title band (millimetres).
struct ReportSpot
{
    const char *name; // the label's name on the page
    double left;
    double top;
};

struct ChannelRow
{
    Channel channel;
    // The main chart: the curve's series (the main chart adds them in this order, the
    // first three before the zone limit lines), its title (the English source text of the
    // context "MainChart", as designed; channelTitle gives it in the interface language),
    // its colour as designed (and its colour button's), its axis, and for a curve on a
    // scale of its own the least span of that scale (0: on the axis).
    int mainSeries;
    const char *designTitle;
    QRgb designColor;
    VerticalAxis axis;
    double ownScaleSpan;
    // The Selection box: the caption (a source text of the context "Workoutfigures"), the
    // number pattern and the unit after it.
    const char *averageCaption;
    QStringView averagePattern;
    QStringView averageUnit;
    // The chart's summary in words: the name (a source text of the context "Chartsummary")
    // and the decimals of its figures.
    const char *summaryName;
    int summaryDecimals;
    // The main window's controls by object name: the curve's check box, its colour
    // button and the Selection box's label; for a curve on a scale of its own, the Settings
    // tab's box that makes the scale automatic and the fields of its lowest and highest value
    // (else nullptr).
    const char *curveBox;
    const char *colorButton;
    const char *averageLabel;
    const char *ownScaleBox;
    const char *ownScaleLowest;
    const char *ownScaleHighest;
    // The report's label of the average.
    ReportSpot reportAverage;
    // The preferences of the curve: whether it is ticked, and its colour.
    bool Settings::*shownSetting;
    QColor Settings::*colorSetting;
};

inline constexpr std::array<ChannelRow, kAllChannelCount> kChannels{{
    {Channel::HeartRate, 0, QT_TRANSLATE_NOOP("MainChart", "HR"), 0xff0000ff, VerticalAxis::Left, 0.0, QT_TRANSLATE_NOOP("Workoutfigures", "HR:    "),
     u"##0", u"", QT_TRANSLATE_NOOP("Chartsummary", "heart rate"), 0, "heartRateCheck", "heartRateColorButton", "averageHeartRateLabel", nullptr, nullptr, nullptr,
     {"reportAverageHeartRateLabel", 97.4, 27.3}, &Settings::heartRateCurveShown, &Settings::heartRateColor},
    {Channel::Speed, 1, QT_TRANSLATE_NOOP("MainChart", "Speed"), 0xff008000, VerticalAxis::Right, 0.0, QT_TRANSLATE_NOOP("Workoutfigures", "Speed: "),
     u"##0.00", u"", QT_TRANSLATE_NOOP("Chartsummary", "speed"), 1, "speedCheck", "speedColorButton", "averageSpeedLabel", nullptr, nullptr, nullptr,
     {"reportAverageSpeedLabel", 97.4, 40.0}, &Settings::speedCurveShown, &Settings::speedColor},
    {Channel::Cadence, 2, QT_TRANSLATE_NOOP("MainChart", "Cadence"), 0xff800000, VerticalAxis::Right, 0.0, QT_TRANSLATE_NOOP("Workoutfigures", "Kad.:  "), u"##0", u"", QT_TRANSLATE_NOOP("Chartsummary", "cadence"), 0, "cadenceCheck", "cadenceColorButton", "averageCadenceLabel", nullptr, nullptr,
     nullptr, {"reportAverageCadenceLabel", 97.4, 33.6}, &Settings::cadenceCurveShown, &Settings::cadenceColor},
    {Channel::Altitude, 10, QT_TRANSLATE_NOOP("MainChart", "Altitude"), 0xff800080, VerticalAxis::Right, 20.0, QT_TRANSLATE_NOOP("Workoutfigures", "Alt.:  "), u"##0", u" m", QT_TRANSLATE_NOOP("Chartsummary", "altitude"), 0, "altitudeCheck", "altitudeColorButton", "averageAltitudeLabel", "altitudeAxisAutoCheck",
     "altitudeAxisMinimumSpin", "altitudeAxisMaximumSpin", {"reportAverageAltitudeLabel", 143.9, 33.6}, &Settings::altitudeCurveShown,
     &Settings::altitudeColor},
    {Channel::Power, 11, QT_TRANSLATE_NOOP("MainChart", "Power"), 0xffff8000, VerticalAxis::Right, 50.0, QT_TRANSLATE_NOOP("Workoutfigures", "Power: "),
     u"##0", u" W", QT_TRANSLATE_NOOP("Chartsummary", "power"), 0, "powerCheck", "powerColorButton", "averagePowerLabel", "powerAxisAutoCheck", "powerAxisMinimumSpin",
     "powerAxisMaximumSpin", {"reportAveragePowerLabel", 143.9, 40.0}, &Settings::powerCurveShown, &Settings::powerColor},
    {Channel::Temperature, 12, QT_TRANSLATE_NOOP("MainChart", "Temperature"), 0xff404040, VerticalAxis::Right, 5.0,
     QT_TRANSLATE_NOOP("Workoutfigures", "Temp.: "), u"##0.0", u" \u00B0C", QT_TRANSLATE_NOOP("Chartsummary", "temperature"), 1, "temperatureCheck",
     "temperatureColorButton", "averageTemperatureLabel", "temperatureAxisAutoCheck", "temperatureAxisMinimumSpin",
     "temperatureAxisMaximumSpin", {"reportAverageTemperatureLabel", 143.9, 46.4}, &Settings::temperatureCurveShown,
     &Settings::temperatureColor},
}};

// The channels whose curves come before the zone limit lines in the main chart.
inline constexpr int kFirstCurves = 3;

inline constexpr const ChannelRow &channelRow(Channel channel) { return kChannels[std::size_t(channel)]; }

// The curve's title in the interface language ("Puls" in Danish).
inline QString channelTitle(const ChannelRow &row) { return QCoreApplication::translate("MainChart", row.designTitle); }

// The table is in Channel order.
constexpr bool channelsInOrder()
{
    for (std::size_t i = 0; i < kChannels.size(); ++i)
        if (std::size_t(kChannels[i].channel) != i)
            return false;
    return true;
}
static_assert(channelsInOrder(), "kChannels lists the channels in Channel order");

// The main chart adds the first kFirstCurves curves, six zone limit lines and the artefact
// marks, then the other curves, and the α1 curve after them (workoutcharts.h).
constexpr bool mainSeriesInOrder()
{
    for (std::size_t i = 0; i < kChannels.size(); ++i)
        if (kChannels[i].mainSeries != int(i < std::size_t(kFirstCurves) ? i : i + 7))
            return false;
    return true;
}
static_assert(mainSeriesInOrder(), "a channel's curve comes at its place in the main chart");

} // namespace zorvan
