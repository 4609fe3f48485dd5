#include "analysis/trainingload.h"

#include "formats/hrm/activitytext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvan {

HeartRateReference heartRateReference(const RecordingHeader &header, const AthleteProfile &profile)
{
    HeartRateReference r;
    r.sex = profile.sex;
    r.restingFromFile = header.RestHR.has_value();
    r.maximumFromFile = header.MaxHR.has_value();
    r.resting = header.RestHR.value_or(profile.restingHeartRate);
    r.maximum = header.MaxHR.value_or(profile.maximumHeartRate);
    return r;
}

TrainingLoadSum::TrainingLoadSum(const HeartRateReference &reference) : m_reference(reference)
{
    if (reference.sex == AthleteSex::Female) {
        m_factor = 0.86;
        m_exponent = 1.67;
    }
}

void TrainingLoadSum::add(double seconds, double heartRate)
{
    if (!(heartRate > 0.0) || !(seconds > 0.0))
        return;
    const double minutes = seconds / 60.0;
    m_load.minutes += minutes;
    const double range = m_reference.maximum - m_reference.resting;
    const double reserve = std::clamp((heartRate - m_reference.resting) / range, 0.0, 1.0);
    m_load.banister += minutes * reserve * m_factor * std::exp(m_exponent * reserve);
    // Tenths of the maximum, taken in whole percent steps so that 60 % of 190 lies in band 2.
    const double share = heartRate / m_reference.maximum;
    const int tenth = int(std::floor(share * 10.0 + 1e-9));
    if (tenth < 5)
        return;
    const int band = std::min(tenth, 9) - 5;
    m_load.bandMinutes[std::size_t(band)] += minutes;
    m_load.edwards += minutes * (band + 1);
}

bool takeAthleteZonesWhereNone(RecordingHeader &header, const TextLines &lines, const AthleteProfile &profile)
{
    for (const std::int32_t limit : {header.Lower1, header.Upper1, header.Lower2, header.Upper2, header.Lower3,
                                     header.Upper3}) {
        if (limit != 0)
            return false;
    }
    if (!isConvertedText(lines))
        return false;
    const double maximum = std::clamp(profile.maximumHeartRate, 0, 250);
    const auto share = [maximum](double part) { return std::int32_t(std::lround(part * maximum)); };
    header.Lower1 = share(0.6);
    header.Upper1 = share(0.7);
    header.Lower2 = header.Upper1 + 1;
    header.Upper2 = share(0.8);
    header.Lower3 = header.Upper2 + 1;
    header.Upper3 = share(1.0);
    return true;
}

CurveSettings singleSampleSettings(const RecordingHeader &header)
{
    CurveSettings s;
    s.DataPerPoint = 1;
    s.Interval = header.Interval;
    s.layout = header.layout;
    for (std::size_t ch = 0; ch < kFilterLows.size(); ++ch) {
        s.limits.*kFilterLows[ch] = std::numeric_limits<std::int32_t>::min();
        s.limits.*kFilterHighs[ch] = std::numeric_limits<std::int32_t>::max();
    }
    return s;
}

std::optional<TrainingLoad> trainingLoadOf(const CurveResult &samples, std::int32_t intervalSeconds,
                                           const HeartRateReference &reference)
{
    if (!(reference.maximum > reference.resting))
        return std::nullopt;
    TrainingLoadSum sum(reference);
    if (!samples.beats.isEmpty()) {
        for (const double rr : samples.beats.rrIntervalsMs)
            sum.add(rr / 1000.0, 60000.0 / rr);
    } else {
        for (std::int32_t point = 1; point <= samples.PointCount; ++point)
            sum.add(double(intervalSeconds), double(samples.HrPoints[std::size_t(point)]));
    }
    return sum.load();
}

std::optional<TrainingLoad> trainingLoadOf(const TextLines &lines, const RecordingHeader &header,
                                           const HeartRateReference &reference)
{
    if (!(reference.maximum > reference.resting))
        return std::nullopt;
    return trainingLoadOf(BuildCurves(lines, singleSampleSettings(header)), header.Interval, reference);
}

std::optional<TrainingLoad> trainingLoadOf(const ByteLines &lines, const RecordingHeader &header,
                                           const HeartRateReference &reference)
{
    if (!(reference.maximum > reference.resting))
        return std::nullopt;
    return trainingLoadOf(BuildCurves(lines, singleSampleSettings(header)), header.Interval, reference);
}

} // namespace zorvan
