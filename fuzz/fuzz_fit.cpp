// The FIT decoder, the summary and the HRM text made of the activity on
// arbitrary bytes: no crash, no read past the bytes, and a result that agrees
// with itself.
#include "formats/activitysummary.h"
#include "formats/fit/fitcrc.h"
#include "formats/fit/fitreader.h"
#include "formats/hrm/activitytext.h"
#include "formats/hrm/header.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const zorvan::FitRead fit = zorvan::readFit(data, size);
    const zorvan::Activity &a = fit.read.activity;
    if (a.damage.recordsRead != int(a.records.size()))
        std::abort();
    if (fit.read.isRead() == a.records.empty())
        std::abort(); // read exactly when there are records
    if (a.damage.bytesRead > static_cast<long long>(size) || fit.counts.dataMessages < int(a.records.size()))
        std::abort();
    const zorvan::ActivitySummary s = zorvan::summarize(a);
    if (s.records != int(a.records.size()) || s.pausedTime < 0)
        std::abort();
    if (fit.read.isRead()) {
        // The text of a device recording at one line a second, of at most the longest stretch
        // (twice with the temperature's section, one line a second as well).
        const zorvan::TextLines lines(zorvan::activityHrmText(a, QStringLiteral("fuzz.fit")));
        const zorvan::RecordingHeader header = zorvan::readHeader(lines);
        if (header.Interval != 1 || !header.isDeviceRecording() ||
            lines.size() > 2 * zorvan::kMaxTextSeconds + 5 * double(zorvan::kMaxTextLaps) + 200)
            std::abort();
    }

    // The CRC eight bytes at a time against one byte at a time.
    unsigned crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001u : crc >> 1;
    }
    if (zorvan::fitCrc(data, size) != crc)
        std::abort();
    return 0;
}
