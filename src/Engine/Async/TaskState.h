#pragma once

#include "Engine/Core/Lifetime.h"

#include <exception>
#include <optional>

namespace Brindle {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

/// Thrown into a flow that awaits a cancelled task. It is deliberately no std::exception: it passes through ordinary
/// error handling and quietly cancels that flow too. The flow is woken at the next wait stage of the frame, never in
/// the middle of the destruction that caused it.
struct TaskCancelled {};

namespace Detail {

class TaskWaiter : public ListLink {
public:
    virtual void Wake() = 0;

protected:
    ~TaskWaiter() = default;
};

/// What the copies of a Task share. The operations that wake waiters hold the state by value, since a waiter may drop
/// every other reference.
class TaskState {
public:
    virtual ~TaskState();

    static void Succeed(std::shared_ptr<TaskState> state);
    static void Fail(std::shared_ptr<TaskState> state, std::exception_ptr error);
    static void Cancel(std::shared_ptr<TaskState> state);
    static void WakeWaiters(std::shared_ptr<TaskState> state);

    TaskStatus Status() const { return _status; }

    /// While this is true, WakeWaiters holds one of the references.
    bool IsWaking() const { return _isWaking; }
    void AddWaiter(TaskWaiter& waiter) { _waiters.PushBack(waiter); }
    std::exception_ptr ObserveError();
    void ThrowUnlessSucceeded();

    /// Makes a state that nobody else holds pending again.
    void Recycle() { _status = TaskStatus::Pending; }

private:
    IntrusiveList<TaskWaiter> _waiters;
    std::exception_ptr _error;
    TaskStatus _status = TaskStatus::Pending;
    bool _isObserved = false;
    bool _isWaking = false;
};

template <class T>
struct TaskStateWithValue : TaskState {
    std::optional<T> Value;
};

template <class T>
using TaskStateOf = std::conditional_t<std::is_void_v<T>, TaskState, TaskStateWithValue<T>>;

} // namespace Detail

} // namespace Brindle
