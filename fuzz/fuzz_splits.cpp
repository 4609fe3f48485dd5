// ReadSplits on arbitrary text, in a point and in a comma locale.
#include "analysis/splits.h"
#include "base/textcodec.h"
#include "formats/hrm/header.h"

#include <cmath>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale point(QLocale::English, QLocale::UnitedStates);
    static const QLocale comma(QLocale::Danish, QLocale::Denmark);
    const zorvan::TextLines lines(
        zorvan::decode8Bit(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))));
    for (const QLocale *locale : {&point, &comma}) {
        // As an own file, and with the layout the text's own header gives.
        const zorvan::SplitResult r = zorvan::ReadSplits(lines, *locale);
        const zorvan::SplitResult d = zorvan::ReadSplits(lines, zorvan::readHeader(lines).layout, *locale);
        for (const zorvan::SplitResult *result : {&r, &d}) {
            for (const zorvan::SplitRow &row : result->rows) {
                if (row.timeText.size() < 7 || row.timeText.size() > 8 || std::isnan(row.totalKm))
                    std::abort();
            }
        }
    }
    return 0;
}
