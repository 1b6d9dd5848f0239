/*
 * Takes each task state from pending to one final outcome and runs the coroutines that wait on it.
 * An awaiter links itself into the awaited state, and its Wake resumes the coroutine. Finish frees
 * the frame and then settles the coroutine's own state, which in turn reaches the flows that await
 * it. Success and failure wake the waiters inline, whereas cancellation hands them to the
 * WaitQueue.
 */
#include "Engine/Async/Task.h"

#include "Engine/Async/WaitQueue.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"

namespace Brindle::Detail {

TaskState::~TaskState() {
    if (_error && !_isObserved) {
        Failures::Report(_error);
    }
}

void TaskState::Succeed(std::shared_ptr<TaskState> state) {
    if (state->_status == TaskStatus::Pending) {
        state->_status = TaskStatus::Succeeded;
        WakeWaiters(std::move(state));
    }
}

void TaskState::Fail(std::shared_ptr<TaskState> state, std::exception_ptr error) {
    if (state->_status == TaskStatus::Pending) {
        state->_status = TaskStatus::Failed;
        state->_error = std::move(error);
        WakeWaiters(std::move(state));
    }
}

void TaskState::Cancel(std::shared_ptr<TaskState> state) {
    if (state->_status == TaskStatus::Pending) {
        state->_status = TaskStatus::Cancelled;
        if (!state->_waiters.IsEmpty()) {
            Global<WaitQueue>().WakeLater(std::move(state));
        }
    }
}

void TaskState::WakeWaiters(std::shared_ptr<TaskState> state) {
    state->_isWaking = true;
    // Each waiter leaves the list before it runs, because waking it may destroy it or unlink
    // others.
    while (TaskWaiter* waiter = state->_waiters.PopFront()) {
        waiter->Wake();
    }
    state->_isWaking = false;
}

std::exception_ptr TaskState::ObserveError() {
    // Asking a task that has no error yet does not mark it, so a later failure is still reported.
    _isObserved = _isObserved || _error;
    return _error;
}

void TaskState::ThrowUnlessSucceeded() {
    switch (_status) {
    case TaskStatus::Succeeded: return;
    case TaskStatus::Failed: std::rethrow_exception(ObserveError());
    case TaskStatus::Cancelled: throw TaskCancelled();
    case TaskStatus::Pending: throw std::logic_error("The result of a task was read before it had finished");
    }
}

bool PromiseBase::Awaiter::await_ready() const noexcept {
    // An abandoned coroutine is never ready, even if the awaited task is done, so that it reaches
    // await_suspend and is freed there.
    return !_promise._isAbandoned && (!_awaited || _awaited->Status() != TaskStatus::Pending);
}

void PromiseBase::Awaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (_promise._isAbandoned) {
        // This destroys the frame and this awaiter with it, so no member may be touched
        // afterwards.
        _promise.Finish();
        return;
    }
    _promise._isSuspended = true;
    _awaited->AddWaiter(*this);
}

void PromiseBase::Awaiter::Wake() {
    for (size_t index = 0; index < _promise._tieCount; ++index) {
        // An owner that is in the middle of ending has not told all of its attachments yet.
        if (!_promise._ties[index].Life.IsAlive()) {
            _promise.Finish();
            return;
        }
    }
    // Cleared before resuming: if an owner ends during the run, OnLifetimeEnded must only mark the
    // coroutine and not destroy a running frame.
    _promise._isSuspended = false;
    _promise._frame.resume();
}

void PromiseBase::unhandled_exception() noexcept {
    // The destructor of a local can still throw after co_return, and then the exception decides
    // the outcome.
    _hasReturned = false;
    try {
        throw;
    } catch (const TaskCancelled&) {
        // Ending with neither a value nor an error cancels the task.
    } catch (...) {
        _error = std::current_exception();
    }
}

void PromiseBase::Tie(const Lifetime& owner) {
    OwnerTie& tie = _ties.at(_tieCount++);
    tie.Promise = this;
    tie.Life = owner;
    if (!owner.Attach(tie)) {
        _isAbandoned = true;
    }
}

void PromiseBase::OwnerTie::OnLifetimeEnded() {
    // A coroutine that is running goes on to its next wait, and is freed there.
    Promise->_isAbandoned = true;
    if (Promise->_isSuspended) {
        Promise->Finish();
    }
}

void PromiseBase::Finish() noexcept {
    // The promise lives inside the frame, so what is needed later moves to locals before destroy.
    // Waiters are woken only once the coroutine's own locals are gone.
    auto state = std::move(_state);
    auto error = std::move(_error);
    const bool hasReturned = _hasReturned;
    _isSuspended = false;
    _frame.destroy();

    if (error) {
        TaskState::Fail(std::move(state), std::move(error));
    } else if (hasReturned) {
        TaskState::Succeed(std::move(state));
    } else {
        TaskState::Cancel(std::move(state));
    }
}

} // namespace Brindle::Detail
