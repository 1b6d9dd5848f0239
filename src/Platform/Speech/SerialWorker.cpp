/*
 * One condition variable serves both sides: posting or closing wakes the worker, and each finished
 * task wakes those who wait for idleness, so every change notifies all.
 */
#include "Platform/Speech/SerialWorker.h"

namespace Brindle {

// The thread is the last member, so the mutex, queue and flags exist before it starts.
SerialWorker::SerialWorker() : _thread([this] { Work(); }) {}

SerialWorker::~SerialWorker() {
    {
        const std::scoped_lock lock(_mutex);
        _isClosing = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SerialWorker::Post(std::function<void()> task) {
    {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _changed.notify_all();
}

bool SerialWorker::WaitUntilIdle(Clock::time_point deadline) {
    std::unique_lock lock(_mutex);
    const auto isIdle = [this] { return _tasks.empty() && !_isBusy; };
    if (deadline == Clock::time_point::max()) {
        _changed.wait(lock, isIdle);
        return true;
    }
    return _changed.wait_until(lock, deadline, isIdle);
}

void SerialWorker::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isClosing || !_tasks.empty(); });
        // Closing alone does not end the loop: tasks still queued run first.
        if (_tasks.empty()) {
            return;
        }
        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        // The queue may already be empty while the task runs unlocked, so idleness needs this flag
        // too.
        _isBusy = true;
        lock.unlock();
        task();
        lock.lock();
        _isBusy = false;
        _changed.notify_all();
    }
}

} // namespace Brindle
