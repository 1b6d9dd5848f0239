#pragma once

#include "Engine/Async/Waits.h"
#include "Foundation/Logging/CDebug.h"

#include <functional>

namespace Brindle {
class IConnectivity;
class NoInternetViewScript;
} // namespace Brindle

namespace Brindle::Hub {

/// Repeats cloud calls until they succeed, and shows the no-internet view while one takes too long.
class AsyncOperationWatcher final : public Owner {
public:
    static constexpr double DefaultTimeout = 15;
    static constexpr double OfflineTimeout = 5;
    static constexpr double RetrySeconds = 5;

    AsyncOperationWatcher(NoInternetViewScript& noInternetView, IConnectivity& connectivity)
        : _noInternetViewScript(noInternetView), _connectivity(connectivity) {}

    bool CanShowNoInternetView = false;

    /// Starts `operation`, which returns a task, again and again until it succeeds or its owner ends.
    template <class Operation>
    auto StartWatching(Lifetime owner, Operation operation) {
        using Result = decltype(operation().Result());
        return StartWatching(Repeat<Result>(std::move(owner), std::move(operation)));
    }

    /// The same, until it succeeds with the expected result.
    template <class Operation, class T>
    Task<T> StartWatching(Lifetime owner, Operation operation, T expectedResult) {
        return StartWatching(RepeatUntil<T>(std::move(owner), std::move(operation), std::move(expectedResult)));
    }

    /// Only times a task that is already running.
    template <class T>
    Task<T> StartWatching(Task<T> task) {
        StartTimeoutTracking(task);
        return task;
    }

private:
    template <class T>
    Task<T> Repeat(Lifetime, std::function<Task<T>()> operation) {
        while (true) {
            const Task<T> attempt = StartAttempt(operation);
            co_await attempt.Settled();
            if (attempt.IsSucceeded()) {
                co_return attempt.Result();
            }
            LogFailedAttempt(attempt.Error(), CDebug::Caller::current());
            co_await Delay(RetrySeconds);
        }
    }

    template <class T>
    Task<T> RepeatUntil(Lifetime owner, std::function<Task<T>()> operation, T expectedResult) {
        while (co_await Repeat<T>(owner, operation) != expectedResult) {
            co_await Delay(RetrySeconds);
        }
        co_return expectedResult;
    }

    template <class T>
    static Task<T> StartAttempt(const std::function<Task<T>()>& operation) {
        try {
            return operation();
        } catch (...) {
            return FailedTask<T>(std::current_exception());
        }
    }

    Task<> StartTimeoutTracking(Task<> task);
    double GetTimeout() const;
    static void LogFailedAttempt(std::exception_ptr error, CDebug::Caller repeater);

    NoInternetViewScript& _noInternetViewScript;
    IConnectivity& _connectivity;
};

} // namespace Brindle::Hub
