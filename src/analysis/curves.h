#pragma once

#include "analysis/beats.h"
#include "analysis/filterlimits.h"
#include "base/defaultinit.h"
#include "base/textlines.h"
#include "formats/hrm/recording.h"
#include "formats/hrm/samples.h"
#include "formats/hrm/temperature.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// BuildCurves: the graph builder's scan of the editor text. It reads the [Note]
// line and the [HRData] samples, averages every DataPerPoint consecutive samples
// into one point and counts the points per heart-rate zone and per cadence and
// speed band. Window-free: text lines and settings in, a plain result out.
//
// Times are day fractions: point r (counted from 1) lies at
// DataPerPoint × r × Interval / 86400 + ClockOffset, at the end of its samples.
// Values are in the units shown (the layout's scales applied): beats per
// minute, km/h, per minute, metres, watts.
//
// Blank lines (empty or only blanks) in [HRData] are no samples.
//
// R-R recordings (layout.beatToBeat): each sample is the time since the
// previous beat in milliseconds; its heart rate is 60000 / value, values of 0
// or below are no beats. A point is DataPerPoint consecutive beats: its heart
// rate is the mean of their heart rates, it lies at the time of its last beat,
// and it lasts as long as the sum of its beats' intervals, so zone and band
// times are sums of intervals (HrZoneSeconds and the like), not counts times
// a step.
namespace zorvan {

struct CurveSettings
{
    std::int32_t DataPerPoint = 1; // values below 1 are taken as 1
    std::int32_t Interval = 60;    // seconds between samples
    double ClockOffset = 0.0;      // day fraction added to every x
    // Heart-rate zone n: Lower n <= average <= Upper n, the average taken to the
    // whole beat (a half upwards), so that adjoining zones 50-150 and 151-170
    // leave no rate out.
    std::int32_t Lower1 = 0, Upper1 = 0;
    std::int32_t Lower2 = 0, Upper2 = 0;
    std::int32_t Lower3 = 0, Upper3 = 0;
    std::int32_t CadenceLower = 80, CadenceUpper = 100; // band: Lower <= average <= Upper
    std::int32_t SpeedLower = 30, SpeedUpper = 35;      // km/h
    FilterLimits limits;  // which points are drawn; counting ignores them
    SampleLayout layout;  // which field is which channel, units, R-R
};

// One curve: the value of each drawn point and, once a point has been left
// out, the point numbers too (4 more bytes a point); while no point is left
// out, the i-th value belongs to point i + 1. x() computes the time of a point
// from its number, so the storage stays compact; only the points of an R-R
// recording, which do not lie at even steps, keep their times. While every point's sum of
// samples lies in 0 .. 65535 the sums are kept (2 bytes a point) and y()
// scales them, exactly as the builder would; else the values are kept as
// floats (4 bytes a point).
class Curve
{
public:
    qsizetype size() const { return qsizetype(m_wide ? m_values.size() : m_sums.size()); }
    bool isEmpty() const { return size() == 0; }
    double x(qsizetype i) const
    {
        if (!m_times.empty())
            return m_times[std::size_t(pointNumber(i) - 1)] / 86400.0 + m_clockOffset;
        return m_stepSeconds * double(pointNumber(i)) / 86400.0 + m_clockOffset;
    }
    double y(qsizetype i) const
    {
        return m_wide ? m_values[std::size_t(i)] : float(double(m_sums[std::size_t(i)]) * m_scale);
    }
    std::int32_t pointNumber(qsizetype i) const
    {
        return m_points.empty() ? std::int32_t(i + 1) : m_points[std::size_t(i)];
    }
    // Whether the points lie at times of their own (R-R) rather than every stepSeconds(),
    // at x = stepSeconds() × pointNumber(i) / 86400 + clockOffset().
    bool hasOwnTimes() const { return !m_times.empty(); }
    double stepSeconds() const { return m_stepSeconds; }
    double clockOffset() const { return m_clockOffset; }
    // While the values are kept as sums: y(i) = float(sums()[i] × sumScale()).
    using Sums = std::vector<std::uint16_t, DefaultInitAllocator<std::uint16_t>>;
    bool keepsSums() const { return !m_wide; }
    const Sums &sums() const { return m_sums; }
    double sumScale() const { return m_scale; }
    // Hands the sums and the point numbers over (a curve that keepsSums() and has no
    // times of its own); the curve is empty afterwards.
    std::pair<Sums, std::vector<std::int32_t>> takeSums()
    {
        std::pair<Sums, std::vector<std::int32_t>> taken{std::move(m_sums), std::move(m_points)};
        m_sums = {};
        m_points = {};
        return taken;
    }
    std::size_t memoryBytes() const
    {
        return m_points.capacity() * sizeof(std::int32_t) + m_sums.capacity() * sizeof(std::uint16_t)
               + m_values.capacity() * sizeof(float) + m_times.capacity() * sizeof(double);
    }

private:
    friend class CurveBuilder;
    friend class BeatCurveBuilder;
    friend class TemperatureCurveBuilder;
    std::vector<std::int32_t> m_points; // empty while the points run 1, 2, 3 …
    std::vector<std::uint16_t, DefaultInitAllocator<std::uint16_t>> m_sums; // while !m_wide
    std::vector<float, DefaultInitAllocator<float>> m_values;               // once m_wide
    std::vector<double> m_times; // R-R only: seconds from the start of each point, by point number
    bool m_wide = false;
    double m_scale = 0.0;       // value of a sum of 1: 1 / DataPerPoint (tenths for speeds)
    double m_stepSeconds = 0.0; // DataPerPoint × Interval
    double m_clockOffset = 0.0;
};

// Barometric altimeters read whole metres (or feet) and drift by a metre or
// two with the air pressure and the temperature, so counting every step adds
// up noise (a ride of 67 m climbed reads 156 m sample by sample). Among the
// usual 3 to 5 m, 4 m comes nearest the ascent the monitors themselves give for
// the recordings that carry it: 3 m makes a ride of 67 m read 99 m, 5 m nearly
// halves another one of 50 m to 28 m, 4 m gives 91 m and 37 m.
inline constexpr double kAltitudeHysteresisMetres = 4.0;

// Altitude climbed and descended over the whole recording, in metres. Where
// the file's [Trip] section gives the monitor's ascent, rise is that ascent
// and descent is what the altitude samples then leave for it: the ascent less
// the net gain from the first sample to the last (0 at least), since the
// monitor gives no descent. Otherwise both are worked out from the samples
// with a hysteresis of kAltitudeHysteresisMetres: a sample counts once it lies
// that far above or below the last sample counted, and the last sample closes
// the count, so rise - descent is the net gain. Lowest and highest are of the
// raw samples.
struct AltitudeSummary
{
    double rise = 0.0;
    double descent = 0.0;
    double lowest = 0.0;
    double highest = 0.0;
};

struct CurveResult
{
    Curve heartRate; // beats per minute
    Curve speed;     // km/h
    Curve cadence;   // per minute
    Curve altitude;  // metres
    Curve power;     // watts
    Curve temperature; // degrees Celsius, of a converted text's [Temperature] section
    // Bit channelIndex(c) is set when the file has channel c (from its layout;
    // temperature when the text's [Temperature] section holds a value).
    std::uint8_t channels = 0;
    // The values of that section, one per sample; nothing without any.
    std::shared_ptr<const TemperatureSamples> temperatureSamples;
    // Sample lines taken (blank lines are none; beats of an R-R recording).
    std::int64_t SampleCount = 0;
    // Per completed point r (cell 0 unused): the heart rate of the point's latest
    // sample whose heart rate converted, 0 when none did.
    PointHeartRates HrPoints;
    std::int32_t PointCount = 0;                     // completed points
    // The points that are not wholly of a watch's pause (see BuildCurves), of
    // which the zone and band shares are: PointCount but for such a text.
    std::int32_t recordedPoints = 0;
    std::array<std::int32_t, 3> HrZoneCounts{};      // zones 1, 2, 3
    std::array<std::int32_t, 3> CadenceBandCounts{}; // below, inside, above
    std::array<std::int32_t, 3> SpeedBandCounts{};   // below, inside, above
    // One past the last line index the scan visited (the number of lines, or one
    // more when the last line is "[Note]").
    std::int32_t ScanEndLine = 0;
    std::optional<QString> Note;                 // set when the text has a "[Note]" line
    std::optional<std::int32_t> SampleStartLine; // the line after the one containing "HRData"

    // The time the points of each zone and band stand for, in seconds: points
    // × DataPerPoint × Interval, or for R-R the sum of the points' intervals.
    std::array<double, 3> HrZoneSeconds{};
    std::array<double, 3> CadenceBandSeconds{};
    std::array<double, 3> SpeedBandSeconds{};
    double totalSeconds = 0.0; // of all points
    bool timedPoints = false;  // R-R: use the seconds above, not counts × step
    // Set when the file has an altitude column and at least one altitude sample.
    std::optional<AltitudeSummary> altitudeSummary;
    // Some sample line has blanks, not a tab, between two of its values (read
    // as separators in a device recording only; see hrm/samples.h).
    bool blankSeparatedSamples = false;
    BeatSeries beats; // R-R recordings only

    bool hasChannel(Channel c) const { return (channels >> channelIndex(c)) & 1; }
    // Whether [HRData] held any sample; without one the info panel says so.
    bool hasSamples() const { return SampleCount > 0; }
    const Curve &curve(Channel c) const { return *curvePointers()[std::size_t(channelIndex(c))]; }
    Curve &curve(Channel c) { return const_cast<Curve &>(std::as_const(*this).curve(c)); }

    std::size_t memoryBytes() const
    {
        std::size_t bytes = HrPoints.capacity() * sizeof(std::int32_t)
                            + (beats.rrIntervalsMs.capacity() + beats.beatTimes.capacity()) * sizeof(double);
        for (const Curve *c : curvePointers())
            bytes += c->memoryBytes();
        return bytes;
    }

private:
    std::array<const Curve *, kAllChannelCount> curvePointers() const
    {
        return {&heartRate, &speed, &cadence, &altitude, &power, &temperature};
    }
};

// The rise, descent (with the hysteresis), lowest and highest of altitude
// samples in file units, times `scale` (metres per file unit); nothing without
// samples. With `monitorAscent` (file units), rise and descent come from it
// as AltitudeSummary says.
std::optional<AltitudeSummary> altitudeSummaryOf(const std::vector<std::int32_t> &samples, double scale,
                                                 std::optional<std::int32_t> monitorAscent = std::nullopt);

// Every line is read, the last one included. A sample whose heart rate does not
// convert counts with the previous sample's heart rate within its point (0 for
// the first); a missing altitude counts as the last altitude read before it;
// other missing fields add nothing to their sums. A
// trailing group of fewer than DataPerPoint samples makes no point. In the text
// made of a watch's file (isConvertedText), an empty field is no value (the
// paused seconds): a point none of whose samples has a value of a channel is
// not drawn in that curve (which breaks there) and lies in no cadence or speed
// band, so that the band times are of the recorded time. A point of such a
// text with no value but heart rates of 0 is a paused one, outside recordedPoints.
// Such a text's [Temperature] section gives the temperature curve: a point is the
// mean of the values of its samples (the k-th line of the section is the k-th
// sample's), and a point none of whose samples has one is not drawn.
CurveResult BuildCurves(const TextLines &lines, const CurveSettings &settings);
// The same, filling the storage of an earlier result (which it replaces), so
// that a rebuild of the same file needs no fresh memory.
CurveResult BuildCurves(const TextLines &lines, const CurveSettings &settings, CurveResult &&recycled);
// The same from the 8-bit bytes of the file, with the very same result as from
// TextLines(decode8Bit(bytes)): the sample lines are read as bytes, and only
// the note (and a [Trip] section's lines) are decoded.
CurveResult BuildCurves(const ByteLines &lines, const CurveSettings &settings);
CurveResult BuildCurves(const ByteLines &lines, const CurveSettings &settings, CurveResult &&recycled);

} // namespace zorvan
