// Header look-up and StartTime split on arbitrary file bytes.
#include "hrm/header.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const zorvan::RecordingHeader h = zorvan::readHeader(bytes);
    if (h.Interval == 1)
        std::abort(); // a stored 1 always reads as 60
    const double offset = zorvan::clockOffsetOf(h.StartTime);
    (void)offset;
    zorvan::profileInt(h.Date);
    return 0;
}
