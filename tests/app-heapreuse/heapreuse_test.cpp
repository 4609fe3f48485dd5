#include "app/heapreuse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <sys/resource.h>
#endif

namespace zorvan {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A block of a few hundred kilobytes, as a line table or a curve of a long
// recording, freed and allocated again: the second time its pages are the ones
// already mapped, so (almost) no fresh page is faulted in. Under the default
// policy the block is mapped afresh and every page faults again.
TEST(HeapReuse, AFreedLargeBlockIsReusedWithoutFreshPages)
{
    keepFreedMemoryForReuse();
    constexpr std::size_t kBytes = 2 * 1024 * 1024;
    const auto touchAndFree = [] {
        auto *p = static_cast<volatile char *>(std::malloc(kBytes));
        ASSERT_NE(p, nullptr);
        for (std::size_t i = 0; i < kBytes; i += 4096)
            p[i] = 1;
        std::free(const_cast<char *>(p));
    };
    touchAndFree();
    const long before = minorFaults();
    touchAndFree();
    EXPECT_LT(minorFaults() - before, long(kBytes / 4096 / 8));
}
#endif

} // namespace
} // namespace zorvan
