#pragma once

#include <QtGlobal>

#include <optional>

// What this process may still allocate, so that a large allocation (a picture of many
// megapixels) can be refused with a message before it is tried.
namespace zorvan {

// The least of what the process's address-space limit (RLIMIT_AS) and data limit
// (RLIMIT_DATA) leave over its present use and of the memory the system has available
// (MemAvailable and free swap), in bytes; nothing when none of them is known.
std::optional<qint64> allocatableBytes();

// What the address-space limit leaves over the present use, in bytes; nothing without a limit.
std::optional<qint64> addressSpaceLeft();

} // namespace zorvan
