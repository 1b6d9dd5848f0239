#pragma once

#include "Engine/Async/TaskState.h"

#include <array>
#include <coroutine>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Brindle {

/// The result of work that may not have finished yet. Copies share it, and any number of flows may await it.
///
/// A coroutine that returns a Task starts at once, and lives only as long as every owner among its parameters: `this`
/// (if it is an Owner), each `Lifetime`, and each reference to an Owner. It must have at least one. When one of them
/// ends, the coroutine is freed where it waits and its task counts as cancelled. So pass a Scope to make a flow
/// cancellable, and pass a Handle for an object that the flow should outlive. All other parameters go by value.
///
/// Awaiting a finished task continues inline. Awaiting a failed one throws its error, and a cancelled one throws
/// TaskCancelled. A failure that nobody looks at is reported when the last copy of the task goes.
template <class T = void>
class Task {
public:
    using State = Detail::TaskStateOf<T>;

    /// No work at all: a `Task<>` made this way has succeeded, and any other counts as cancelled.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// Any task can stand in where the result does not matter.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : _state(other.SharedState()) {}

    TaskStatus Status() const {
        if (!_state) {
            return std::is_void_v<T> ? TaskStatus::Succeeded : TaskStatus::Cancelled;
        }
        return _state->Status();
    }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFailed() const { return Status() == TaskStatus::Failed; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

    /// The value of a finished task. Throws as awaiting it would.
    T Result() const {
        if (_state) {
            _state->ThrowUnlessSucceeded();
        } else if (!std::is_void_v<T>) {
            throw TaskCancelled();
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->Value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->Value);
        }
    }

    /// The error of a failed task, else null. Asking counts as having handled it.
    std::exception_ptr Error() const { return _state ? _state->ObserveError() : nullptr; }

    /// Calls `callback`, with the result if it takes one, when the task succeeds and the owner still lives.
    template <class F>
    Task<> Then(Lifetime owner, F callback) const;

    /// Calls `callback`, with this task if it takes one, however the task ends.
    template <class F>
    Task<> Finally(Lifetime owner, F callback) const;

    /// A task that succeeds when this one ends in any way, after which the caller can look at how.
    Task<> Settled() const;

    const std::shared_ptr<State>& SharedState() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

/// Finishes a task by hand, to turn a callback into something that can be awaited. Copies share the task; only the
/// first outcome counts; and when the last copy goes without one, the task is cancelled.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_source->State); }
    bool IsDone() const { return _source->State->Status() != TaskStatus::Pending; }

    template <class... Value>
    void SetResult(Value&&... value) const {
        static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
        if (IsDone()) {
            return;
        }
        if constexpr (!std::is_void_v<T>) {
            _source->State->Value.emplace(std::forward<Value>(value)...);
        }
        Detail::TaskState::Succeed(_source->State);
    }
    void SetError(std::exception_ptr error) const { Detail::TaskState::Fail(_source->State, std::move(error)); }
    template <std::derived_from<std::exception> E>
    void SetError(E error) const {
        SetError(std::make_exception_ptr(std::move(error)));
    }
    void Cancel() const { Detail::TaskState::Cancel(_source->State); }

private:
    struct Source {
        ~Source() { Detail::TaskState::Cancel(State); }
        std::shared_ptr<Detail::TaskStateOf<T>> State = std::make_shared<Detail::TaskStateOf<T>>();
    };

    std::shared_ptr<Source> _source = std::make_shared<Source>();
};

inline Task<> CompletedTask() {
    return {};
}

template <class T>
Task<T> TaskFromResult(T value) {
    const TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

template <class T = void, class E>
Task<T> FailedTask(E error) {
    const TaskSource<T> source;
    source.SetError(std::move(error));
    return source.GetTask();
}

namespace Detail {

template <class T>
concept OwnerParameter =
    std::is_same_v<T, Lifetime> || (std::is_lvalue_reference_v<T> && std::is_base_of_v<Owner, std::remove_cvref_t<T>>);

template <class T>
concept SafeParameter = OwnerParameter<T> || (!std::is_reference_v<T> && !std::is_same_v<T, std::string_view>);

class PromiseBase {
public:
    static constexpr size_t MostOwners = 4;

    /// Suspends the coroutine until a task is done.
    class Awaiter : public TaskWaiter {
    public:
        Awaiter(PromiseBase& promise, TaskState* awaited) : _promise(promise), _awaited(awaited) {}

        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<>) noexcept;

    private:
        void Wake() final;

        PromiseBase& _promise;
        TaskState* _awaited;
    };

    template <class T>
    class TaskAwaiter final : public Awaiter {
    public:
        TaskAwaiter(PromiseBase& promise, Task<T> task)
            : Awaiter(promise, task.SharedState().get()), _task(std::move(task)) {}
        ~TaskAwaiter() { Unlink(); }
        T await_resume() const {
            if constexpr (!std::is_void_v<T>) {
                // A large result would otherwise be copied at every level of a chain of coroutines.
                const auto& state = _task.SharedState();
                if (_task.IsSucceeded() && state.use_count() == (state->IsWaking() ? 2 : 1)) {
                    return std::move(*state->Value);
                }
            }
            return _task.Result();
        }

    private:
        Task<T> _task;
    };

    /// The start, which is skipped for a dead owner, and the end.
    struct Boundary {
        bool await_ready() const noexcept { return IsReady; }
        void await_suspend(std::coroutine_handle<>) const noexcept { Promise.Finish(); }
        void await_resume() const noexcept {}

        PromiseBase& Promise;
        bool IsReady;
    };

    Boundary initial_suspend() noexcept { return {*this, !_isAbandoned}; }
    Boundary final_suspend() noexcept { return {*this, false}; }
    void unhandled_exception() noexcept;

    template <class T>
    TaskAwaiter<T> await_transform(Task<T> task) {
        return {*this, std::move(task)};
    }

    /// Tweens, commands and the like can be awaited by offering AsTask.
    template <class T>
    auto await_transform(T&& work) -> decltype(await_transform(work.AsTask())) {
        return await_transform(work.AsTask());
    }
    template <class T>
    auto await_transform(const std::shared_ptr<T>& work) {
        return await_transform(work->AsTask());
    }

protected:
    template <class T>
    void TieIfOwner(T& parameter) {
        if constexpr (std::is_same_v<T, Lifetime> || std::is_base_of_v<Owner, T>) {
            Tie(parameter);
        }
    }

    std::coroutine_handle<> _frame;
    std::shared_ptr<TaskState> _state;
    bool _hasReturned = false;

private:
    struct OwnerTie final : Attachment {
        void OnLifetimeEnded() override;
        PromiseBase* Promise = nullptr;
        Lifetime Life;
    };

    void Tie(const Lifetime& owner);
    void Finish() noexcept;

    std::array<OwnerTie, MostOwners> _ties;
    std::exception_ptr _error;
    uint8_t _tieCount = 0;
    bool _isSuspended = false;
    bool _isAbandoned = false;
};

template <class T>
class PromiseResult : public PromiseBase {
public:
    template <class U = T>
    void return_value(U&& value) {
        static_cast<TaskStateOf<T>&>(*_state).Value.emplace(std::forward<U>(value));
        _hasReturned = true;
    }
};

template <>
class PromiseResult<void> : public PromiseBase {
public:
    void return_void() { _hasReturned = true; }
};

template <class T>
class Promise final : public PromiseResult<T> {
public:
    template <class... Parameters>
    explicit Promise(Parameters&... parameters) {
        (this->TieIfOwner(parameters), ...);
    }

    Task<T> get_return_object() {
        auto state = std::make_shared<TaskStateOf<T>>();
        this->_frame = std::coroutine_handle<Promise>::from_promise(*this);
        this->_state = state;
        return Task<T>(std::move(state));
    }
};

} // namespace Detail

} // namespace Brindle

template <class T, class... Parameters>
struct std::coroutine_traits<Brindle::Task<T>, Parameters...> {
    static constexpr size_t Owners = (size_t{Brindle::Detail::OwnerParameter<Parameters>} + ... + 0);
    static_assert(Owners > 0, "A coroutine needs an owner: make it a method of an Owner, or pass a Lifetime.");
    static_assert(Owners <= Brindle::Detail::PromiseBase::MostOwners, "Pass some of these owners as Handles.");
    static_assert((Brindle::Detail::SafeParameter<Parameters> && ...),
                  "This would dangle after a wait. A coroutine takes its parameters by value (or refers to an Owner), "
                  "its class derives from Owner, and it is not a lambda.");

    using promise_type = Brindle::Detail::Promise<T>;
};

namespace Brindle {

namespace Detail {

Task<> WhenSettled(Task<> task);

template <class T, class F>
Task<> RunThen(Lifetime, Task<T> task, F callback) {
    if constexpr (!std::is_void_v<T> && !std::is_invocable_v<F&>) {
        callback(co_await task);
    } else {
        co_await task;
        callback();
    }
}

template <class T, class F>
Task<> RunFinally(Lifetime, Task<T> task, F callback) {
    co_await task.Settled();
    if constexpr (std::is_invocable_v<F&>) {
        callback();
    } else {
        callback(task);
    }
}

} // namespace Detail

template <class T>
template <class F>
Task<> Task<T>::Then(Lifetime owner, F callback) const {
    return Detail::RunThen(std::move(owner), *this, std::move(callback));
}

template <class T>
template <class F>
Task<> Task<T>::Finally(Lifetime owner, F callback) const {
    return Detail::RunFinally(std::move(owner), *this, std::move(callback));
}

template <class T>
Task<> Task<T>::Settled() const {
    return Detail::WhenSettled(*this);
}

} // namespace Brindle
