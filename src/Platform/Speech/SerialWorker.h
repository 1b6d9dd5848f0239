#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Brindle {

/// Runs tasks one after another on a thread of its own. It finishes them all before it is destroyed.
class SerialWorker {
public:
    using Clock = std::chrono::steady_clock;

    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    /// The task must not throw.
    void Post(std::function<void()> task);
    /// True once every task posted so far is done; false when the deadline came first.
    bool WaitUntilIdle(Clock::time_point deadline = Clock::time_point::max());

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _tasks;
    bool _isBusy = false;
    bool _isClosing = false;
    std::thread _thread;
};

} // namespace Brindle
