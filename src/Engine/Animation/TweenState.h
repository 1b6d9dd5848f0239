#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Event.h"

#include <optional>

namespace Brindle::Detail {

/// The clock and the callbacks of a tween. A subclass says what is animated.
class TweenState {
public:
    TweenState(Lifetime target, float seconds, Ease ease) : Target(std::move(target)), Length(seconds), Curve(ease) {}
    virtual ~TweenState() = default;

    /// Hands a new tween to the frame loop.
    static Tween Launch(std::shared_ptr<TweenState> state);
    static const std::vector<std::shared_ptr<TweenState>>& Running();

    bool IsAlive() const { return !_isKilled && Target.IsAlive() && (!SecondOwner || SecondOwner->IsAlive()); }
    bool IsKilled() const { return _isKilled; }
    float TotalLength() const;

    void Advance(float seconds);

    /// Moves to a time counted from the end of the delay, raising the callbacks that it passes going forward.
    void Seek(double time);
    void Rewind();
    void Kill();
    Task<> Completion();

    /// Reads the start value, once.
    void EnsureBegun();
    virtual void SwapEnds() {}

    Lifetime Target;
    std::optional<Lifetime> SecondOwner;
    std::string Id;
    float Length;
    float Delay = 0;
    float DelayElapsed = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Curve;
    TimeBase Base = TimeBase::Game;
    bool IsRelative = false;
    bool IsKept = false;
    bool IsPaused = false;
    bool IsComplete = false;
    bool IsNested = false;

    Event<> Started;
    Event<> Updated;
    Event<> Looped;
    Event<> Completed;

protected:
    virtual void Begin() {}

    /// `amount` is eased, so it may leave 0..1.
    virtual void Apply(float amount) = 0;
    virtual void BackToStart() { Apply(0); }
    virtual void Release() {}

    /// Changes when a callback rewinds or kills the tween, which ends the step that called it.
    uint32_t _generation = 0;

private:
    void Show(float progress);
    void Finish();

    std::optional<TaskSource<>> _completion;
    double _time = 0;
    int _pass = 0;
    bool _hasBegun = false;
    bool _hasStarted = false;
    bool _isKilled = false;
};

} // namespace Brindle::Detail
