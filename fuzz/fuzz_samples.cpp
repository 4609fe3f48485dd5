// The sample reader: its fast path, its full reader, the field cutter and
// textToInt must agree on every line.
#include "format/textcodec.h"
#include "format/textlines.h"
#include "hrm/samples.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(QStringView line, const zorvan::SampleLayout &layout, zorvan::FirstFieldCut cut)
{
    const zorvan::SampleRead v = zorvan::readSample(line, layout, cut);
    const zorvan::SampleRead wide = zorvan::detail::readSampleFully(line, layout, cut);
    if (wide.flags != v.flags || wide.heartRate != v.heartRate || wide.speed != v.speed
        || wide.cadence != v.cadence || wide.onlyNumbers != v.onlyNumbers)
        std::abort();
    const int fields[3] = {layout.heartRateField, layout.speedField, layout.cadenceField};
    const std::int32_t values[3] = {v.heartRate, v.speed, v.cadence};
    const bool present[3] = {v.hasHeartRate(), v.hasSpeed(), v.hasCadence()};
    for (int ch = 0; ch < 3; ++ch) {
        const auto text = zorvan::sampleField(line, fields[ch], cut);
        const auto expected = text ? zorvan::textToInt(*text) : std::nullopt;
        if (expected.has_value() != present[ch] || (expected && *expected != values[ch]))
            std::abort();
    }
    if (v.onlyNumbers && line.contains(u"HRData"))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    zorvan::SampleLayout layout;
    layout.heartRateField = int(data[0] & 3) - 1;
    layout.speedField = int((data[0] >> 2) & 3) - 1;
    layout.cadenceField = int((data[0] >> 4) & 7) - 1;
    const zorvan::TextLines lines(
        zorvan::decode8Bit(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1))));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        check(lines.line(i), layout, zorvan::FirstFieldCut::WholeLine);
        check(lines.line(i), layout, zorvan::FirstFieldCut::FirstThreeWithoutTab);
    }
    return 0;
}
