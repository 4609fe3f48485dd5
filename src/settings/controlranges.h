#pragma once

#include <climits>

// The ranges of the main window's number controls and lists, defined once: the
// preference fields and their restore, the value-axis and time sliders beside the
// chart, and the lists whose item is stored. The window sets its controls from
// these at start (view/formranges.h), the restore keeps stored values in them,
// and the window-free build and the exports use them where they stand in for a
// control. Units are those of the control: beats per minute, km/h, rpm, metres,
// watts, seconds, percent or item numbers.
namespace zorvan {

// The whole numbers from `lowest` to `highest`, both included.
struct IntRange
{
    int lowest = 0;
    int highest = 0;

    constexpr bool contains(int value) const { return value >= lowest && value <= highest; }
    constexpr int clamped(int value) const { return value < lowest ? lowest : value > highest ? highest : value; }
    constexpr bool operator==(const IntRange &other) const
    {
        return lowest == other.lowest && highest == other.highest;
    }
};

// A value axis beside the chart, set by two sliders: the bounds each one can set.
// A slider runs the other way from its axis (position 0 at its top gives the
// largest bound), so both of an axis's sliders read their bound as top − position.
struct AxisBounds
{
    IntRange upper; // the range of the axis's upper bound
    IntRange lower; // the range of its lower bound

    // The bound at a slider's position 0.
    constexpr int top() const { return upper.highest; }
    // The positions of the slider that sets a bound in `bound`.
    constexpr IntRange sliderRange(const IntRange &bound) const
    {
        return {top() - bound.highest, top() - bound.lowest};
    }
    // The axis as the sliders stand at the start, each at its widest.
    constexpr IntRange start() const { return {lower.lowest, upper.highest}; }
};

namespace ControlRanges {

// Settings tab.
inline constexpr IntRange FilterLimit{INT_MIN, INT_MAX}; // the curves' filter limits take any number
inline constexpr IntRange ZoneLimit{0, 250};             // the zone fields, beats per minute
inline constexpr IntRange BandLimit{0, 250};             // the cadence and speed bands
inline constexpr IntRange DataPerPoint{1, 1000};
inline constexpr IntRange AltitudeScale{-500, 9000}; // metres
inline constexpr IntRange PowerScale{0, 3000};       // watts
inline constexpr IntRange TemperatureScale{-60, 80};  // degrees Celsius
inline constexpr IntRange RestingHeartRate{20, 150};
inline constexpr IntRange MaximumHeartRate{80, 250};
// HRV tab: α1's window and step, seconds.
inline constexpr IntRange Alpha1Window{30, 600};
inline constexpr IntRange Alpha1Step{1, 60};

// Beside the chart: heart rate on the left axis, speed and cadence on the right.
inline constexpr AxisBounds LeftAxis{{0, 250}, {-70, 250}};
inline constexpr AxisBounds RightAxis{{0, 150}, {0, 150}};
// The time sliders below the chart, percent of the recorded span, and the 3D depth.
inline constexpr IntRange TimeSlider{0, 100};
inline constexpr IntRange Depth3D{1, 80};

// The item numbers of lists and menus whose choice is stored.
inline constexpr IntRange LanguageNumber{1, 3}; // 1 Danish, 2 English, 3 German
// Any other catalogue's two-letter code "xy": 1000 + 26 × (x − 'a') + (y − 'a').
inline constexpr IntRange CatalogueCodeNumber{1000, 1000 + 26 * 26 - 1};
inline constexpr IntRange PicturePlacementItem{0, 2}; // centred, stretched, tiled
inline constexpr IntRange ArtefactMethodItem{0, 3};
inline constexpr IntRange ArtefactLevelItem{0, 4};
inline constexpr IntRange AthleteSexItem{0, 1}; // male, female

} // namespace ControlRanges

} // namespace zorvan
