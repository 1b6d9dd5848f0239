/*
 * Implements the handle with which callers set up and steer a tween. Operations go through Modify,
 * which applies a small change to the shared state if the tween is alive and hands back a Tween
 * for the same state, so that calls can be chained. Most settings are plain writes that TweenState
 * reads while it plays, whereas Restart, Rewind, Complete and From act on the animated value
 * within the call. The queries at the end read the state directly and also accept an empty handle.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Animation/TweenState.h"

namespace Brindle {

using Detail::TweenState;

namespace {

// The state is held by value, since a callback may drop the Tween that this was called on.
template <class Change>
Tween Modify(std::shared_ptr<TweenState> state, Change change) {
    // IsAlive also looks at the owners, so a tween whose target has ended is left alone even
    // before the frame loop gets round to killing it.
    if (state && state->IsAlive()) {
        change(*state);
    }
    return Tween(std::move(state));
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    return Modify(_state, [&](TweenState& state) { state.Curve = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Modify(_state, [&](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Modify(_state, [&](TweenState& state) {
        // Zero passes would give a last pass of -1, so 0 counts as one pass. A negative count is
        // endless.
        state.Loops = count == 0 ? 1 : count;
        state.Looping = type;
    });
}

Tween Tween::SetTimeBase(TimeBase base) const {
    return Modify(_state, [&](TweenState& state) { state.Base = base; });
}

Tween Tween::SetId(std::string id) const {
    return Modify(_state, [&](TweenState& state) { state.Id = std::move(id); });
}

Tween Tween::SetOwner(Lifetime owner) const {
    return Modify(_state, [&](TweenState& state) { state.SecondOwner = std::move(owner); });
}

Tween Tween::KeepAfterCompletion() const {
    return Modify(_state, [](TweenState& state) { state.IsKept = true; });
}

Tween Tween::SetRelative() const {
    // Takes effect when the start value is read, so it must come before the first step and before
    // From.
    return Modify(_state, [](TweenState& state) { state.IsRelative = true; });
}

Tween Tween::From() const {
    return Modify(_state, [](TweenState& state) {
        // The start value has to be known before the swap, and reading it now keeps the first Seek
        // from reading it again over the swapped ends. With the object at 2 and an end value of 5,
        // it jumps to 5 and runs to 2.
        state.EnsureBegun();
        state.SwapEnds();
    });
}

Tween Tween::OnStart(Lifetime owner, std::function<void()> callback) const {
    return Modify(_state, [&](TweenState& state) { state.Started.Add(owner, std::move(callback)); });
}

Tween Tween::OnUpdate(Lifetime owner, std::function<void()> callback) const {
    return Modify(_state, [&](TweenState& state) { state.Updated.Add(owner, std::move(callback)); });
}

Tween Tween::OnLoop(Lifetime owner, std::function<void()> callback) const {
    return Modify(_state, [&](TweenState& state) { state.Looped.Add(owner, std::move(callback)); });
}

Tween Tween::OnComplete(Lifetime owner, std::function<void()> callback) const {
    return Modify(_state, [&](TweenState& state) { state.Completed.Add(owner, std::move(callback)); });
}

Tween Tween::Play() const {
    return Modify(_state, [](TweenState& state) { state.IsPaused = false; });
}

Tween Tween::Pause() const {
    return Modify(_state, [](TweenState& state) { state.IsPaused = true; });
}

void Tween::Restart(StartDelay delay) const {
    Modify(_state, [&](TweenState& state) {
        state.Rewind();
        state.IsPaused = false;
        // Must follow Rewind, which sets DelayElapsed to 0. A skipped delay is entered as already
        // elapsed.
        state.DelayElapsed = delay == StartDelay::Skip ? state.Delay : 0;
    });
}

void Tween::Rewind() const {
    Modify(_state, [](TweenState& state) {
        state.Rewind();
        state.IsPaused = true;
    });
}

void Tween::Complete() const {
    Modify(_state, [](TweenState& state) {
        if (state.Loops > 0) {
            // Seek looks at neither the pause nor the delay, so a paused or waiting tween
            // completes too. One that is already complete returns at once and does not repeat its
            // callbacks.
            state.Seek(state.TotalLength());
        }
    });
}

Tween Tween::CompleteIfInstant() const {
    return Modify(_state, [](TweenState& state) {
        if (state.TotalLength() <= 0 && state.Delay <= 0) {
            // With a total length of 0, time 0 is already the end, so this raises the callbacks
            // and, unless the tween is kept or nested, kills it. Settings chained after that would
            // be ignored.
            state.Seek(0);
        }
    });
}

void Tween::Kill() const {
    Modify(_state, [](TweenState& state) { state.Kill(); });
}

bool Tween::IsActive() const {
    return _state && _state->IsAlive();
}

bool Tween::IsPlaying() const {
    // Also true while the delay is still running.
    return IsActive() && !_state->IsPaused && !_state->IsComplete;
}

bool Tween::IsComplete() const {
    // Stays true after the kill that follows completion, as Kill leaves the flag alone.
    return _state && _state->IsComplete;
}

float Tween::Duration() const {
    return _state ? _state->TotalLength() : 0;
}

Task<> Tween::AsTask() const {
    // An empty handle gives a completed task, so awaiting it does not wait.
    return _state ? _state->Completion() : CompletedTask();
}

} // namespace Brindle
