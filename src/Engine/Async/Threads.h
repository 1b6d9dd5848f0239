#pragma once

#include "Engine/Async/Task.h"

namespace Brindle {

enum class BackgroundPacing {
    /// Each frame first waits for all background work, so that a run does not depend on the machine's speed.
    Lockstep,
    Free,
};

/// The way onto the main thread. These are safe on any thread.
namespace Dispatcher {

bool IsMainThread();

/// Runs `action` at the start of a later frame. At shutdown it is destroyed without having run.
void Post(std::function<void()> action);

/// As `Post`, for what must not be lost, such as a log line: at shutdown it still runs, on the main thread, once the
/// workers have finished. Only what comes later than that is dropped.
void PostLasting(std::function<void()> action);

/// Runs `action` on the main thread and waits for it, passing on what it throws. Answers false when the app shut down
/// before it could run.
bool RunAndWait(std::function<void()> action);

} // namespace Dispatcher

namespace Detail {

void QueueBackgroundWork(std::function<void()> work, std::function<void(std::exception_ptr)> finish);

// For the Runtime.
void StartThreads(BackgroundPacing pacing);
void RunPostedWork();
void StopThreads();

} // namespace Detail

/// Runs `work` on a worker thread, and finishes on the main thread on a later frame. The work may outlive whoever asked
/// for it, so it must hold what it uses by value, and must not touch the engine except to log.
template <class F>
auto RunInBackground(F work) -> Task<std::invoke_result_t<F&>> {
    using T = std::invoke_result_t<F&>;
    const TaskSource<T> source;
    if constexpr (std::is_void_v<T>) {
        Detail::QueueBackgroundWork(std::move(work), [source](std::exception_ptr error) {
            error ? source.SetError(error) : source.SetResult();
        });
    } else {
        auto result = std::make_shared<std::optional<T>>();
        Detail::QueueBackgroundWork([work = std::move(work), result]() mutable { result->emplace(work()); },
                                    [source, result](std::exception_ptr error) {
                                        error ? source.SetError(error) : source.SetResult(std::move(**result));
                                    });
    }
    return source.GetTask();
}

} // namespace Brindle
