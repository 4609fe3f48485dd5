#include "trip.h"

#include "base/numbers.h"

namespace zorvan {

std::optional<std::int32_t> readTripAscent(const TextLines &lines)
{
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView line = lines.line(i);
        if (line.contains(u"HRData"))
            return std::nullopt;
        if (line != u"[Trip]")
            continue;
        // Rows 1 and 2; a section line ends the section early.
        for (qsizetype row = i + 1; row <= i + 2; ++row) {
            if (row >= n || lines.line(row).startsWith(u'['))
                return std::nullopt;
        }
        const std::optional<std::int32_t> ascent = textToInt(lines.line(i + 2).trimmed());
        if (ascent && *ascent >= 0)
            return ascent;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace zorvan
