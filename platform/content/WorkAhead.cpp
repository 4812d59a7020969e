/*
 * Derives a thread count from the CPU affinity mask: 12 allowed cores give 4 threads.
 */
#include "platform/content/WorkAhead.h"

#include <sched.h>

namespace sv {

unsigned workAheadThreads() {
    unsigned cores = std::thread::hardware_concurrency();
    if (cpu_set_t allowed; sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = static_cast<unsigned>(CPU_COUNT(&allowed));
    // Integer division makes 2 cores 0, and an unknown count is also 0; both become 1.
    return std::clamp(cores / 3, 1u, 8u);
}

}  // namespace sv
