// Header look-up, sample layout and StartTime split on arbitrary file bytes.
#include "formats/hrm/header.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const zorvan::RecordingHeader h = zorvan::readHeader(bytes);
    if (h.Interval == 1 && !h.isDeviceRecording())
        std::abort(); // a stored 1 reads as 60 in an own file
    const zorvan::SampleLayout &l = h.layout;
    if (l.isDevice() != h.isDeviceRecording() || l.field(zorvan::Channel::HeartRate) != 0
        || (l.isDevice() && l.lapRows != 3 && l.lapRows != 5) || l.intervalSeconds != h.Interval)
        std::abort();
    for (const int field : l.fields) {
        if (field < zorvan::SampleLayout::kAbsent || field >= zorvan::SampleLayout::kMaxColumns)
            std::abort();
    }
    const double offset = zorvan::clockOffsetOf(h.StartTime);
    (void)offset;
    zorvan::profileInt(h.Date);
    return 0;
}
