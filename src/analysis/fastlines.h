#pragma once

#include "formats/hrm/samples.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>

// The fast readers of runs of sample lines behind BuildCurves. Each has a
// vector form (SSE2/SSSE3, chosen at run time where the processor has it, and
// only in a build with ZORVAN_SIMD) and a plain twin that gives the same
// result; both are tested against each other, and a build without ZORVAN_SIMD
// runs the plain ones. Every reader takes only lines of digits and tabs and
// leaves any other line to SampleReader.
//
// Text is UTF-16 (char16_t) or the 8-bit bytes of the file (char), read by
// the same code: only ASCII digits and tabs make a sample line, so both give
// the same results for the same text. `readable` is the end of the whole
// text: the vector forms look up to 32 characters (48 for device lines) past
// a line's start and leave a line closer to the end to the caller or to the
// plain twin.
namespace zorvan::fastlines {

// Whether this build has the vector forms (they still run only where the
// processor has the instructions).
bool vectorFormsBuilt();

// The common own-file line of the standard layout: 1 to 16 characters, nothing
// but digits and at most two tabs, no field longer than nine digits, and a tab
// in any line of more than three characters. For such a line the result is the
// same as SampleReader(SampleLayout(), FirstFieldCut::FirstThreeWithoutTab);
// any other line gives nothing.
std::optional<SampleValues> readPlainSample(const char16_t *begin, const char16_t *end, const char16_t *readable);
std::optional<SampleValues> readPlainSamplePlain(const char16_t *begin, const char16_t *end);
std::optional<SampleValues> readPlainSample(const char *begin, const char *end, const char *readable);
std::optional<SampleValues> readPlainSamplePlain(const char *begin, const char *end);

// low < value < high.
struct Between
{
    std::int32_t low = 0;
    std::int32_t high = 0;
    bool holds(std::int32_t v) const { return low < v && v < high; }
};

// A run of usual own-file lines (at most 14 characters, at most two tabs, no
// field over four digits), one sample a point, each point drawn in all three
// curves: its values go straight to the curves' cells. Limits are clamped to
// -1 .. 65536, which gives the same answers for values of up to four digits.
template <typename Char>
struct DenseRunOf
{
    const std::uint32_t *table = nullptr; // narrowTable() of TextLines or ByteLines
    const Char *text = nullptr;
    const Char *readable = nullptr;       // end of the text
    qsizetype lineCount = 0;
    Between zones[3];
    Between cadenceBelow, cadenceAbove, speedBelow, speedAbove;
    Between drawn[3]; // heart rate, speed, cadence
    std::int32_t *hrPoints = nullptr;     // point r goes to hrPoints[r - 1]
    std::uint16_t *sums[3] = {};          // heart rate, speed, cadence; point r to cell r - 1
    // Points counted so far: zones 1, 2, 3, cadence below, above, speed below, above.
    std::int32_t counts[7] = {};
};

using DenseRun = DenseRunOf<char16_t>;
using ByteDenseRun = DenseRunOf<char>;

// Takes the lines of such a run from line c on and returns the first line it
// did not take; point is the number of the next point.
qsizetype takeDenseRun(DenseRun &run, qsizetype c, std::int32_t &point);
qsizetype takeDenseRunPlain(DenseRun &run, qsizetype c, std::int32_t &point);
qsizetype takeDenseRun(ByteDenseRun &run, qsizetype c, std::int32_t &point);
qsizetype takeDenseRunPlain(ByteDenseRun &run, qsizetype c, std::int32_t &point);

// The fields of a device line of digits and tabs, up to field `lastField`
// (below SampleLayout::kMaxColumns): each field's value and a bit for each
// field that holds digits; fields past the line's end have no bit. False for
// an empty line, a field of more than nine digits, or any other character,
// in the fields read or after them.
struct DeviceLine
{
    std::int32_t values[SampleLayout::kMaxColumns];
    unsigned has = 0;
};
bool readDeviceLine(const char16_t *begin, const char16_t *end, const char16_t *readable, int lastField,
                    DeviceLine &out);
bool readDeviceLinePlain(const char16_t *begin, const char16_t *end, int lastField, DeviceLine &out);
bool readDeviceLine(const char *begin, const char *end, const char *readable, int lastField, DeviceLine &out);
bool readDeviceLinePlain(const char *begin, const char *end, int lastField, DeviceLine &out);

// A run of device lines (digits and tabs), one sample a point, each point
// drawn in every curve the file has: its values go straight to the curves'
// cells. A line without an altitude keeps the last one read (lastAltitude).
template <typename Char>
struct DeviceRunOf
{
    const std::uint32_t *table = nullptr; // narrowTable() of TextLines or ByteLines
    const Char *text = nullptr;
    const Char *readable = nullptr;       // end of the text
    qsizetype lineCount = 0;
    int lastField = -1;
    int column[kChannelCount] = {-1, -1, -1, -1, -1}; // -1: the file lacks the channel
    Between drawn[kChannelCount];
    Between zones[3];
    Between cadenceBelow, cadenceAbove, speedBelow, speedAbove;
    std::int32_t *hrPoints = nullptr;            // point r goes to hrPoints[r - 1]
    std::uint16_t *sums[kChannelCount] = {};     // point r to cell r - 1
    std::int32_t *altitudes = nullptr;           // each altitude read, in order
    qsizetype altitudeCount = 0;
    bool hasLastAltitude = false;
    std::int32_t lastAltitude = 0;
    // The fields (bit per column) a line must hold digits in to be taken; a
    // line with one of them empty ends the run (0: an empty field reads as 0).
    unsigned required = 0;
    // Points counted so far: zones 1, 2, 3, cadence below, above, speed below, above.
    std::int32_t counts[7] = {};
};

using DeviceRun = DeviceRunOf<char16_t>;
using ByteDeviceRun = DeviceRunOf<char>;

qsizetype takeDeviceRun(DeviceRun &run, qsizetype c, std::int32_t &point);
qsizetype takeDeviceRunPlain(DeviceRun &run, qsizetype c, std::int32_t &point);
qsizetype takeDeviceRun(ByteDeviceRun &run, qsizetype c, std::int32_t &point);
qsizetype takeDeviceRunPlain(ByteDeviceRun &run, qsizetype c, std::int32_t &point);

} // namespace zorvan::fastlines
