#pragma once

// The program frees and allocates again large per-file blocks on every rebuild:
// the editor text taken from the document, its line table, the curves. With the
// C library's default policy each such block is handed back to the system when
// freed and mapped afresh the next time, so every one of its pages is faulted in
// and zeroed again: a few microseconds a page, more in a virtual machine, which
// for a day-long recording costs as much as reading it.
namespace zorvan {

// Keeps freed memory in the heap for the next allocation instead: blocks below
// 32 MB come from the heap, and up to 64 MB of free heap stays with the
// process. Call once at start, before any large allocation. Does nothing where
// the C library offers no such setting.
void keepFreedMemoryForReuse();

} // namespace zorvan
