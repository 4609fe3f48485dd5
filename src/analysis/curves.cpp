#include "curves.h"

#include "analysis/fastlines.h"
#include "formats/hrm/activitytext.h"
#include "base/textcodec.h"
#include "formats/hrm/trip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace zorvan {
namespace {

// The scan reads either kind of text by the same code: UTF-16 (TextLines)
// or the 8-bit bytes of the file (ByteLines), whose lines are views of
// bytes. Only ASCII characters make sample lines, "[Note]" and "HRData", so
// both give the same result for the same file.
inline const char16_t *charsOf(QStringView line) { return line.utf16(); }
inline const char *charsOf(QByteArrayView line) { return line.data(); }
inline const char16_t *textBegin(const TextLines &lines)
{
    return reinterpret_cast<const char16_t *>(lines.text().constData());
}
inline const char *textBegin(const ByteLines &lines) { return lines.text().data(); }
template <typename Lines>
auto textEnd(const Lines &lines)
{
    return textBegin(lines) + lines.text().size();
}
inline QString textOf(QStringView line) { return line.toString(); }
inline QString textOf(QByteArrayView line) { return decode8Bit(line); }

bool isNoteLine(QStringView line) { return line.size() == 6 && line[0] == u'[' && line == u"[Note]"; }
bool isNoteLine(QByteArrayView line) { return line.size() == 6 && line == "[Note]"; }

// "HRData" anywhere in the line.
bool containsHrData(QStringView line)
{
    const char16_t *p = line.utf16();
    const qsizetype n = line.size();
    for (qsizetype i = 0; i + 6 <= n; ++i) {
        if (p[i] == u'H' && QStringView(p + i, 6) == u"HRData")
            return true;
    }
    return false;
}
bool containsHrData(QByteArrayView line)
{
    const char *p = line.data();
    const qsizetype n = line.size();
    for (qsizetype i = 0; i + 6 <= n; ++i) {
        if (p[i] == 'H' && std::memcmp(p + i, "HRData", 6) == 0)
            return true;
    }
    return false;
}

// The limits of a fast run over either kind of text, from those kept.
template <typename Char>
fastlines::DenseRunOf<Char> denseLimitsOf(const fastlines::DenseRun &limits)
{
    fastlines::DenseRunOf<Char> run;
    std::copy(std::begin(limits.zones), std::end(limits.zones), std::begin(run.zones));
    std::copy(std::begin(limits.drawn), std::end(limits.drawn), std::begin(run.drawn));
    run.cadenceBelow = limits.cadenceBelow;
    run.cadenceAbove = limits.cadenceAbove;
    run.speedBelow = limits.speedBelow;
    run.speedAbove = limits.speedAbove;
    return run;
}

// limit × factor, saturated to the 64-bit range. Sums of a point stay far
// inside that range, so comparing a sum with a saturated product still gives
// the exact answer.
std::int64_t scaled(std::int64_t limit, std::int64_t factor)
{
    std::int64_t out;
    if (__builtin_mul_overflow(limit, factor, &out))
        return (limit < 0) != (factor < 0) ? INT64_MIN : INT64_MAX;
    return out;
}

// lower <= sum < upper as a single unsigned comparison: the difference
// sum - lower, taken modulo 2^64, is below the width of the range exactly when
// sum lies in it. An empty or inverted range has width 0.
struct Range
{
    std::uint64_t lower = 0;
    std::uint64_t width = 0;

    static Range halfOpen(std::int64_t lower, std::int64_t upper)
    {
        return {std::uint64_t(lower), upper > lower ? std::uint64_t(upper) - std::uint64_t(lower) : 0};
    }
    // The sums of n heart rates whose mean, to the whole beat (a half
    // upwards), lies in the zone lower .. upper, both limits included: zones
    // are ranges of whole beats (50-150, 151-170), so that 150 belongs to the
    // first and a mean of 150.5 to the second. In sums:
    // (2 lower - 1) n <= 2 sum < (2 upper + 1) n. A sum of 0 is no heart rate
    // (a watch's paused seconds) and lies in no zone, also in one from 0.
    static Range zone(std::int64_t lower, std::int64_t upper, std::int64_t n)
    {
        return halfOpen(std::max<std::int64_t>(1, halfUp(scaled(2 * lower - 1, n))), halfUp(scaled(2 * upper + 1, n)));
    }
    // x / 2 rounded up, without overflow.
    static std::int64_t halfUp(std::int64_t x) { return x >= 0 ? x / 2 + (x & 1) : x / 2; }
    std::int32_t holds(std::int64_t sum) const { return std::uint64_t(sum) - lower < width; }
};

// A limit in units of a point's sum of n file values: the least sum whose
// average (times the channel's scale) reaches the limit, and the greatest sum
// whose average does not pass it. Exact integer products while a file unit is
// a whole fraction of the unit shown (tenths of km/h), as for own files.
struct SumUnits
{
    std::int64_t perPoint;
    double scale;
    std::int64_t wholeUnits; // 1 / scale when that is a whole number, else 0

    SumUnits(std::int64_t n, double channelScale)
        : perPoint(n), scale(channelScale), wholeUnits(wholeUnitsOf(channelScale))
    {
    }
    std::int64_t atLeast(std::int64_t limit) const
    {
        return wholeUnits ? scaled(limit, perPoint * wholeUnits) : fileUnitsAtLeast(double(limit), scale, perPoint);
    }
    std::int64_t atMost(std::int64_t limit) const
    {
        return wholeUnits ? scaled(limit, perPoint * wholeUnits) : fileUnitsAtMost(double(limit), scale, perPoint);
    }
};

// Limits of one channel in units of a point's sum, so that the average is
// never needed for the tests: lower <= sum / n holds exactly when
// lower × n <= sum.
struct ChannelLimits
{
    std::int64_t bandLower, bandUpper; // zone or band
    Range kept;                        // strictly between the dismiss limits

    ChannelLimits(std::int64_t lower, std::int64_t upper, std::int64_t dismissLow, std::int64_t dismissHigh,
                  const SumUnits &units)
        : bandLower(units.atLeast(lower)), bandUpper(units.atMost(upper)),
          kept(keptBetween(units.atMost(dismissLow), units.atLeast(dismissHigh)))
    {
    }
    // low < sum < high.
    static Range keptBetween(std::int64_t low, std::int64_t high)
    {
        return low == INT64_MAX ? Range{} : Range::halfOpen(low + 1, high);
    }
    // Below and above the band; the points inside are what is left once all
    // are counted (insideOf).
    void count(std::int32_t (&counts)[3], std::int64_t sum) const
    {
        counts[0] += sum < bandLower;
        counts[2] += sum > bandUpper;
    }
    // Inside, both limits included. Below, inside and above exclude each
    // other and cover every point with a value (all but `without`) unless the
    // limits are inverted, when no point is inside (and one may be both below
    // and above).
    std::int32_t insideOf(std::int32_t points, const std::int32_t (&counts)[3], std::int32_t without) const
    {
        return bandLower <= bandUpper ? points - without - counts[0] - counts[2] : 0;
    }
};

// The running state of one point: its sums and the latest converted heart rate.
struct PointSums
{
    std::int64_t sum[kChannelCount] = {}; // in Channel order, file units
    std::int32_t lastHeartRate = 0;
    std::int32_t samples = 0;
    std::uint8_t valued = 0; // bit channelIndex(c): some sample held a value of c

    void add(const SampleValues &v)
    {
        valued |= v.flags;
        if (v.hasHeartRate())
            lastHeartRate = v.heartRate;
        sum[0] += lastHeartRate;
        for (int ch = 1; ch < kChannelCount; ++ch)
            sum[ch] += v.value(ch); // 0 unless the field converted
        ++samples;
    }
};

// The curves the fast readers of plain lines fill: heart rate, speed and
// cadence of the standard layout.
constexpr int kPlainChannels = 3;

// Where the next point goes: the number of values written to each curve and
// the counters so far. Kept in locals while a run of plain lines is read.
struct Output
{
    std::uint16_t *sums[kChannelCount]; // in Channel order, while the curve is narrow
    float *values[kChannelCount];       // once it is wide
    bool wide[kChannelCount] = {};
    qsizetype counts[kChannelCount] = {};
    std::int32_t *hrPoints; // cell 1 of HrPoints: point r goes to hrPoints[r - 1]
    std::int32_t hrZones[3] = {0, 0, 0};
    std::int32_t cadenceBands[3] = {0, 0, 0}; // below, inside (filled in at the end), above
    std::int32_t speedBands[3] = {0, 0, 0};
    // Points without a value of the channel, in no band (see m_emptyIsGap).
    std::int32_t cadenceWithout = 0, speedWithout = 0;
    std::int32_t paused = 0; // points with no value but heart rates of 0
};

// A test lower <= value < upper (or a band's below and above) as the
// fast readers' low < value < high, for values in 0 .. 65535: a limit clamped
// to -1 .. 65536 gives the same answer as the limit itself.
struct DenseLimits
{
    static std::int32_t clamp(std::int64_t x, std::int64_t low, std::int64_t high)
    {
        return std::int32_t(std::min(std::max(x, low), high));
    }
    static fastlines::Between of(const Range &r)
    {
        if (r.width == 0)
            return {65535, 0};
        const std::int64_t lower = std::int64_t(r.lower);
        const std::int64_t upper = std::int64_t(r.lower + r.width);
        return {clamp(lower, 0, 65536) - 1, clamp(upper, 0, 65536)};
    }
    static fastlines::Between below(std::int64_t limit) { return {-1, clamp(limit, 0, 65536)}; }
    static fastlines::Between above(std::int64_t limit) { return {clamp(limit, -1, 65535), 65536}; }
};

// The altitude summary of the n samples at x, as altitudeSummaryOf gives it.
std::optional<AltitudeSummary> altitudeSummaryOfSamples(const std::int32_t *x, std::ptrdiff_t n, double scale,
                                                        std::optional<std::int32_t> monitorAscent);

} // namespace

// Fills the curves and counters of one result; a friend of Curve. The curves
// and HrPoints are sized for the most points the text can make before the
// scan and written through plain pointers, then cut to what was written.
class CurveBuilder
{
public:
    CurveBuilder(CurveResult &result, const CurveSettings &s, std::int32_t perPoint, qsizetype maxPoints,
                 bool emptyIsGap)
        : m_result(result), m_perPoint(perPoint), m_emptyIsGap(emptyIsGap),
          m_cadence(s.CadenceLower, s.CadenceUpper, s.limits.cadenceLow, s.limits.cadenceHigh,
                    SumUnits(perPoint, s.layout.scale(Channel::Cadence))),
          m_speed(s.SpeedLower, s.SpeedUpper, s.limits.speedLow, s.limits.speedHigh,
                  SumUnits(perPoint, s.layout.scale(Channel::Speed))),
          m_hrKept(ChannelLimits::keptBetween(scaled(s.limits.heartRateLow, perPoint),
                                              scaled(s.limits.heartRateHigh, perPoint)))
    {
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const Channel c = Channel(ch);
            m_present[ch] = s.layout.has(c);
            const SumUnits units(perPoint, s.layout.scale(c));
            m_kept[ch] = ch == 0 ? m_hrKept
                                 : ChannelLimits::keptBetween(units.atMost(s.limits.low(c)),
                                                              units.atLeast(s.limits.high(c)));
            // A value is its sum over the samples times this: exactly 1 / (n × k)
            // for k file units to the unit shown, as the values were always made.
            m_scale[ch] = units.wholeUnits ? 1.0 / (double(perPoint) * double(units.wholeUnits))
                                           : s.layout.scale(c) / double(perPoint);
        }
        m_hasAltitude = m_present[channelIndex(Channel::Altitude)];
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const int f = s.layout.fields[std::size_t(ch)];
            m_fieldOf[ch] = f < SampleLayout::kMaxColumns ? f : SampleLayout::kAbsent;
            m_lastField = std::max(m_lastField, m_fieldOf[ch]);
        }
        if (m_hasAltitude)
            m_altitudes.resize(std::size_t(maxPoints) * std::size_t(perPoint));
        for (int ch = 0; ch < kChannelCount; ++ch) {
            if (m_emptyIsGap && m_present[ch] && m_fieldOf[ch] >= 0)
                m_requiredFields |= 1u << m_fieldOf[ch];
        }
        const std::int32_t lowers[3] = {s.Lower1, s.Lower2, s.Lower3};
        const std::int32_t uppers[3] = {s.Upper1, s.Upper2, s.Upper3};
        for (int z = 0; z < 3; ++z)
            m_zones[z] = Range::zone(lowers[z], uppers[z], perPoint);
        for (int z = 0; z < 3; ++z)
            m_dense.zones[z] = DenseLimits::of(m_zones[z]);
        m_dense.cadenceBelow = DenseLimits::below(m_cadence.bandLower);
        m_dense.cadenceAbove = DenseLimits::above(m_cadence.bandUpper);
        m_dense.speedBelow = DenseLimits::below(m_speed.bandLower);
        m_dense.speedAbove = DenseLimits::above(m_speed.bandUpper);
        m_dense.drawn[0] = DenseLimits::of(m_hrKept);
        m_dense.drawn[1] = DenseLimits::of(m_speed.kept);
        m_dense.drawn[2] = DenseLimits::of(m_cadence.kept);
        const double step = double(perPoint) * double(s.Interval);
        for (int i = 0; i < kChannelCount; ++i) {
            Curve &c = result.curve(Channel(i));
            c.m_stepSeconds = step;
            c.m_clockOffset = s.ClockOffset;
            c.m_scale = m_scale[i];
            c.m_wide = false;
            c.m_points.clear();
            c.m_values.clear();
            c.m_times.clear();
            // Room for every point; the cells are written before they are read.
            c.m_sums.resize(m_present[i] ? std::size_t(maxPoints) : 0);
            m_out.sums[i] = c.m_sums.data();
            m_out.values[i] = nullptr;
        }
        m_maxPoints = maxPoints;
        result.HrPoints.resize(std::size_t(maxPoints) + 1);
        result.HrPoints[0] = 0;
        m_out.hrPoints = result.HrPoints.data() + 1;
        result.Note.reset();
        result.SampleStartLine.reset();
    }

    void completePoint(std::int32_t r, const PointSums &sums) { completePoint(m_out, r, sums); }

    // A sample's altitude, for the rise and descent.
    void noteAltitude(const SampleValues &v)
    {
        if (m_hasAltitude && v.has(Channel::Altitude))
            m_altitudes[std::size_t(m_altitudeCount++)] = v.altitude;
    }

    // Takes the plain sample lines from line c on, as long as they last, and
    // returns the first line it did not take. The point in progress and the
    // output state are kept in locals meanwhile, so that they stay in registers.
    template <typename Lines, typename Char>
    qsizetype takePlainLines(const Lines &lines, qsizetype c, const Char *textEnd, PointSums &inProgress,
                             std::int32_t &point)
    {
        return m_perPoint == 1 ? takePlainLinesOf<true>(lines, c, textEnd, inProgress, point)
                               : takePlainLinesOf<false>(lines, c, textEnd, inProgress, point);
    }

    // Takes the sample lines of a device recording from line c on while each
    // holds only digits and tabs (no field over nine digits), one sample a
    // point; returns the first line it did not take. While every curve has
    // drawn every point, whole runs go to the fast reader; then line by line.
    template <typename Lines>
    qsizetype takeDeviceLines(const Lines &lines, qsizetype c, std::int32_t &point,
                              std::optional<std::int32_t> &lastAltitude)
    {
        const qsizetype n = lines.size();
        const int last = m_lastField;
        if (last < 0)
            return c;
        constexpr int kAltitude = channelIndex(Channel::Altitude);
        const auto *textEnd = zorvan::textEnd(lines);
        std::int32_t r = point;
        while (c < n) {
            if (lines.narrowTable() && deviceDenseSoFar(r)) {
                c = takeDeviceRun(lines, c, textEnd, r, lastAltitude);
                if (c == n)
                    break;
            }
            const auto line = lines.line(c);
            fastlines::DeviceLine fields;
            if (!fastlines::readDeviceLine(charsOf(line), charsOf(line) + line.size(), textEnd, last, fields))
                break; // blank lines and any other text go the general way
            PointSums one;
            one.samples = 1;
            for (int ch = 0; ch < kChannelCount; ++ch) {
                const int f = m_fieldOf[ch];
                const bool present = f >= 0 && ((fields.has >> f) & 1);
                one.sum[ch] = present ? fields.values[f] : 0;
                one.valued |= std::uint8_t(unsigned(present) << ch);
                if (ch == kAltitude && m_hasAltitude) {
                    if (present) {
                        lastAltitude = fields.values[f];
                        m_altitudes[std::size_t(m_altitudeCount++)] = fields.values[f];
                    } else if (lastAltitude) {
                        one.sum[ch] = *lastAltitude;
                    }
                }
            }
            one.lastHeartRate = std::int32_t(one.sum[0]);
            completePoint(m_out, r, one);
            ++r;
            ++c;
        }
        m_samplesTaken += r - point;
        point = r;
        return c;
    }

    // No curve the file has has left out a point before point r nor turned to floats.
    bool deviceDenseSoFar(std::int32_t r) const
    {
        for (int i = 0; i < kChannelCount; ++i) {
            if (m_present[i] && (m_out.wide[i] || m_out.counts[i] != r - 1))
                return false;
        }
        return true;
    }

    template <typename Lines, typename Char>
    qsizetype takeDeviceRun(const Lines &lines, qsizetype c, const Char *textEnd, std::int32_t &point,
                            std::optional<std::int32_t> &lastAltitude)
    {
        fastlines::DeviceRunOf<Char> run;
        run.table = lines.narrowTable();
        run.text = textBegin(lines);
        run.readable = textEnd;
        run.lineCount = lines.size();
        run.lastField = m_lastField;
        for (int ch = 0; ch < kChannelCount; ++ch) {
            run.column[ch] = m_present[ch] ? m_fieldOf[ch] : -1;
            run.drawn[ch] = DenseLimits::of(m_kept[ch]);
            run.sums[ch] = m_out.sums[ch];
        }
        for (int z = 0; z < 3; ++z)
            run.zones[z] = m_dense.zones[z];
        run.cadenceBelow = m_dense.cadenceBelow;
        run.cadenceAbove = m_dense.cadenceAbove;
        run.speedBelow = m_dense.speedBelow;
        run.speedAbove = m_dense.speedAbove;
        run.hrPoints = m_out.hrPoints;
        run.altitudes = m_altitudes.data();
        run.altitudeCount = m_altitudeCount;
        run.hasLastAltitude = lastAltitude.has_value();
        run.lastAltitude = lastAltitude.value_or(0);
        run.required = m_requiredFields;
        c = fastlines::takeDeviceRun(run, c, point);
        for (int z = 0; z < 3; ++z)
            m_out.hrZones[z] += run.counts[z];
        m_out.cadenceBands[0] += run.counts[3];
        m_out.cadenceBands[2] += run.counts[4];
        m_out.speedBands[0] += run.counts[5];
        m_out.speedBands[2] += run.counts[6];
        for (int ch = 0; ch < kChannelCount; ++ch) {
            if (m_present[ch])
                m_out.counts[ch] = point - 1;
        }
        m_altitudeCount = run.altitudeCount;
        if (run.hasLastAltitude)
            lastAltitude = run.lastAltitude;
        return c;
    }

    std::int64_t samplesTaken() const { return m_samplesTaken; }

    // Cuts the curves and HrPoints to the points made and hands over the
    // counters; the altitude summary takes the monitor's ascent when given.
    void finish(std::int32_t points, const SampleLayout &layout, std::optional<std::int32_t> monitorAscent)
    {
        for (int i = 0; i < kChannelCount; ++i) {
            Curve &c = m_result.curve(Channel(i));
            const std::size_t count = std::size_t(m_out.counts[i]);
            c.m_wide = m_out.wide[i];
            if (c.m_wide) {
                c.m_values.resize(count);
                c.m_sums.clear();
            } else {
                c.m_sums.resize(count);
            }
        }
        m_result.HrPoints.resize(std::size_t(points) + 1);
        m_result.recordedPoints = points - m_out.paused;
        m_out.cadenceBands[1] = m_cadence.insideOf(points, m_out.cadenceBands, m_out.cadenceWithout);
        m_out.speedBands[1] = m_speed.insideOf(points, m_out.speedBands, m_out.speedWithout);
        for (std::size_t i = 0; i < 3; ++i) {
            m_result.HrZoneCounts[i] = m_out.hrZones[i];
            m_result.CadenceBandCounts[i] = m_present[channelIndex(Channel::Cadence)] ? m_out.cadenceBands[i] : 0;
            m_result.SpeedBandCounts[i] = m_present[channelIndex(Channel::Speed)] ? m_out.speedBands[i] : 0;
        }
        m_result.altitudeSummary = altitudeSummaryOfSamples(m_altitudes.data(), std::ptrdiff_t(m_altitudeCount),
                                                            layout.scale(Channel::Altitude), monitorAscent);
    }

private:
    // With one sample a point, a point's sums are the sample's values (0 for
    // a field that is absent) and no point is ever in progress.
    template <bool kOnePerPoint, typename Lines, typename Char>
    qsizetype takePlainLinesOf(const Lines &lines, qsizetype c, const Char *textEnd, PointSums &inProgress,
                               std::int32_t &point)
    {
        const qsizetype n = lines.size();
        PointSums sums = inProgress;
        std::int32_t r = point;
        Output out = m_out;
        // While every curve holds 16-bit sums for all points so far, point r
        // goes to cell r - 1 of each and the counts need not be kept per point;
        // they are brought up to date before any other point is taken.
        // Empty fields that are gaps need the point by point way, which sees them.
        bool dense = kOnePerPoint && !m_emptyIsGap && denseSoFar(out, r);
        const bool runs = kOnePerPoint && !m_emptyIsGap && lines.narrowTable();
        for (; c < n; ++c) {
            if (runs && dense) {
                c = takeDenseRun(lines, c, textEnd, out, r);
                if (c == n)
                    break;
            }
            const auto line = lines.line(c);
            const std::optional<SampleValues> v =
                fastlines::readPlainSample(charsOf(line), charsOf(line) + line.size(), textEnd);
            if (!v)
                break;
            if (kOnePerPoint) {
                if (dense && takeDense(out, r, *v)) {
                    ++r;
                    continue;
                }
                if (dense)
                    out.counts[0] = out.counts[1] = out.counts[2] = r - 1;
                PointSums one;
                one.sum[0] = one.lastHeartRate = v->heartRate;
                one.sum[1] = v->speed;
                one.sum[2] = v->cadence;
                one.valued = v->flags;
                completePoint(out, r, one);
                ++r;
                dense = !m_emptyIsGap && denseSoFar(out, r);
                continue;
            }
            sums.add(*v);
            if (sums.samples == m_perPoint) {
                completePoint(out, r, sums);
                ++r;
                sums = PointSums();
            }
        }
        if (kOnePerPoint && dense)
            out.counts[0] = out.counts[1] = out.counts[2] = r - 1;
        inProgress = sums;
        point = r;
        m_out = out;
        return c;
    }

    // No curve has left out a point before point r nor turned to floats.
    static bool denseSoFar(const Output &out, std::int32_t r)
    {
        for (int i = 0; i < kPlainChannels; ++i) {
            if (out.wide[i] || out.counts[i] != r - 1)
                return false;
        }
        return true;
    }

    // Point r of one sample, when all three of its values are drawn and fit in
    // 16 bits: the same as completePoint() in that case, with the cells known.
    // Otherwise nothing is written and the point is left to completePoint().
    [[gnu::always_inline]] bool takeDense(Output &out, std::int32_t r, const SampleValues &v)
    {
        const std::int64_t hr = v.heartRate;
        const std::int64_t speed = v.speed;
        const std::int64_t cadence = v.cadence;
        if ((std::uint64_t(hr) | std::uint64_t(speed) | std::uint64_t(cadence)) > 0xFFFF)
            return false;
        if (!(m_hrKept.holds(hr) & m_speed.kept.holds(speed) & m_cadence.kept.holds(cadence)))
            return false;
        for (int z = 0; z < 3; ++z)
            out.hrZones[z] += m_zones[z].holds(hr);
        m_cadence.count(out.cadenceBands, cadence);
        m_speed.count(out.speedBands, speed);
        out.hrPoints[r - 1] = v.heartRate;
        out.sums[0][r - 1] = std::uint16_t(hr);
        out.sums[1][r - 1] = std::uint16_t(speed);
        out.sums[2][r - 1] = std::uint16_t(cadence);
        return true;
    }

    // takeDense() for a run of usual lines from line c on, by the fast
    // readers; returns the first line not taken.
    template <typename Lines, typename Char>
    qsizetype takeDenseRun(const Lines &lines, qsizetype c, const Char *textEnd, Output &out, std::int32_t &point)
    {
        fastlines::DenseRunOf<Char> run = denseLimitsOf<Char>(m_dense);
        run.table = lines.narrowTable();
        run.text = textBegin(lines);
        run.readable = textEnd;
        run.lineCount = lines.size();
        run.hrPoints = out.hrPoints;
        for (int i = 0; i < kPlainChannels; ++i)
            run.sums[i] = out.sums[i];
        c = fastlines::takeDenseRun(run, c, point);
        for (int z = 0; z < 3; ++z)
            out.hrZones[z] += run.counts[z];
        out.cadenceBands[0] += run.counts[3];
        out.cadenceBands[2] += run.counts[4];
        out.speedBands[0] += run.counts[5];
        out.speedBands[2] += run.counts[6];
        return c;
    }

    [[gnu::always_inline]] void completePoint(Output &out, std::int32_t r, const PointSums &sums)
    {
        const std::int64_t hrSum = sums.sum[0];
        out.hrPoints[r - 1] = sums.lastHeartRate;
        for (int z = 0; z < 3; ++z)
            out.hrZones[z] += m_zones[z].holds(hrSum);
        // With empty fields as gaps, a point none of whose samples has a value
        // of a channel is neither drawn in its curve nor in its band.
        const unsigned valued = m_emptyIsGap ? sums.valued : ~0u;
        out.paused += (valued & ~1u) == 0 && hrSum == 0;
        constexpr int kCadence = channelIndex(Channel::Cadence), kSpeed = channelIndex(Channel::Speed);
        if ((valued >> kCadence) & 1)
            m_cadence.count(out.cadenceBands, sums.sum[kCadence]);
        else
            ++out.cadenceWithout;
        if ((valued >> kSpeed) & 1)
            m_speed.count(out.speedBands, sums.sum[kSpeed]);
        else
            ++out.speedWithout;

        for (int ch = 0; ch < kChannelCount; ++ch) {
            if (m_present[ch] && ((valued >> ch) & 1) && m_kept[ch].holds(sums.sum[ch]))
                append(out, ch, r, sums.sum[ch]);
        }
    }

    [[gnu::always_inline]] void append(Output &out, int curve, std::int32_t r, std::int64_t sum)
    {
        const qsizetype count = out.counts[curve];
        // While no point has been left out, the values run 1, 2, 3 … and need no
        // numbers; after the first gap a curve never catches up again.
        if (count + 1 != r)
            notePointNumber(curve, count, r);
        if (!out.wide[curve] && std::uint64_t(sum) <= 0xFFFF)
            out.sums[curve][count] = std::uint16_t(sum);
        else
            appendWide(out, curve, count, sum);
        out.counts[curve] = count + 1;
    }

    // A value as a float. The drawn values are floats: a multiplication by the
    // reciprocal is off a division by at most one unit in a double's last
    // place, far below what a float keeps, and several times faster.
    static float valueOf(std::int64_t sum, double scale) { return float(double(sum) * scale); }

    // The first sum that does not fit in 16 bits turns the curve to floats.
    void appendWide(Output &out, int curve, qsizetype count, std::int64_t sum)
    {
        Curve &c = m_result.curve(Channel(curve));
        if (!out.wide[curve]) {
            c.m_values.resize(std::size_t(m_maxPoints));
            for (qsizetype i = 0; i < count; ++i)
                c.m_values[std::size_t(i)] = valueOf(out.sums[curve][i], c.m_scale);
            out.values[curve] = c.m_values.data();
            out.wide[curve] = true;
        }
        out.values[curve][count] = valueOf(sum, c.m_scale);
    }

    void notePointNumber(int curve, qsizetype count, std::int32_t r)
    {
        std::vector<std::int32_t> &points = m_result.curve(Channel(curve)).m_points;
        if (points.empty()) {
            // The first gap: from here on the numbers are kept.
            points.reserve(std::size_t(m_maxPoints));
            for (qsizetype i = 0; i < count; ++i)
                points.push_back(std::int32_t(i + 1));
        }
        points.push_back(r);
    }

    CurveResult &m_result;
    std::int32_t m_perPoint;
    // A converted watch's text leaves the fields of its paused seconds empty:
    // there an empty field is no value, not 0.
    bool m_emptyIsGap = false;
    unsigned m_requiredFields = 0; // columns the fast runs need digits in
    bool m_present[kChannelCount] = {};
    Range m_kept[kChannelCount];  // drawn: strictly between the dismiss limits
    double m_scale[kChannelCount] = {}; // value shown per unit of a point's sum
    bool m_hasAltitude = false;
    // File units, one per sample that has one; sized for every sample, and
    // left unwritten until the samples are read.
    std::vector<std::int32_t, DefaultInitAllocator<std::int32_t>> m_altitudes;
    int m_fieldOf[kChannelCount] = {};     // column of each channel, or kAbsent
    int m_lastField = SampleLayout::kAbsent;
    std::int64_t m_samplesTaken = 0;       // by takeDeviceLines()
    qsizetype m_altitudeCount = 0;         // altitudes noted in m_altitudes

    ChannelLimits m_cadence;
    ChannelLimits m_speed;
    Range m_hrKept;
    Range m_zones[3];
    fastlines::DenseRun m_dense; // the limits of the fast runs
    qsizetype m_maxPoints = 0;
    Output m_out;
};

namespace {

// The scan of the text shared by every kind of recording: the [Note] line, the
// line containing "HRData", and each sample line after it handed to `take`
// (blank lines are no samples). `fastRun(c)` may take a run of lines from c on
// and return the first line it did not take. Returns the scan's end.
template <typename Lines, typename Take, typename FastRun>
qsizetype scanText(const Lines &lines, CurveResult &result, const SampleReader &reader, Take &&take,
                   FastRun &&fastRun)
{
    const qsizetype n = lines.size();
    bool inSamples = false;
    qsizetype c = 0;
    while (c < n) {
        if (inSamples) {
            c = fastRun(c);
            if (c == n)
                break;
        }
        const auto line = lines.line(c);
        if (inSamples) {
            // The common sample line holds nothing but numbers: it can be neither
            // "[Note]" nor contain "HRData", so it needs no further test.
            const SampleRead v = reader.read(line);
            result.blankSeparatedSamples |= v.blankSeparated;
            if (v.onlyNumbers) {
                if (!isBlankLine(line))
                    take(v);
                ++c;
                continue;
            }
        }
        if (isNoteLine(line)) {
            ++c;
            result.Note = textOf(lines.line(c));
        }
        if (inSamples)
            take(reader.read(line));
        ++c;
        if (containsHrData(line)) {
            inSamples = true;
            result.SampleStartLine = std::int32_t(c);
        }
    }
    return c;
}

} // namespace

// The curves of an R-R recording: each beat's heart rate is 60000 / interval;
// a point is DataPerPoint beats, lies at the time of its last beat and lasts
// the sum of their intervals. A friend of Curve.
class BeatCurveBuilder
{
public:
    template <typename Lines>
    static void build(const Lines &lines, const CurveSettings &s, CurveResult &result);
};

template <typename Lines>
void BeatCurveBuilder::build(const Lines &lines, const CurveSettings &s, CurveResult &result)
{
    const std::int32_t perPoint = std::max(1, s.DataPerPoint);
    const SampleReader reader(s.layout, FirstFieldCut::WholeLine);
    for (int ch = 0; ch < kAllChannelCount; ++ch) {
        result.curve(Channel(ch)) = Curve();
    }
    Curve &hr = result.heartRate;
    hr.m_wide = true;
    hr.m_scale = 1.0;
    hr.m_clockOffset = s.ClockOffset;
    result.HrPoints.resize(1);
    result.HrPoints[0] = 0;
    result.beats = BeatSeries();
    result.Note.reset();
    result.SampleStartLine.reset();

    const std::int32_t lowers[3] = {s.Lower1, s.Lower2, s.Lower3};
    const std::int32_t uppers[3] = {s.Upper1, s.Upper2, s.Upper3};
    std::int64_t timeMs = s.layout.startDelayMs;
    double hrSum = 0.0;
    std::int64_t pointMs = 0;
    std::int32_t inPoint = 0;
    std::int32_t lastHeartRate = 0;
    std::int32_t points = 0;
    const auto take = [&](const SampleValues &v) {
        if (!v.hasHeartRate() || v.heartRate <= 0)
            return;
        const double rate = 60000.0 / double(v.heartRate);
        timeMs += v.heartRate;
        pointMs += v.heartRate;
        result.beats.rrIntervalsMs.push_back(double(v.heartRate));
        result.beats.beatTimes.push_back(double(timeMs) / 1000.0);
        hrSum += rate;
        lastHeartRate = std::int32_t(std::lround(rate));
        if (++inPoint < perPoint)
            return;
        ++points;
        const double average = hrSum / double(perPoint);
        const double seconds = double(pointMs) / 1000.0;
        result.HrPoints.push_back(lastHeartRate);
        // A zone holds the whole beats from its lower to its upper limit; a
        // beat's rate (60000 / 399 ms = 150.4) counts as the whole beat it
        // rounds to, so that no rate falls between two adjoining zones.
        const double wholeBeats = std::floor(average + 0.5);
        for (int z = 0; z < 3; ++z) {
            if (lowers[z] <= wholeBeats && wholeBeats <= uppers[z]) {
                ++result.HrZoneCounts[std::size_t(z)];
                result.HrZoneSeconds[std::size_t(z)] += seconds;
            }
        }
        result.totalSeconds += seconds;
        hr.m_times.push_back(double(timeMs) / 1000.0);
        if (s.limits.heartRateLow < average && average < s.limits.heartRateHigh) {
            const std::int32_t drawn = std::int32_t(hr.m_values.size());
            // Point numbers are kept from the first point left out on.
            if (!hr.m_points.empty() || drawn + 1 != points) {
                for (std::int32_t i = std::int32_t(hr.m_points.size()) + 1; i <= drawn; ++i)
                    hr.m_points.push_back(i);
                hr.m_points.push_back(points);
            }
            hr.m_values.push_back(float(average));
        }
        hrSum = 0.0;
        pointMs = 0;
        inPoint = 0;
    };
    result.ScanEndLine = std::int32_t(scanText(lines, result, reader, take, [](qsizetype c) { return c; }));
    result.PointCount = points;
    result.SampleCount = std::int64_t(result.beats.size());
    result.timedPoints = true;
}

// The rise and descent of the altitude samples (file units) in metres, with
// the hysteresis or from the monitor's ascent; nothing without samples.
std::optional<AltitudeSummary> altitudeSummaryOf(const std::vector<std::int32_t> &samples, double scale,
                                                 std::optional<std::int32_t> monitorAscent)
{
    return altitudeSummaryOfSamples(samples.data(), std::ptrdiff_t(samples.size()), scale, monitorAscent);
}

// The temperature curve of a converted text from its section's values. A friend of Curve.
class TemperatureCurveBuilder
{
public:
    static void build(Curve &curve, const TemperatureSamples *samples, std::int32_t perPoint, std::int32_t points,
                      double stepSeconds, double clockOffset)
    {
        curve = Curve();
        curve.m_wide = true;
        curve.m_scale = 1.0;
        curve.m_stepSeconds = stepSeconds;
        curve.m_clockOffset = clockOffset;
        if (!samples)
            return;
        for (std::int32_t r = 1; r <= points; ++r) {
            const std::int64_t first = std::int64_t(r - 1) * perPoint;
            const std::optional<double> mean = samples->average(first, first + perPoint);
            if (!mean)
                continue;
            const std::int32_t drawn = std::int32_t(curve.m_values.size());
            if (!curve.m_points.empty() || drawn + 1 != r) {
                for (std::int32_t i = std::int32_t(curve.m_points.size()) + 1; i <= drawn; ++i)
                    curve.m_points.push_back(i);
                curve.m_points.push_back(r);
            }
            curve.m_values.push_back(float(*mean));
        }
    }
};

namespace {

// The distance travelled over counted samples and the level (the last sample
// counted) after a stretch of samples.
struct HysteresisWalk
{
    std::int64_t travelled = 0;
    std::int32_t level = 0;
};

// One step of the count while every step fits in 32 bits: a sample counts
// when it lies the threshold or more from the level, one unsigned comparison
// (d + threshold - 1 outside 0 .. 2 threshold - 2), without branches, as noisy
// altitudes would make the jumps unpredictable.
struct HysteresisStep
{
    std::uint32_t shift;  // threshold - 1
    std::uint32_t within; // 2 threshold - 2

    [[gnu::always_inline]] bool counts(std::int32_t sample, std::int32_t level) const
    {
        return std::uint32_t(sample - level) + shift > within;
    }
    [[gnu::always_inline]] void take(std::int32_t sample, HysteresisWalk &w) const
    {
        const std::int32_t d = sample - w.level;
        // The shift goes on the sample first, off the chain from level to level.
        const std::uint32_t shifted = std::uint32_t(sample) + shift;
        const bool c = shifted - std::uint32_t(w.level) > within;
        w.travelled += c ? (d < 0 ? -d : d) : 0;
        w.level = c ? sample : w.level;
    }

    // Samples from .. to - 1 one after the other, from the walk's level. A
    // sample within the hysteresis of the level changes nothing, and most are
    // (an altimeter moves a metre or two at a time): sixteen at a time are
    // passed over while none of them counts, a test without the chain from
    // one sample's level to the next.
    void walk(const std::int32_t *x, std::ptrdiff_t from, std::ptrdiff_t to, HysteresisWalk &w) const
    {
        constexpr std::ptrdiff_t kBlock = 16;
        std::ptrdiff_t i = from;
        while (i < to) {
            if (i + kBlock <= to) {
                unsigned any = 0;
                for (std::ptrdiff_t j = 0; j < kBlock; ++j)
                    any |= unsigned(counts(x[i + j], w.level));
                if (any == 0) {
                    i += kBlock;
                    continue;
                }
            }
            for (const std::ptrdiff_t end = std::min(to, i + kBlock); i < end; ++i)
                take(x[i], w);
        }
    }

    // Samples 1 .. n - 1 from the level x[0], as walk() gives them. Each step
    // waits for the level of the one before, so long recordings are cut into
    // four parts walked side by side, each but the first from the guess that
    // the sample before it counted. The walk that really arrives at a part
    // then follows it only until the two levels meet (after a sample that
    // counts in both, mostly at once): from there on they are the same walk.
    HysteresisWalk walkInParts(const std::int32_t *x, std::ptrdiff_t n) const
    {
        constexpr int kParts = 4;
        HysteresisWalk w{0, x[0]};
        if (n < 1024) {
            walk(x, 1, n, w);
            return w;
        }
        const std::ptrdiff_t length = (n - 1) / kParts;
        std::ptrdiff_t begin[kParts + 1];
        for (int p = 0; p < kParts; ++p)
            begin[p] = 1 + p * length;
        begin[kParts] = n;
        // Four walks by name, so that they stay in registers.
        HysteresisWalk g0{0, x[begin[0] - 1]}, g1{0, x[begin[1] - 1]}, g2{0, x[begin[2] - 1]},
            g3{0, x[begin[3] - 1]};
        const std::int32_t *x0 = x + begin[0], *x1 = x + begin[1], *x2 = x + begin[2], *x3 = x + begin[3];
        for (std::ptrdiff_t t = 0; t < length; ++t) {
            take(x0[t], g0);
            take(x1[t], g1);
            take(x2[t], g2);
            take(x3[t], g3);
        }
        walk(x, begin[kParts - 1] + length, n, g3);
        const HysteresisWalk guessed[kParts] = {g0, g1, g2, g3};
        w = guessed[0];
        for (int p = 1; p < kParts; ++p) {
            HysteresisWalk real{0, w.level};
            HysteresisWalk guess{0, x[begin[p] - 1]};
            std::ptrdiff_t i = begin[p];
            for (; i < begin[p + 1] && real.level != guess.level; ++i) {
                take(x[i], real);
                take(x[i], guess);
            }
            if (real.level == guess.level)
                w = {w.travelled + guessed[p].travelled - guess.travelled + real.travelled, guessed[p].level};
            else
                w = {w.travelled + real.travelled, real.level};
        }
        return w;
    }
};

std::optional<AltitudeSummary> altitudeSummaryOfSamples(const std::int32_t *x, std::ptrdiff_t n, double scale,
                                                        std::optional<std::int32_t> monitorAscent)
{
    if (n <= 0)
        return std::nullopt;
    AltitudeSummary a;
    // Four lowest and highest side by side (by name, so that they stay in
    // registers) rather than minmax_element, so that no sample waits for the
    // one before.
    std::int32_t low0 = x[0], low1 = x[0], low2 = x[0], low3 = x[0];
    std::int32_t high0 = x[0], high1 = x[0], high2 = x[0], high3 = x[0];
    std::ptrdiff_t i = 1;
    for (; i + 4 <= n; i += 4) {
        low0 = std::min(low0, x[i]), high0 = std::max(high0, x[i]);
        low1 = std::min(low1, x[i + 1]), high1 = std::max(high1, x[i + 1]);
        low2 = std::min(low2, x[i + 2]), high2 = std::max(high2, x[i + 2]);
        low3 = std::min(low3, x[i + 3]), high3 = std::max(high3, x[i + 3]);
    }
    for (; i < n; ++i)
        low0 = std::min(low0, x[i]), high0 = std::max(high0, x[i]);
    const std::int32_t lowest = std::min(std::min(low0, low1), std::min(low2, low3));
    const std::int32_t highest = std::max(std::max(high0, high1), std::max(high2, high3));
    a.lowest = lowest * scale;
    a.highest = highest * scale;

    // The hysteresis in whole file units: the least step of at least
    // kAltitudeHysteresisMetres (4 m, or 14 ft).
    const double exact = kAltitudeHysteresisMetres / scale;
    constexpr std::int64_t kWidest = std::int64_t(1) << 30;
    std::int64_t threshold =
        exact < double(kWidest) ? std::max<std::int64_t>(1, std::int64_t(std::ceil(exact))) : kWidest;
    if (threshold > 1 && double(threshold - 1) * scale >= kAltitudeHysteresisMetres)
        --threshold;
    // The distance travelled up and down over the counted samples, closed by
    // the last sample; since up - down is the net gain, the two follow from it.
    // Without branches, as noisy altitudes would make the jumps unpredictable.
    std::int64_t travelled = 0;
    if (std::int64_t(highest) - lowest <= INT32_MAX) {
        // Each step then fits in 32 bits, and |d| >= threshold is one unsigned
        // comparison: d + threshold - 1 lies outside 0 .. 2 threshold - 2.
        const std::uint32_t within = std::uint32_t(2 * threshold - 2);
        const std::uint32_t shift = std::uint32_t(threshold - 1);
        const HysteresisStep step{shift, within};
        const HysteresisWalk walked = step.walkInParts(x, n);
        travelled = walked.travelled;
        const std::int32_t level = walked.level;
        travelled += std::abs(std::int64_t(x[n - 1]) - level);
    } else {
        std::int64_t level = x[0];
        for (std::ptrdiff_t i = 1; i < n; ++i) {
            const std::int64_t d = std::int64_t(x[i]) - level;
            const bool counts = d >= threshold || d <= -threshold;
            travelled += counts ? std::abs(d) : 0;
            level = counts ? x[i] : level;
        }
        travelled += std::abs(std::int64_t(x[n - 1]) - level);
    }
    const std::int64_t gain = std::int64_t(x[n - 1]) - x[0];
    std::int64_t up = (travelled + gain) / 2;
    std::int64_t down = (travelled - gain) / 2;

    if (monitorAscent) {
        up = *monitorAscent;
        down = std::max<std::int64_t>(0, up - gain);
    }
    a.rise = double(up) * scale;
    a.descent = double(down) * scale;
    return a;
}

} // namespace

namespace {

// The [Trip] ascent of a text: read from its lines before the samples.
std::optional<std::int32_t> tripAscentOf(const TextLines &lines, std::int32_t) { return readTripAscent(lines); }
// Of the bytes: the lines before the samples decoded (a few dozen), or all of
// them when there are no samples.
std::optional<std::int32_t> tripAscentOf(const ByteLines &lines, std::int32_t sampleStart)
{
    return readTripAscent(TextLines(decode8Bit(lines.span(0, sampleStart > 0 ? sampleStart : lines.size()))));
}

// The [Temperature] section of a converted text, before line `end` (the [HRData] line).
std::shared_ptr<const TemperatureSamples> temperatureOf(const TextLines &lines, qsizetype end)
{
    return readTemperatureSection(lines, end);
}
// Of the bytes: the lines before the samples decoded, the section among them.
std::shared_ptr<const TemperatureSamples> temperatureOf(const ByteLines &lines, qsizetype end)
{
    end = std::min(end, lines.size());
    return end > 0 ? readTemperatureSection(TextLines(decode8Bit(lines.span(0, end))), end) : nullptr;
}

template <typename Lines>
CurveResult buildCurves(const Lines &lines, const CurveSettings &settings, CurveResult &&recycled)
{
    CurveResult result = std::move(recycled);
    result.HrZoneCounts = result.CadenceBandCounts = result.SpeedBandCounts = {};
    result.HrZoneSeconds = result.CadenceBandSeconds = result.SpeedBandSeconds = {};
    result.totalSeconds = 0.0;
    result.timedPoints = false;
    result.altitudeSummary.reset();
    result.blankSeparatedSamples = false;
    result.channels = 0;
    result.temperatureSamples.reset();
    for (int ch = 0; ch < kChannelCount; ++ch) {
        if (settings.layout.has(Channel(ch)))
            result.channels |= std::uint8_t(1u << ch);
    }
    if (settings.layout.beatToBeat) {
        BeatCurveBuilder::build(lines, settings, result);
        return result;
    }
    result.beats = BeatSeries();

    const qsizetype n = lines.size();
    const std::int32_t perPoint = std::max(1, settings.DataPerPoint);
    const bool converted = isConvertedText(lines);
    CurveBuilder builder(result, settings, perPoint, n / perPoint + 1, converted);
    const SampleReader reader(settings.layout, FirstFieldCut::FirstThreeWithoutTab);

    std::int32_t r = 1;
    std::int64_t samples = 0;
    PointSums sums;
    // A line without an altitude keeps the last altitude read: it is a level,
    // and 0 m would be a real reading.
    const bool hasAltitude = settings.layout.has(Channel::Altitude);
    std::optional<std::int32_t> lastAltitude;
    const auto take = [&](const SampleValues &v) {
        ++samples;
        builder.noteAltitude(v);
        if (hasAltitude && (v.has(Channel::Altitude) || lastAltitude)) {
            if (v.has(Channel::Altitude))
                lastAltitude = v.altitude;
            SampleValues level = v;
            level.altitude = *lastAltitude;
            sums.add(level);
        } else {
            sums.add(v);
        }
        if (sums.samples == perPoint) {
            builder.completePoint(r, sums);
            ++r;
            sums = PointSums();
        }
    };
    // The usual sample line of the standard layout is read by a classifier
    // that needs the end of the whole text, so that it may look past the end
    // of the line.
    const bool standardLayout = settings.layout.isStandard();
    const auto *textEnd = zorvan::textEnd(lines);
    const bool deviceLines = settings.layout.isDevice() && perPoint == 1;
    const auto fastRun = [&](qsizetype c) {
        if (deviceLines)
            return builder.takeDeviceLines(lines, c, r, lastAltitude);
        if (!standardLayout)
            return c;
        const qsizetype end = builder.takePlainLines(lines, c, textEnd, sums, r);
        samples += end - c;
        return end;
    };
    const qsizetype end = scanText(lines, result, reader, take, fastRun);
    // A device's [Trip] section stands before the samples; only a recording
    // with altitudes needs it.
    const std::optional<std::int32_t> monitorAscent =
        hasAltitude && settings.layout.isDevice() ? tripAscentOf(lines, result.SampleStartLine.value_or(0))
                                                  : std::nullopt;
    builder.finish(r - 1, settings.layout, monitorAscent);
    result.PointCount = r - 1;
    result.ScanEndLine = std::int32_t(end);
    result.SampleCount = samples + builder.samplesTaken();
    const double step = double(perPoint) * double(settings.Interval);
    for (std::size_t i = 0; i < 3; ++i) {
        result.HrZoneSeconds[i] = result.HrZoneCounts[i] * step;
        result.CadenceBandSeconds[i] = result.CadenceBandCounts[i] * step;
        result.SpeedBandSeconds[i] = result.SpeedBandCounts[i] * step;
    }
    result.totalSeconds = result.PointCount * step;
    // A converted text's temperature, in the section before its samples.
    result.temperatureSamples =
        converted ? temperatureOf(lines, result.SampleStartLine.value_or(std::int32_t(n)))
                  : nullptr;
    if (result.temperatureSamples)
        result.channels |= std::uint8_t(1u << channelIndex(Channel::Temperature));
    TemperatureCurveBuilder::build(result.temperature, result.temperatureSamples.get(), perPoint, result.PointCount,
                                   step, settings.ClockOffset);
    return result;
}

} // namespace

CurveResult BuildCurves(const TextLines &lines, const CurveSettings &settings)
{
    return buildCurves(lines, settings, CurveResult());
}

CurveResult BuildCurves(const TextLines &lines, const CurveSettings &settings, CurveResult &&recycled)
{
    return buildCurves(lines, settings, std::move(recycled));
}

CurveResult BuildCurves(const ByteLines &lines, const CurveSettings &settings)
{
    return buildCurves(lines, settings, CurveResult());
}

CurveResult BuildCurves(const ByteLines &lines, const CurveSettings &settings, CurveResult &&recycled)
{
    return buildCurves(lines, settings, std::move(recycled));
}

} // namespace zorvan
