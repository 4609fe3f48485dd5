// BuildCurves and the selection averaging on arbitrary text and settings. The
// plain averaging and the prefix-sum table must agree exactly, and so must
// the build and the averages from the bytes with those from the decoded text.
#include "analysis/curves.h"
#include "analysis/selection.h"
#include "analysis/selectioncache.h"
#include "base/textcodec.h"
#include "formats/hrm/header.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::int32_t take32(const std::uint8_t *&p, const std::uint8_t *end)
{
    std::int32_t v = 0;
    if (end - p >= 4) {
        std::memcpy(&v, p, 4);
        p += 4;
    }
    return v;
}

void same(const std::optional<double> &a, const std::optional<double> &b)
{
    if (a.has_value() != b.has_value() || (a && !(*a == *b || (std::isnan(*a) && std::isnan(*b)))))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::uint8_t *p = data;
    const std::uint8_t *end = data + size;
    zorvan::CurveSettings s;
    s.DataPerPoint = take32(p, end) % 1001;
    s.Interval = take32(p, end);
    s.Lower1 = take32(p, end) % 300;
    s.Upper1 = take32(p, end) % 300;
    s.limits.heartRateLow = take32(p, end);
    s.limits.heartRateHigh = take32(p, end);
    s.limits.speedLow = take32(p, end);
    s.limits.speedHigh = take32(p, end);
    const std::int32_t from = take32(p, end);
    const std::int32_t to = take32(p, end);

    const QByteArray bytes(reinterpret_cast<const char *>(p), qsizetype(end - p));
    const zorvan::TextLines lines(zorvan::decode8Bit(bytes));
    const zorvan::ByteLines byteLines(bytes);
    // The layout the text's own header gives: own files and device recordings
    // (R-R included) alike.
    s.layout = zorvan::readHeader(lines).layout;
    const zorvan::CurveResult r = zorvan::BuildCurves(lines, s);
    if (r.PointCount < 0 || std::int64_t(r.HrPoints.size()) != std::int64_t(r.PointCount) + 1)
        std::abort();
    for (int ch = 0; ch < zorvan::kChannelCount; ++ch) {
        const zorvan::Curve &curve = r.curve(zorvan::Channel(ch));
        if (curve.size() > r.PointCount || (!r.hasChannel(zorvan::Channel(ch)) && !curve.isEmpty()))
            std::abort();
        for (qsizetype i = 0; i < curve.size(); ++i) {
            (void)curve.x(i);
            (void)curve.y(i);
        }
    }
    if (r.beats.rrIntervalsMs.size() != r.beats.beatTimes.size())
        std::abort();
    if (!(zorvan::readHeader(byteLines) == zorvan::readHeader(lines)))
        std::abort();
    const zorvan::CurveResult fromBytes = zorvan::BuildCurves(byteLines, s);
    if (fromBytes.PointCount != r.PointCount || fromBytes.SampleCount != r.SampleCount
        || fromBytes.ScanEndLine != r.ScanEndLine || fromBytes.SampleStartLine != r.SampleStartLine
        || fromBytes.Note != r.Note || fromBytes.HrZoneCounts != r.HrZoneCounts
        || fromBytes.CadenceBandCounts != r.CadenceBandCounts || fromBytes.SpeedBandCounts != r.SpeedBandCounts
        || fromBytes.HrPoints != r.HrPoints || fromBytes.beats.rrIntervalsMs != r.beats.rrIntervalsMs
        || fromBytes.altitudeSummary.has_value() != r.altitudeSummary.has_value()
        || (r.altitudeSummary && fromBytes.altitudeSummary->rise != r.altitudeSummary->rise))
        std::abort();
    for (int ch = 0; ch < zorvan::kChannelCount; ++ch) {
        const zorvan::Curve &a = fromBytes.curve(zorvan::Channel(ch));
        const zorvan::Curve &b = r.curve(zorvan::Channel(ch));
        if (a.size() != b.size())
            std::abort();
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a.pointNumber(i) != b.pointNumber(i) || !(a.y(i) == b.y(i) || (std::isnan(a.y(i)) && std::isnan(b.y(i)))))
                std::abort();
        }
    }
    for (const std::int32_t count : r.CadenceBandCounts) {
        if (count < 0 || count > r.PointCount)
            std::abort();
    }
    for (qsizetype i = 0; i < r.heartRate.size(); ++i) {
        (void)r.heartRate.x(i);
        (void)r.heartRate.y(i);
    }

    zorvan::SelectionInput in;
    in.SampleStartLine = r.SampleStartLine.value_or(0);
    in.ScanEndLine = r.ScanEndLine;
    in.Interval = s.Interval % 4000;
    in.bottomMin = from / 1e6;
    in.bottomMax = to / 1e6;
    in.limits = s.limits;
    in.layout = s.layout;
    zorvan::SelectionCache cache;
    cache.reset(lines, in.SampleStartLine, in.ScanEndLine, 0, in.layout);
    const auto compare = [&] {
        const zorvan::SelectionValues plain = zorvan::averageSelection(lines, in);
        const zorvan::SelectionValues cached =
            cache.average(in.Interval, 0, in.bottomMin, in.bottomMax, in.limits);
        const zorvan::SelectionValues ofBytes = zorvan::averageSelection(byteLines, in);
        for (int ch = 0; ch < zorvan::kChannelCount; ++ch) {
            same(plain.value(zorvan::Channel(ch)), cached.value(zorvan::Channel(ch)));
            same(plain.value(zorvan::Channel(ch)), ofBytes.value(zorvan::Channel(ch)));
        }
    };
    compare();
    // Bounds lying exactly on sample times (beat times for R-R), where both ends count.
    const std::vector<double> &beats = r.beats.beatTimes;
    const auto onSample = [&](std::int32_t pick) {
        const std::uint32_t k = std::uint32_t(pick) % 4096u;
        if (!beats.empty())
            return beats[k % beats.size()] / 86400.0;
        return double(k) * double(in.Interval) / 86400.0;
    };
    in.bottomMin = onSample(from);
    in.bottomMax = onSample(to);
    compare();
    return 0;
}
