/*
 * Keeps time for the launched tweens. In each animation phase TweenRunner calls Advance, which
 * uses up the delay and passes the rest to Seek; Seek works out the pass, shows the value through
 * the subclass's Apply and calls Finish at the end. Callbacks may rewind or kill the tween in the
 * middle of this, so Seek compares _generation after raising them and stops if it has changed.
 * Rewind allows another play, while Kill is final.
 */
#include "Engine/Animation/TweenState.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"

#include <limits>

namespace Brindle::Detail {

namespace {

constexpr double Tolerance = 1e-5;

class TweenRunner : public Owner {
public:
    TweenRunner() { OnFrame(FramePhase::Animation).Add(this, &TweenRunner::Update); }

    std::vector<std::shared_ptr<TweenState>> Tweens;

private:
    void Update() {
        const float gameSeconds = Time::DeltaTime();
        const float realSeconds = Time::UnscaledDeltaTime();
        bool hasEnded = false;
        // Tweens made by callbacks start on the next frame.
        for (size_t index = 0, count = Tweens.size(); index < count; ++index) {
            // Callbacks may launch tweens and make the vector reallocate. The index and this
            // reference to the state itself survive that, where an iterator would not.
            TweenState& tween = *Tweens[index];
            if (tween.IsNested) {
                // Its sequence drives it from now on, so it is dropped from the list without a
                // kill.
                hasEnded = true;
            } else if (!tween.IsAlive()) {
                tween.Kill();
                hasEnded = true;
            } else {
                Advance(tween, tween.Base == TimeBase::Game ? gameSeconds : realSeconds);
            }
        }
        if (hasEnded) {
            std::erase_if(Tweens, [](const auto& tween) { return tween->IsNested || tween->IsKilled(); });
        }
    }

    static void Advance(TweenState& tween, float seconds) {
        try {
            tween.Advance(seconds);
        } catch (...) {
            // A tween that throws is ended, and the others still get their step in this frame.
            tween.Kill();
            Failures::Report(std::current_exception());
        }
    }
};

} // namespace

Tween TweenState::Launch(std::shared_ptr<TweenState> state) {
    Global<TweenRunner>().Tweens.push_back(state);
    return Tween(std::move(state));
}

const std::vector<std::shared_ptr<TweenState>>& TweenState::Running() {
    return Global<TweenRunner>().Tweens;
}

float TweenState::TotalLength() const {
    // Infinity keeps Seek from ever finding the end of an endless tween.
    return Loops < 0 ? std::numeric_limits<float>::infinity() : Length * static_cast<float>(Loops);
}

void TweenState::Advance(float seconds) {
    if (IsPaused || IsComplete) {
        return;
    }
    if (DelayElapsed < Delay) {
        DelayElapsed += seconds;
        if (DelayElapsed < Delay) {
            return;
        }
        // The part of the step beyond the delay is played at once: with a delay of 0.5, 0.4
        // elapsed and a step of 0.2, the tween starts at 0.1.
        seconds = DelayElapsed - Delay;
    }
    Seek(_time + seconds);
}

void TweenState::Seek(double time) {
    const uint32_t generation = _generation;
    const auto isInterrupted = [&] { return generation != _generation || !IsAlive(); };
    const bool isAtEnd = time + Tolerance >= TotalLength();
    if (isAtEnd && IsComplete) {
        return;
    }
    IsComplete = false;
    EnsureBegun();
    if (!std::exchange(_hasStarted, true)) {
        Started.Invoke();
    }

    _time = time;
    // With a length of 2 and 3 loops, time 5 is halfway through pass 2. At time 6 the division
    // would give pass 3, so the end is pinned to the last pass, Loops - 1.
    const int pass = isAtEnd ? Loops - 1 : Length > 0 ? static_cast<int>(time / Length) : 0;
    // A long step may cross several passes. Each is shown at its end and raises Looped before the
    // next begins.
    while (_pass < pass && !isInterrupted()) {
        Show(1);
        Looped.Invoke();
        if (!isInterrupted()) {
            ++_pass;
            if (Looping == LoopType::Restart) {
                // Lets a sequence rewind its parts, which otherwise would stay complete in the
                // next pass.
                BackToStart();
            }
        }
    }
    if (isInterrupted()) {
        return;
    }
    _pass = pass;
    Show(isAtEnd || Length <= 0 ? 1 : static_cast<float>(time / Length - pass));
    if (!isInterrupted()) {
        Updated.Invoke();
    }
    if (isAtEnd && !isInterrupted()) {
        Finish();
    }
}

void TweenState::Show(float progress) {
    const bool isBackwards = Looping == LoopType::Yoyo && _pass % 2 == 1;
    // A backward pass mirrors the progress before easing, so it retraces the forward curve: 0.25
    // is evaluated at 0.75.
    const float amount = Evaluate(Curve, isBackwards ? 1 - progress : progress);
    // In pass 2 an amount of 0.5 becomes 2.5, so a value going from 0 to 10 stands at 25.
    Apply(Looping == LoopType::Incremental ? amount + static_cast<float>(_pass) : amount);
}

void TweenState::Finish() {
    // Taken out before the callbacks and the kill, which would otherwise cancel the task of a
    // tween that did complete.
    const auto completion = std::exchange(_completion, std::nullopt);
    IsComplete = true;
    // The loop in Seek stops short of the last pass, so its Looped is raised here.
    Looped.Invoke();
    Completed.Invoke();
    // A callback may have restarted it.
    if (IsComplete && !IsKept && !IsNested) {
        Kill();
    }
    if (completion) {
        completion->SetResult();
    }
}

void TweenState::Rewind() {
    // Ends a Seek that is still running further up the call stack.
    ++_generation;
    _time = 0;
    _pass = 0;
    DelayElapsed = 0;
    IsComplete = false;
    // A tween that has not started has no start value to go back to. _hasBegun stays set, so the
    // next play reuses the first start value.
    if (std::exchange(_hasStarted, false) && IsAlive()) {
        BackToStart();
    }
}

void TweenState::Kill() {
    if (std::exchange(_isKilled, true)) {
        return;
    }
    ++_generation;
    Release();
    _completion.reset();
    // Callbacks often hold the tween itself.
    for (Event<>* event : {&Started, &Updated, &Looped, &Completed}) {
        event->Clear();
    }
}

Task<> TweenState::Completion() {
    // Comes before the check for a kill, since a finished tween has usually been killed as well
    // and still counts as a success.
    if (IsComplete) {
        return CompletedTask();
    }
    if (_isKilled) {
        // The source is gone on return, which leaves the caller a cancelled task.
        return TaskSource<>().GetTask();
    }
    if (!_completion) {
        _completion.emplace();
    }
    return _completion->GetTask();
}

void TweenState::EnsureBegun() {
    if (!std::exchange(_hasBegun, true)) {
        Begin();
    }
}

} // namespace Brindle::Detail
