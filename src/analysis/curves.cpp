#include "curves.h"

#include <algorithm>

namespace zorvan {
namespace {

bool isNoteLine(QStringView line) { return line.size() == 6 && line == u"[Note]"; }

// "HRData" anywhere in the line; sample lines rarely hold an 'H', so the scan
// for it is nearly all of the cost.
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

void countBand(std::array<std::int32_t, 3> &counts, double value, std::int32_t lower, std::int32_t upper)
{
    if (value < lower)
        ++counts[0];
    if (lower <= value && value <= upper)
        ++counts[1];
    if (value > upper)
        ++counts[2];
}

} // namespace

// Fills the curves of one result; a friend of Curve.
class CurveBuilder
{
public:
    CurveBuilder(CurveResult &result, const CurveSettings &s, qsizetype maxPoints) : m_result(result), m_s(s)
    {
        const double step = double(std::max(1, s.DataPerPoint)) * double(s.Interval);
        for (Curve *c : {&result.heartRate, &result.speed, &result.cadence}) {
            c->m_stepSeconds = step;
            c->m_clockOffset = s.ClockOffset;
            c->m_points.reserve(std::size_t(maxPoints));
            c->m_values.reserve(std::size_t(maxPoints));
        }
        result.HrPoints.reserve(std::size_t(maxPoints) + 1);
        result.HrPoints.push_back(0);
    }

    void completePoint(std::int32_t r, std::int64_t hrSum, std::int64_t speedSum, std::int64_t cadenceSum,
                       std::int32_t lastHeartRate)
    {
        const double dpp = double(std::max(1, m_s.DataPerPoint));
        const FilterLimits &f = m_s.limits;
        m_result.HrPoints.push_back(lastHeartRate);

        const double a = double(hrSum) / dpp;
        const std::array<std::pair<std::int32_t, std::int32_t>, 3> zones{
            {{m_s.Lower1, m_s.Upper1}, {m_s.Lower2, m_s.Upper2}, {m_s.Lower3, m_s.Upper3}}};
        for (std::size_t z = 0; z < zones.size(); ++z) {
            if (zones[z].first <= a && a < zones[z].second)
                ++m_result.HrZoneCounts[z];
        }
        if (f.heartRateLow < a && a < f.heartRateHigh)
            append(m_result.heartRate, r, a);

        const double c = double(cadenceSum) / dpp;
        countBand(m_result.CadenceBandCounts, c, m_s.CadenceLower, m_s.CadenceUpper);
        if (f.cadenceLow < c && c < f.cadenceHigh)
            append(m_result.cadence, r, c);

        // Tenths of a km/h: divide once so that 300 is exactly 30 km/h.
        const double s = double(speedSum) / (10.0 * dpp);
        countBand(m_result.SpeedBandCounts, s, m_s.SpeedLower, m_s.SpeedUpper);
        if (f.speedLow < s && s < f.speedHigh)
            append(m_result.speed, r, s);
    }

private:
    static void append(Curve &curve, std::int32_t r, double value)
    {
        curve.m_points.push_back(r);
        curve.m_values.push_back(float(value));
    }

    CurveResult &m_result;
    const CurveSettings &m_s;
};

CurveResult BuildCurves(const TextLines &lines, const CurveSettings &settings)
{
    CurveResult result;
    const qsizetype n = lines.size();
    const std::int32_t dataPerPoint = std::max(1, settings.DataPerPoint);
    CurveBuilder builder(result, settings, n / dataPerPoint + 1);

    bool inSamples = false;
    std::int32_t r = 1;
    std::int32_t k = 1;
    std::int64_t hrSum = 0;
    std::int64_t speedSum = 0;
    std::int64_t cadenceSum = 0;
    std::int32_t heartRate = 0; // the latest converted heart rate of this point

    qsizetype c = 0;
    while (c < n) {
        const QStringView line = lines.line(c);
        if (isNoteLine(line)) {
            ++c;
            result.Note = lines.line(c).toString();
        }
        if (inSamples) {
            const SampleValues v = readSample(line, settings.layout, FirstFieldCut::FirstThreeWithoutTab);
            if (v.hasHeartRate())
                heartRate = v.heartRate;
            hrSum += heartRate;
            if (v.hasSpeed())
                speedSum += v.speed;
            if (v.hasCadence())
                cadenceSum += v.cadence;
            if (k < dataPerPoint) {
                ++k;
            } else {
                builder.completePoint(r, hrSum, speedSum, cadenceSum, heartRate);
                ++r;
                k = 1;
                hrSum = speedSum = cadenceSum = 0;
                heartRate = 0;
            }
        }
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
