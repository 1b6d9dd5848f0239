/*
 * Keeps the states of flows that wait for a time, a condition or the end of the frame, and settles
 * them when driven. Woken flows run inline and may add new waits, so those collect in lists other
 * than the one being walked.
 */
#include "Engine/Async/WaitQueue.h"

namespace Brindle {

using Detail::TaskState;

namespace {

// Sums of frame times fall a hair short of round numbers, which must not cost a frame.
constexpr double Tolerance = 1e-6;

} // namespace

Task<> WaitQueue::Add(Wait wait) {
    wait.MadeInFrame = Time::FrameCount();
    wait.State = MakeState();
    return Task<>(_added.emplace_back(std::move(wait)).State);
}

Task<> WaitQueue::AddForEndOfFrame() {
    return Task<>(_endOfFrame.emplace_back(MakeState()));
}

void WaitQueue::WakeLater(std::shared_ptr<TaskState> cancelled) {
    _cancelled.push_back(std::move(cancelled));
}

void WaitQueue::Resume() {
    std::ranges::move(_added, std::back_inserter(_waits));
    _added.clear();
    for (Wait& wait : _waits) {
        // NextFrame adds a wait with deadline 0, which would be due at once without the frame
        // check.
        if (wait.MadeInFrame != Time::FrameCount() && TryFinish(wait)) {
            wait.State.reset();
        }
    }
    std::erase_if(_waits, [](const Wait& wait) { return !wait.State; });
    WakeCancelled();
}

void WaitQueue::ResumeAtEndOfFrame() {
    _batch.swap(_endOfFrame);
    for (auto& state : _batch) {
        Succeed(std::move(state));
    }
    _batch.clear();
}

bool WaitQueue::TryFinish(Wait& wait) {
    // One reference is the queue's own, so a count of 1 means that no task is left to see the
    // result.
    const bool isWanted = wait.State.use_count() > 1;
    if (!isWanted || (wait.Condition && !wait.ConditionOwner.IsAlive())) {
        TaskState::Cancel(wait.State);
        return true;
    }
    try {
        // With a deadline of 2.0, a clock at 1.9999995 is enough, since adding the tolerance gives
        // 2.0000005.
        if (wait.Condition ? !wait.Condition() : Time::Now(wait.Base) + Tolerance < wait.Deadline) {
            return false;
        }
    } catch (...) {
        TaskState::Fail(wait.State, std::current_exception());
        return true;
    }
    Succeed(std::move(wait.State));
    return true;
}

void WaitQueue::WakeCancelled() {
    // Waking these flows may cancel further tasks, which are then woken in the same call.
    while (!_cancelled.empty()) {
        _batch.swap(_cancelled);
        for (auto& state : _batch) {
            TaskState::WakeWaiters(std::move(state));
        }
        _batch.clear();
    }
}

// States are reused so that a flow that waits frame after frame allocates nothing.
std::shared_ptr<TaskState> WaitQueue::MakeState() {
    if (_spare.empty()) {
        return std::make_shared<TaskState>();
    }
    auto state = std::move(_spare.back());
    _spare.pop_back();
    return state;
}

void WaitQueue::Succeed(std::shared_ptr<TaskState> state) {
    TaskState::Succeed(state);
    // A state that somebody still holds must go on reading as succeeded, so only an unshared one
    // is recycled.
    if (state.use_count() == 1) {
        state->Recycle();
        _spare.push_back(std::move(state));
    }
}

} // namespace Brindle
