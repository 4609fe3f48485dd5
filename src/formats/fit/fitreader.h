#pragma once

#include "formats/activityread.h"

#include <cstddef>

// Our decoder of the FIT protocol (the binary files of watches and bike
// computers). It reads the file header (12 or 14 bytes, with or without its
// CRC), definition and data messages of local types 0-15, compressed-timestamp
// headers, both byte orders, developer fields (skipped by their declared
// size) and files chained back to back, and checks each file's CRC. Messages
// taken: file_id, record, lap, session, event (timer start and stop), hrv
// (R-R) and hr (only noted). Values equal to their base type's invalid value
// are absent. Any byte sequence is safe: the decoder never reads past the
// bytes, never loops without consuming, and keeps at most a bounded number
// of values.
namespace zorvan {

// What the decoder met, beside what it kept.
struct FitCounts
{
    int dataMessages = 0;
    int definitions = 0;
    int bigEndianDefinitions = 0;
    int developerFields = 0;      // developer fields declared, over all definitions
    int compressedTimestamps = 0; // data messages with a compressed-timestamp header
};

struct FitRead
{
    ActivityRead read;
    FitCounts counts;
};

FitRead readFit(const unsigned char *data, std::size_t size);

} // namespace zorvan
