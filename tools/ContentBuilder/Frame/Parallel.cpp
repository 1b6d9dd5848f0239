/*
 * Hands out indices from a shared counter to helper threads and to the calling thread, and holds
 * failures back until all of them have finished.
 */
#include "Frame/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Brindle {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // Each index has its own slot, so no lock is needed, and the remaining indices
                // still run.
                failures[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The caller is a worker too: 3 items on 8 cores start 2 helpers. If the number of cores
        // is unknown (0), the caller works alone.
        while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
            helpers.emplace_back(takeWork);
        }
        takeWork();
    }
    // The helpers were joined at the end of the block above, so nothing writes to the slots any
    // more.
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace Brindle
