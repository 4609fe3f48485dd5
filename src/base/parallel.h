#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Work on many files at once (a season's folder, a summary of many files): each
// of a few threads takes the next index as it is free, so long and short items
// even out. The calling thread is one of them.
namespace zorvan {

// The threads for `count` items: `wanted` when above 0, else the machine's
// cores, at most `most`; never more than the items, never fewer than one.
inline int workerThreads(std::size_t count, int wanted, int most)
{
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    int threads = wanted > 0 ? wanted : std::min(cores, most);
    if (std::size_t(threads) > count)
        threads = int(count);
    return std::max(threads, 1);
}

// Calls job(i) once for every i in [0, count) on `threads` threads.
template <typename Job>
void forEachOnThreads(std::size_t count, int threads, const Job &job)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &thread : pool)
        thread.join();
}

} // namespace zorvan
