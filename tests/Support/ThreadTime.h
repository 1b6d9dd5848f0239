#pragma once

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>

// Timings that a busy machine does not move: other work on it adds to the wall clock, not to these.
namespace Brindle {

/// The processor time that the calling thread spends in `work`, in milliseconds.
inline double ThreadMillisecondsOf(const std::function<void()>& work) {
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

/// How long `work` holds up the calling thread, in milliseconds: the wall clock's time less that in which the thread
/// stood ready while other work had the processors. What the work waits for, a lock or the disk, still counts.
inline double StallMillisecondsOf(const std::function<void()>& work) {
    // The kernel's second figure for a thread is the nanoseconds that it has waited for a processor.
    const auto waitedForAProcessor = [] {
        std::ifstream figures("/proc/thread-self/schedstat");
        long long running = 0;
        long long waiting = 0;
        figures >> running >> waiting;
        return static_cast<double>(waiting) / 1e6;
    };
    const double waitedBefore = waitedForAProcessor();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return wall - (waitedForAProcessor() - waitedBefore);
}

} // namespace Brindle
