// The TCX and GPX readers, the recognition and the summary on arbitrary
// bytes: no crash, no hang, and a result that agrees with itself.
#include "formats/activitysummary.h"
#include "formats/fileformat.h"
#include "formats/gpx/gpxreader.h"
#include "formats/tcx/tcxreader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(const zorvan::ActivityRead &read)
{
    const zorvan::Activity &a = read.activity;
    if (a.damage.recordsRead != int(a.records.size()) || read.isRead() == a.records.empty())
        std::abort();
    for (const int start : a.segmentStarts) {
        if (start < 0 || start > int(a.records.size()))
            std::abort();
    }
    const zorvan::ActivitySummary s = zorvan::summarize(a);
    if (s.records != int(a.records.size()) || s.laps != int(a.laps.size()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(zorvan::readTcx(bytes));
    check(zorvan::readGpx(bytes));
    const zorvan::SourceFormat format = zorvan::recognizeFormat(bytes);
    if (format == zorvan::SourceFormat::Hrm)
        std::abort(); // told by hrm/, never here
    return 0;
}
