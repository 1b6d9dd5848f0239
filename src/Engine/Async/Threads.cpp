/*
 * Carries work between the main thread and a few workers through one record guarded by a mutex.
 * Background work enters Jobs and Unstarted, a worker runs it and marks it done, and RunPostedWork
 * then calls its Finish. Posted actions wait in Queue until the same function takes them. A single
 * condition variable announces all changes, so each waiter rechecks its own predicate. StopThreads
 * closes the queues, and StartThreads opens them again.
 */
#include "Engine/Async/Threads.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace Brindle {

namespace {

constexpr size_t MostWorkers = 3;

struct Posted {
    std::function<void()> Action;
    bool IsLasting = false;
};

// Serves background work and also RunAndWait, which leaves Finish empty. Error is written without
// the lock; setting IsDone under the lock afterwards makes it visible to whoever reads IsDone
// there.
struct Job {
    std::function<void()> Work;
    std::function<void(std::exception_ptr)> Finish;
    std::exception_ptr Error;
    bool IsDone = false;
};

/// Not a Global, because other threads reach it, also between one Runtime and the next.
struct Shared {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::thread::id MainThread = std::this_thread::get_id();
    BackgroundPacing Pacing = BackgroundPacing::Lockstep;
    bool IsStopped = false;
    /// Lasting work is still taken while the workers finish at shutdown.
    bool IsDrained = false;
    std::vector<Posted> Queue;
    // While a thread is waiting in RunAndWait, Lockstep does not wait for the jobs.
    int BlockedCallers = 0;
    // A list, because Unstarted and the workers point at its elements while others come and go.
    std::list<Job> Jobs;
    std::deque<Job*> Unstarted;
    std::vector<std::jthread> Workers;
};

Shared shared;

void RunWorker() {
    std::unique_lock lock(shared.Mutex);
    while (true) {
        shared.Changed.wait(lock, [] { return shared.IsStopped || !shared.Unstarted.empty(); });
        // The wait lets an empty list through only after a stop, so a worker leaves only when no
        // unstarted job remains.
        if (shared.Unstarted.empty()) {
            return;
        }
        Job& job = *shared.Unstarted.front();
        shared.Unstarted.pop_front();
        // The work runs unlocked, since it may itself post or call RunAndWait, which take the same
        // mutex.
        lock.unlock();
        try {
            job.Work();
        } catch (...) {
            job.Error = std::current_exception();
        }
        lock.lock();
        job.IsDone = true;
        shared.Changed.notify_all();
    }
}

std::list<Job> TakeFinishedJobs(std::unique_lock<std::mutex>& lock) {
    if (shared.Pacing == BackgroundPacing::Lockstep) {
        // A worker that waits for the main thread cannot be waited for in turn.
        shared.Changed.wait(lock,
                            [] { return shared.BlockedCallers > 0 || std::ranges::all_of(shared.Jobs, &Job::IsDone); });
    }
    std::list<Job> finished;
    for (auto job = shared.Jobs.begin(); job != shared.Jobs.end();) {
        const auto current = job++;
        if (current->IsDone) {
            finished.splice(finished.end(), shared.Jobs, current);
        }
    }
    return finished;
}

} // namespace

bool Dispatcher::IsMainThread() {
    const std::scoped_lock lock(shared.Mutex);
    return std::this_thread::get_id() == shared.MainThread;
}

void Dispatcher::Post(std::function<void()> action) {
    const std::scoped_lock lock(shared.Mutex);
    if (!shared.IsStopped) {
        shared.Queue.push_back({std::move(action)});
    }
}

void Dispatcher::PostLasting(std::function<void()> action) {
    const std::scoped_lock lock(shared.Mutex);
    if (!shared.IsDrained) {
        shared.Queue.push_back({std::move(action), true});
    }
}

bool Dispatcher::RunAndWait(std::function<void()> action) {
    // Queued from the main thread, the action would wait for the very thread that has to run it.
    if (IsMainThread()) {
        action();
        return true;
    }
    const auto job = std::make_shared<Job>(Job{.Work = std::move(action)});
    std::unique_lock lock(shared.Mutex);
    if (shared.IsStopped) {
        return false;
    }
    shared.Queue.emplace_back([job] {
        try {
            job->Work();
        } catch (...) {
            job->Error = std::current_exception();
        }
        const std::scoped_lock finishing(shared.Mutex);
        job->IsDone = true;
        --shared.BlockedCallers;
        shared.Changed.notify_all();
    });
    ++shared.BlockedCallers;
    // Wakes a main thread that is held up in TakeFinishedJobs, so that it goes on to run this
    // action.
    shared.Changed.notify_all();
    // A second holder is the queue; once it lets go without having run the job, the app has shut down.
    shared.Changed.wait(lock, [&] { return job->IsDone || job.use_count() == 1; });
    if (job->Error) {
        std::rethrow_exception(job->Error);
    }
    return job->IsDone;
}

void Detail::QueueBackgroundWork(std::function<void()> work, std::function<void(std::exception_ptr)> finish) {
    const std::scoped_lock lock(shared.Mutex);
    if (shared.IsStopped) {
        return;
    }
    shared.Unstarted.push_back(&shared.Jobs.emplace_back(std::move(work), std::move(finish)));
    // Jobs also counts those that are running or finished but not yet collected. With one worker
    // and two jobs, 1 < min(3, 2) starts a second; with three workers and four jobs, 3 < 3 starts
    // none.
    if (shared.Workers.size() < std::min(MostWorkers, shared.Jobs.size())) {
        shared.Workers.emplace_back(RunWorker);
    }
    shared.Changed.notify_all();
}

void Detail::StartThreads(BackgroundPacing pacing) {
    const std::scoped_lock lock(shared.Mutex);
    shared.MainThread = std::this_thread::get_id();
    shared.Pacing = pacing;
    shared.IsStopped = false;
    shared.IsDrained = false;
    // A caller whose action was dropped at the last stop never counted itself down.
    shared.BlockedCallers = 0;
}

void Detail::RunPostedWork() {
    std::unique_lock lock(shared.Mutex);
    // This may wait and release the lock, so the queue is taken afterwards and includes what the
    // jobs posted meanwhile.
    std::list<Job> finished = TakeFinishedJobs(lock);
    const auto posted = std::exchange(shared.Queue, {});
    // Actions may post again; such entries land in the fresh queue and run at the next call.
    lock.unlock();

    for (const Posted& entry : posted) {
        Failures::Guard(entry.Action);
    }
    for (Job& job : finished) {
        Failures::Guard([&] { job.Finish(job.Error); });
    }
}

void Detail::StopThreads() {
    std::unique_lock lock(shared.Mutex);
    shared.IsStopped = true;
    std::vector<Posted> lasting;
    std::vector<Posted> dropped;
    for (Posted& entry : std::exchange(shared.Queue, {})) {
        (entry.IsLasting ? lasting : dropped).push_back(std::move(entry));
    }
    lock.unlock();
    // Destroying a dropped action releases its hold on the job in RunAndWait. It happens unlocked,
    // because destructors of captured values may call back into the Dispatcher.
    dropped.clear();
    // Taking the lock again ensures that a caller which checked the count before the clear is
    // already asleep and receives the notification.
    lock.lock();
    shared.Changed.notify_all();
    lock.unlock();

    // The workers finish what was queued, so that nothing asked for is half done.
    shared.Workers.clear();
    // The Finish callbacks go without being called. For RunInBackground this releases the
    // TaskSource, whose last copy cancels the task.
    shared.Jobs.clear();

    lock.lock();
    shared.IsDrained = true;
    // Only lasting work can have come in since the stop.
    std::ranges::move(std::exchange(shared.Queue, {}), std::back_inserter(lasting));
    lock.unlock();
    for (const Posted& entry : lasting) {
        Failures::Guard(entry.Action);
    }
}

} // namespace Brindle
