#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Time.h"

#include <string>

namespace Brindle {

enum class LoopType {
    Restart,
    /// Every other pass runs backwards.
    Yoyo,
    /// Each pass goes on from where the last one ended.
    Incremental,
};

namespace Detail {
class TweenState;
}

/// A reference to a running animation; Tweens.h makes them. Copies share it, and dropping them all does not stop it.
/// It plays from the next animation stage on, reads its start value when it first plays, and is killed with its target.
/// Every operation on an empty or killed tween does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    /// OutQuad unless set; sequences, punches and shakes are Linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeBase(TimeBase base) const;

    /// For Tweens::Kill.
    Tween SetId(std::string id) const;

    /// Kills it also when this second owner ends, such as the Scope of a turn.
    Tween SetOwner(Lifetime owner) const;

    /// Keeps it after it completes, so that it can be restarted or rewound.
    Tween KeepAfterCompletion() const;

    /// Counts the end value from the start value.
    Tween SetRelative() const;

    /// Jumps to the given end value now, and runs from there to the present value.
    Tween From() const;

    Tween OnStart(Lifetime owner, std::function<void()> callback) const;
    Tween OnUpdate(Lifetime owner, std::function<void()> callback) const;

    /// At the end of each pass.
    Tween OnLoop(Lifetime owner, std::function<void()> callback) const;
    Tween OnComplete(Lifetime owner, std::function<void()> callback) const;

    Tween Play() const;
    Tween Pause() const;

    enum class StartDelay { Include, Skip };

    /// Plays again from the values of its first play.
    void Restart(StartDelay delay = StartDelay::Include) const;

    /// Goes back to the start and pauses there.
    void Rewind() const;

    /// Jumps to the end and calls the callbacks, inside this call. An endless tween has no end to jump to.
    void Complete() const;

    /// Completes it now if it has neither length nor delay. Call it last in a chain.
    Tween CompleteIfInstant() const;

    /// Stops it where it is, without callbacks.
    void Kill() const;

    /// Not killed, and not dropped on completion.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;

    /// The length with all loops, without the delay.
    float Duration() const;

    /// Succeeds on completion and is cancelled by a kill. This is what makes a tween awaitable.
    Task<> AsTask() const;

protected:
    friend class Sequence;

    std::shared_ptr<Detail::TweenState> _state;
};

/// Tweens and callbacks on one time line. A tween that is added belongs to the sequence and must not have played yet.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Lifetime owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;

    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
};

} // namespace Brindle
