#pragma once

// The start of every benchmark program: the benchmarks run under the heap
// settings of the program itself (keepFreedMemoryForReuse), so that their
// figures are what the program sees. With --default-heap they run under the C
// library's defaults instead, which shows the cost of fresh pages.
#include "app/heapreuse.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace zorvan {

inline int runBenchmarks(int argc, char **argv)
{
    bool defaultHeap = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--default-heap") == 0)
            defaultHeap = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (!defaultHeap)
        keepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("heap", defaultHeap ? "C library defaults" : "freed memory kept for reuse");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zorvan
