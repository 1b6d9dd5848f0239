/*
 * Plays other tweens along one time line. A sequence is itself a launched tween with linear
 * easing: as it advances, Apply turns its progress into a time and seeks the parts whose start has
 * been reached. Added parts are marked as nested, which takes them out of the frame loop's hands,
 * so the sequence has to seek, rewind and kill them. Append, Join and Insert differ only in the
 * start time they pick.
 */
#include "Engine/Animation/TweenState.h"

#include <algorithm>

namespace Brindle {

using Detail::TweenState;

namespace {

// Animates nothing. With a length of 0 it completes at its first Seek, and that raises the
// callback.
class CallbackState final : public TweenState {
public:
    using TweenState::TweenState;

private:
    void Apply(float) override {}
};

class SequenceState final : public TweenState {
public:
    explicit SequenceState(Lifetime owner) : TweenState(std::move(owner), 0, Ease::Linear) {}

    void Insert(float at, std::shared_ptr<TweenState> tween) {
        if (!tween || !IsAlive()) {
            return;
        }
        // An endless tween has an infinite TotalLength, which would make the sequence's own Length
        // infinite.
        if (tween->Loops < 0) {
            throw std::invalid_argument("An endless tween cannot be part of a sequence");
        }
        // Besides leaving the frame loop, a nested tween is not killed when it completes, so a
        // looping sequence can rewind and replay it.
        tween->IsNested = true;
        // The delay becomes part of the start time, because Seek counts from the end of the delay.
        // Inserted at 1 with a delay of 0.5 and a length of 2, a part runs from 1.5 to 3.5. A
        // delay set later does not move it.
        at += tween->Delay;
        Length = std::max(Length, at + tween->TotalLength());
        // Apply stops at the first part that lies ahead, so the list must stay sorted. Parts with
        // the same start keep the order in which they were added.
        _parts.insert(std::ranges::upper_bound(_parts, at, {}, &Part::At), {at, std::move(tween)});
    }

    float LastAppendedAt = 0;

private:
    struct Part {
        float At;
        std::shared_ptr<TweenState> State;
    };

    void Apply(float amount) override {
        const float time = amount * Length;
        // Time runs backwards in a Yoyo pass. Parts that start after the new time go back to their
        // start; the loop below seeks the others.
        if (time < std::exchange(_shownTime, time)) {
            RewindParts(time);
        }
        const uint32_t generation = _generation;
        for (size_t index = 0; index < _parts.size() && generation == _generation && IsAlive(); ++index) {
            // A copy, since a callback inside Seek may kill the sequence and so empty _parts. The
            // copy keeps the part's state in existence until Seek returns.
            const Part part = _parts[index];
            if (part.At > time) {
                break;
            }
            if (part.State->IsAlive()) {
                // At the end each part gets its exact length, as rounding in time - part.At could
                // leave it just short of completing.
                part.State->Seek(amount >= 1 ? part.State->TotalLength() : time - part.At);
            }
        }
    }

    void BackToStart() override {
        _shownTime = 0;
        // RewindParts takes starts strictly after the given time, so -1 includes the parts that
        // start at 0.
        RewindParts(-1);
    }

    // Latest first, so that the earliest start value is the one that stays.
    void RewindParts(float after) {
        for (size_t index = _parts.size(); index-- > 0 && _parts[index].At > after;) {
            _parts[index].State->Rewind();
        }
    }

    void Release() override {
        for (const Part& part : std::exchange(_parts, {})) {
            part.State->Kill();
        }
    }

    std::vector<Part> _parts;
    float _shownTime = 0;
};

SequenceState& StateOf(const std::shared_ptr<TweenState>& state) {
    if (!state) {
        throw std::logic_error("A sequence needs an owner before anything is added to it");
    }
    // The cast holds because the one constructor of Sequence that sets a state makes a
    // SequenceState.
    return static_cast<SequenceState&>(*state);
}

Tween MakeCallback(const Lifetime& owner, std::function<void()> callback) {
    // Not launched, so that nothing but the sequence can set it off.
    return Tween(std::make_shared<CallbackState>(owner, 0, Ease::Linear)).OnComplete(owner, std::move(callback));
}

} // namespace

Sequence::Sequence(Lifetime owner) : Tween(TweenState::Launch(std::make_shared<SequenceState>(std::move(owner)))) {}

Sequence Sequence::Append(const Tween& tween) const {
    SequenceState& state = StateOf(_state);
    // After appending 2 seconds and joining 3, Length is 3 and the next Append starts there. Join
    // leaves LastAppendedAt alone, so several joins share one start.
    state.LastAppendedAt = state.Length;
    return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    SequenceState& state = StateOf(_state);
    state.LastAppendedAt = state.Length;
    state.Length += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(MakeCallback(StateOf(_state).Target, std::move(callback)));
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(StateOf(_state).LastAppendedAt, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    StateOf(_state).Insert(atSeconds, tween._state);
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return Insert(atSeconds, MakeCallback(StateOf(_state).Target, std::move(callback)));
}

} // namespace Brindle
