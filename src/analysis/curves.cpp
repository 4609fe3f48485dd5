#include "curves.h"

#include <algorithm>

namespace zorvan {
namespace {

bool isNoteLine(QStringView line) { return line.size() == 6 && line[0] == u'[' && line == u"[Note]"; }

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

// Limits of one channel in units of a point's sum, so that the average is
// never needed for the tests: lower <= sum / n holds exactly when
// lower × n <= sum.
struct ChannelLimits
{
    std::int64_t bandLower, bandUpper; // zone or band
    std::int64_t keepAbove, keepBelow; // dismiss limits, both exclusive

    ChannelLimits(std::int64_t lower, std::int64_t upper, std::int64_t dismissLow, std::int64_t dismissHigh,
                  std::int64_t perPoint)
        : bandLower(scaled(lower, perPoint)), bandUpper(scaled(upper, perPoint)),
          keepAbove(scaled(dismissLow, perPoint)), keepBelow(scaled(dismissHigh, perPoint))
    {
    }
    bool keeps(std::int64_t sum) const { return keepAbove < sum && sum < keepBelow; }
    // Below, inside (both limits included) and above the band.
    void count(std::array<std::int32_t, 3> &counts, std::int64_t sum) const
    {
        counts[0] += sum < bandLower;
        counts[1] += (bandLower <= sum) & (sum <= bandUpper);
        counts[2] += sum > bandUpper;
    }
};

} // namespace

// Fills the curves and counters of one result; a friend of Curve.
class CurveBuilder
{
public:
    CurveBuilder(CurveResult &result, const CurveSettings &s, std::int32_t perPoint, qsizetype maxPoints)
        : m_result(result), m_perSample(1.0 / perPoint), m_perTenthSample(1.0 / (10.0 * perPoint)),
          m_cadence(s.CadenceLower, s.CadenceUpper, s.limits.cadenceLow, s.limits.cadenceHigh, perPoint),
          m_speed(s.SpeedLower, s.SpeedUpper, s.limits.speedLow, s.limits.speedHigh, std::int64_t(perPoint) * 10),
          m_hrKeepAbove(scaled(s.limits.heartRateLow, perPoint)),
          m_hrKeepBelow(scaled(s.limits.heartRateHigh, perPoint))
    {
        const std::int32_t lowers[3] = {s.Lower1, s.Lower2, s.Lower3};
        const std::int32_t uppers[3] = {s.Upper1, s.Upper2, s.Upper3};
        for (int z = 0; z < 3; ++z) {
            m_zoneLower[z] = scaled(lowers[z], perPoint);
            m_zoneUpper[z] = scaled(uppers[z], perPoint);
        }
        const double step = double(perPoint) * double(s.Interval);
        for (Curve *c : {&result.heartRate, &result.speed, &result.cadence}) {
            c->m_stepSeconds = step;
            c->m_clockOffset = s.ClockOffset;
            c->m_points.clear();
            c->m_values.clear();
            c->m_values.reserve(std::size_t(maxPoints));
        }
        result.HrPoints.clear();
        result.HrPoints.reserve(std::size_t(maxPoints) + 1);
        result.HrPoints.push_back(0);
        result.HrZoneCounts = {};
        result.CadenceBandCounts = {};
        result.SpeedBandCounts = {};
        result.Note.reset();
        result.SampleStartLine.reset();
    }

    void completePoint(std::int32_t r, std::int64_t hrSum, std::int64_t speedSum, std::int64_t cadenceSum,
                       std::int32_t lastHeartRate)
    {
        m_result.HrPoints.push_back(lastHeartRate);
        for (int z = 0; z < 3; ++z)
            m_result.HrZoneCounts[std::size_t(z)] += (m_zoneLower[z] <= hrSum) & (hrSum < m_zoneUpper[z]);
        m_cadence.count(m_result.CadenceBandCounts, cadenceSum);
        m_speed.count(m_result.SpeedBandCounts, speedSum);

        // The drawn values are floats: a multiplication by the reciprocal is off a
        // division by at most one unit in a double's last place, far below what
        // a float keeps, and several times faster.
        if (m_hrKeepAbove < hrSum && hrSum < m_hrKeepBelow)
            append(m_result.heartRate, r, double(hrSum) * m_perSample);
        if (m_cadence.keeps(cadenceSum))
            append(m_result.cadence, r, double(cadenceSum) * m_perSample);
        if (m_speed.keeps(speedSum))
            append(m_result.speed, r, double(speedSum) * m_perTenthSample);
    }

private:
    static void append(Curve &curve, std::int32_t r, double value)
    {
        const std::size_t count = curve.m_values.size();
        if (!curve.m_points.empty()) {
            curve.m_points.push_back(r);
        } else if (std::size_t(r) != count + 1) {
            // The first gap: from here on the numbers are kept.
            curve.m_points.reserve(curve.m_values.capacity());
            for (std::size_t i = 0; i < count; ++i)
                curve.m_points.push_back(std::int32_t(i + 1));
            curve.m_points.push_back(r);
        }
        curve.m_values.push_back(float(value));
    }

    CurveResult &m_result;
    double m_perSample;      // 1 / DataPerPoint
    double m_perTenthSample; // 1 / (10 × DataPerPoint): speeds are in tenths

    ChannelLimits m_cadence;
    ChannelLimits m_speed;
    std::int64_t m_hrKeepAbove, m_hrKeepBelow;
    std::int64_t m_zoneLower[3], m_zoneUpper[3];
};

CurveResult BuildCurves(const TextLines &lines, const CurveSettings &settings)
{
    return BuildCurves(lines, settings, CurveResult());
}

namespace {

// The running state of one point: its sums and the latest converted heart rate.
struct PointSums
{
    std::int64_t heartRate = 0;
    std::int64_t speed = 0;
    std::int64_t cadence = 0;
    std::int32_t lastHeartRate = 0;
    std::int32_t samples = 0;

    void add(const SampleValues &v)
    {
        if (v.hasHeartRate())
            lastHeartRate = v.heartRate;
        heartRate += lastHeartRate;
        speed += v.speed; // 0 unless the field converted
        cadence += v.cadence;
        ++samples;
    }
};

} // namespace

CurveResult BuildCurves(const TextLines &lines, const CurveSettings &settings, CurveResult &&recycled)
{
    CurveResult result = std::move(recycled);
    const qsizetype n = lines.size();
    const std::int32_t perPoint = std::max(1, settings.DataPerPoint);
    CurveBuilder builder(result, settings, perPoint, n / perPoint + 1);
    constexpr FirstFieldCut kCut = FirstFieldCut::FirstThreeWithoutTab;

    bool inSamples = false;
    std::int32_t r = 1;
    PointSums sums;
    const auto takeSample = [&](const SampleValues &v) {
        sums.add(v);
        if (sums.samples == perPoint) {
            builder.completePoint(r, sums.heartRate, sums.speed, sums.cadence, sums.lastHeartRate);
            ++r;
            sums = PointSums();
        }
    };

    qsizetype c = 0;
    while (c < n) {
        const QStringView line = lines.line(c);
        if (inSamples) {
            // The common sample line holds nothing but numbers: it can be neither
            // "[Note]" nor contain "HRData", so it needs no further test.
            const SampleRead v = readSample(line, settings.layout, kCut);
            if (v.onlyNumbers) {
                takeSample(v);
                ++c;
                continue;
            }
        }
        if (isNoteLine(line)) {
            ++c;
            result.Note = lines.line(c).toString();
        }
        if (inSamples)
            takeSample(readSample(line, settings.layout, kCut));
        ++c;
        if (containsHrData(line)) {
            inSamples = true;
            result.SampleStartLine = std::int32_t(c);
        }
    }
    result.PointCount = r - 1;
    result.ScanEndLine = std::int32_t(c);
    return result;
}

} // namespace zorvan
