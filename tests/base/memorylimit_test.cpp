#include "base/memorylimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The process's present address-space size, from /proc/self/status, in bytes.
long long addressSpaceInUse()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long long kilobytes = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmSize: %lld kB", &kilobytes) == 1)
            break;
    }
    std::fclose(status);
    return kilobytes < 0 ? -1 : kilobytes * 1024;
}

// Under an address-space limit of what is in use plus `headroom` bytes, what the process can
// still have is about that headroom: 0 in the child when so, 1 when not.
int childUnderLimit(long long headroom)
{
    const pid_t child = fork();
    if (child == 0) {
        const long long inUse = addressSpaceInUse();
        const rlimit limit{rlim_t(inUse + headroom), rlim_t(inUse + headroom)};
        if (inUse < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(2);
        const std::optional<qint64> can = zorvan::allocatableBytes();
        // A little of the headroom goes to reading /proc.
        _exit(can && *can <= headroom && *can > headroom - 16 * 1024 * 1024 ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

TEST(AllocatableBytes, FollowTheAddressSpaceLimit)
{
    for (long long headroom : {64LL << 20, 512LL << 20})
        EXPECT_EQ(childUnderLimit(headroom), 0) << headroom;
}
