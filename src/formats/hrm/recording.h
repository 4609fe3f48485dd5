#pragma once

#include "base/defaultinit.h"
#include "formats/hrm/header.h"
#include "formats/hrm/temperature.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The state of the open file, held by the main window for the whole run: the
// header fields read when the file is opened, and what the last graph build
// found in the editor text. Plain data; the window owns it and the cores fill
// it through their results.
namespace zorvan {

// Per point, counted from 1 (cell 0 unused): the heart rate of the latest
// sample of that point whose heart rate converted. Sized once for the most
// points a text can make and written point by point, so it is not zero-filled.
using PointHeartRates = std::vector<std::int32_t, DefaultInitAllocator<std::int32_t>>;

struct Recording : RecordingHeader
{
    PointHeartRates HrPoints;
    std::int32_t PointCount = 0; // completed points of the last build
    std::array<std::int32_t, 3> HrZoneCounts{};      // zones 1, 2, 3
    std::array<std::int32_t, 3> CadenceBandCounts{}; // below, inside, above
    std::array<std::int32_t, 3> SpeedBandCounts{};   // below, inside, above
    QString Note;
    std::int32_t SampleStartLine = 0;
    std::int32_t ScanEndLine = 0;
    double ClockOffset = 0.0; // start as a day fraction in clock-time mode, else 0
    std::int32_t CadenceLower = 80;
    std::int32_t CadenceUpper = 100;
    std::int32_t SpeedLower = 30;
    std::int32_t SpeedUpper = 35;
    // The temperature of each sample of a converted text, as the last build read it; nothing without any.
    std::shared_ptr<const TemperatureSamples> temperature;

    void setHeader(const RecordingHeader &header) { static_cast<RecordingHeader &>(*this) = header; }
    const RecordingHeader &header() const { return *this; }
};

} // namespace zorvan
