/*
 * Makes the concrete tweens and finds running ones by target or id. Most animations come down to
 * To, which runs a ValueState between a getter and a setter; Whole and OneAxis build that pair
 * from SceneObject members. Jumps have a state of their own, and punches and shakes share
 * WobbleState, fed with a list of offsets from Swinging. The searches at the end go through the
 * frame loop's list and act through Tween handles.
 */
#include "Engine/Animation/Tweens.h"

#include "Engine/Animation/TweenState.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle::Tweens {

using Detail::TweenState;
using Wobble = SceneObject::Wobble;

namespace {

// Animates a value that it knows only through two functions. Begin fills _from, so nothing may be
// applied before it has run.
template <class T>
class ValueState final : public TweenState {
public:
    ValueState(Lifetime target, std::function<T()> get, std::function<void(T)> set, T to, float seconds)
        : TweenState(std::move(target), seconds, Ease::OutQuad), _get(std::move(get)), _set(std::move(set)), _to(to) {}

private:
    void Begin() override {
        _from = _get();
        // With a start of 3, a relative end value of 2 becomes 5.
        _to = IsRelative ? _from + _to : _to;
    }
    void SwapEnds() override {
        std::swap(_from, _to);
        // After the swap _from is the given end value, and setting it here shows it without
        // waiting for the next frame.
        _set(_from);
    }
    // The exact end value is written at 1, where Lerp might be off by rounding. Amounts beyond 1,
    // from overshooting curves or Incremental loops, still go through Lerp.
    void Apply(float amount) override { _set(amount == 1 ? _to : Lerp(_from, _to, amount)); }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _from{};
    T _to;
};

// Moves along a straight line and adds a parabola for each hop on top of it.
class JumpState final : public TweenState {
public:
    JumpState(SceneObject& object, Vec3 to, float height, int hops, float seconds)
        : TweenState(object, seconds, Ease::Linear), _object(object), _to(to), _height(height), _hops(hops) {}

private:
    void Begin() override { _from = _object.Position(); }
    void Apply(float amount) override {
        // The position within the current hop: an amount of 0.375 with 2 hops gives 0.75. At an
        // amount of 1 it is 0, so the object lands exactly on _to.
        const float hop = glm::fract(amount * static_cast<float>(_hops));
        // 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in the middle, so _height is
        // measured from the straight line, not from the ground.
        _object.SetPosition(Lerp(_from, _to, amount) + Vec3(0, _height * 4 * hop * (1 - hop), 0));
    }

    SceneObject& _object;
    Vec3 _from;
    Vec3 _to;
    float _height;
    int _hops;
};

/// Goes from rest through a list of offsets and back to rest.
class WobbleState final : public TweenState {
public:
    WobbleState(SceneObject& object, Wobble kind, std::vector<Vec3> swings, float seconds)
        : TweenState(object, seconds, Ease::Linear), _object(object), _kind(kind), _points(std::move(swings)) {
        // Rest at both ends means that even an empty list has one leg, which Apply needs for its
        // legs - 1.
        _points.insert(_points.begin(), Vec3(0));
        _points.emplace_back(0);
    }

private:
    void Apply(float amount) override {
        const size_t legs = _points.size() - 1;
        // Three swings make 5 points and 4 legs, so 0.625 gives 2.5: halfway in time through leg
        // 2. Clamping keeps the index within the list if a curve that overshoots is set.
        const float along = Clamp01(amount) * static_cast<float>(legs);
        // At an amount of 1 along equals legs, which would be one leg too far. The last leg is
        // used instead, at its end.
        const size_t leg = std::min(static_cast<size_t>(along), legs - 1);
        // The first leg sets off at full speed, like a blow. The later ones slow down at both
        // ends, where the direction turns.
        const float within = Evaluate(leg == 0 ? Ease::OutSine : Ease::InOutSine, along - static_cast<float>(leg));
        _object.SetWobble(_kind, within == 1 ? _points[leg + 1] : Lerp(_points[leg], _points[leg + 1], within));
    }
    void Release() override {
        // A kill halfway would leave the object displaced, so the wobble is cleared. _object is a
        // reference to the target and must not be touched once that has ended.
        if (Target.IsAlive()) {
            _object.SetWobble(_kind, Vec3(0));
        }
    }

    SceneObject& _object;
    Wobble _kind;
    std::vector<Vec3> _points;
};

/// Apart from the shared generator, so that decoration never changes what a game draws.
struct ShakeRandom : RandomSource {};

template <class Swing>
Tween Swinging(SceneObject& object, Wobble kind, float seconds, int vibrato, Swing swing) {
    // vibrato counts legs per second: 10 over one second makes 9 swings, hence 10 legs. Short
    // tweens still get one swing.
    const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds) - 1, 1);
    std::vector<Vec3> swings;
    for (int index = 0; index < count; ++index) {
        // The swings fade evenly towards rest: 4 of them are scaled by 1, 0.8, 0.6 and 0.4.
        swings.push_back(swing(index) * (1 - static_cast<float>(index) / static_cast<float>(count + 1)));
    }
    return TweenState::Launch(std::make_shared<WobbleState>(object, kind, std::move(swings), seconds));
}

Tween Punch(SceneObject& object, Wobble kind, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Odd swings go the opposite way by the share in elasticity. A punch of 10 with 0.5 gives 10,
    // -5, 10, -5 before fading; with 0 it just returns to rest in between.
    return Swinging(object, kind, seconds, vibrato,
                    [&](int index) { return index % 2 == 0 ? punch : punch * -Clamp01(elasticity); });
}

Tween Shake(SceneObject& object, Wobble kind, Vec3 strength, float seconds, int vibrato, float randomness) {
    RandomSource& random = Global<ShakeRandom>();
    // Carried from swing to swing by the lambda below, which relies on Swinging calling it once
    // per index, in order.
    float angle = random.Range(0.0f, 360.0f);
    return Swinging(object, kind, seconds, vibrato, [&](int index) {
        // Half a turn sends each swing roughly back across the centre, and randomness is the
        // largest deviation from that in degrees.
        angle += 180 + random.Range(-randomness, randomness);
        const float depth = random.Range(0.5f, 1.0f) * (index % 2 == 0 ? 1.0f : -1.0f);
        // Strength scales each axis by itself, so an axis with 0 stays still.
        return strength * Vec3(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), depth);
    });
}

using Getter = Vec3 (SceneObject::*)() const;
using Setter = SceneObject& (SceneObject::*)(Vec3);

template <Getter Get, Setter Set>
Tween Whole(SceneObject& object, Vec3 to, float seconds) {
    // The lambdas hold the object by reference, so it has to be the target as well: once the
    // target has ended, the tween is no longer stepped.
    return To(
        object, [&object] { return (object.*Get)(); }, [&object](Vec3 value) { (object.*Set)(value); }, to, seconds);
}

template <Getter Get, Setter Set>
Tween OneAxis(SceneObject& object, int axis, float to, float seconds) {
    const auto set = [&object, axis](float value) {
        // The other axes are read anew at every step and written back as they are, so MoveX and
        // MoveY can run on one object at the same time.
        Vec3 whole = (object.*Get)();
        whole[axis] = value;
        (object.*Set)(whole);
    };
    return To(object, [&object, axis] { return (object.*Get)()[axis]; }, set, to, seconds);
}

template <class Key>
std::vector<Tween> Matching(Key TweenState::* member, const auto& wanted) {
    // Handles are collected first, because killing or completing a tween may run code that changes
    // the list of running ones.
    std::vector<Tween> found;
    for (const auto& state : TweenState::Running()) {
        // A nested tween may still be in the list until the next update. It is skipped, as it is
        // to be controlled through its sequence.
        if (!state->IsNested && (*state).*member == wanted) {
            found.emplace_back(state);
        }
    }
    return found;
}

} // namespace

// type_identity_t keeps get and set out of type deduction, so T follows from the end value alone
// and plain lambdas can be passed.
template <class T>
Tween To(Lifetime target, std::function<std::type_identity_t<T>()> get,
         std::function<void(std::type_identity_t<T>)> set, T to, float seconds) {
    return TweenState::Launch(
        std::make_shared<ValueState<T>>(std::move(target), std::move(get), std::move(set), to, seconds));
}

// The template body is visible in this file alone, so each value type that callers use needs a
// line here.
template Tween To(Lifetime, std::function<float()>, std::function<void(float)>, float, float);
template Tween To(Lifetime, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To(Lifetime, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To(Lifetime, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Whole<&SceneObject::Position, &SceneObject::SetPosition>(object, to, seconds);
}

Tween MoveX(SceneObject& object, float to, float seconds) {
    return OneAxis<&SceneObject::Position, &SceneObject::SetPosition>(object, 0, to, seconds);
}

Tween MoveY(SceneObject& object, float to, float seconds) {
    return OneAxis<&SceneObject::Position, &SceneObject::SetPosition>(object, 1, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Whole<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec2 to, float seconds) {
    return To(
        object, [&object] { return Vec2(object.LocalPosition()); },
        [&object](Vec2 value) { object.SetLocalPosition(value); }, to, seconds);
}

Tween LocalMoveX(SceneObject& object, float to, float seconds) {
    return OneAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, 0, to, seconds);
}

Tween LocalMoveY(SceneObject& object, float to, float seconds) {
    return OneAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, 1, to, seconds);
}

Tween Jump(SceneObject& object, Vec3 to, float height, int hops, float seconds) {
    return TweenState::Launch(std::make_shared<JumpState>(object, to, height, hops, seconds));
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return Whole<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween ScaleX(SceneObject& object, float to, float seconds) {
    return OneAxis<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, 0, to, seconds);
}

Tween ScaleY(SceneObject& object, float to, float seconds) {
    return OneAxis<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, 1, to, seconds);
}

Tween Rotate(SceneObject& object, Vec3 toDegrees, float seconds) {
    // Angles are interpolated as plain numbers, not along the shortest turn: from 350 to 10 it
    // goes back through 340 degrees.
    return Whole<&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>(object, toDegrees, seconds);
}

Tween Rotate(SceneObject& object, float toDegrees, float seconds) {
    // Axis 2 is z, the turn within the plane of the screen for an object that faces it.
    return OneAxis<&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>(object, 2, toDegrees, seconds);
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Works on the wobble, not on the position that Move writes, and brings it back to zero at the
    // end.
    return Punch(object, Wobble::Position, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, Wobble::Angles, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, Wobble::Scale, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(object, Wobble::Position, strength, seconds, vibrato, randomness);
}

Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(object, Wobble::Angles, strength, seconds, vibrato, randomness);
}

Tween ShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(object, Wobble::Scale, strength, seconds, vibrato, randomness);
}

void Kill(const Lifetime& target) {
    // Compares the main target only; a tween tied to this lifetime through SetOwner is not found.
    std::ranges::for_each(Matching(&TweenState::Target, target), &Tween::Kill);
}

void Kill(std::string_view id) {
    // Tweens without an id have an empty one, so an empty search would match them all.
    if (!id.empty()) {
        std::ranges::for_each(Matching(&TweenState::Id, id), &Tween::Kill);
    }
}

void Complete(const Lifetime& target) {
    std::ranges::for_each(Matching(&TweenState::Target, target), &Tween::Complete);
}

bool IsTweening(const Lifetime& target) {
    // A tween waiting out its delay counts, a paused one does not.
    return std::ranges::any_of(Matching(&TweenState::Target, target), &Tween::IsPlaying);
}

bool IsTweening(std::string_view id) {
    return !id.empty() && std::ranges::any_of(Matching(&TweenState::Id, id), &Tween::IsPlaying);
}

bool IsSettling(const SceneObject& object) {
    // The object and all its ancestors, as a tween on a parent can carry the object along.
    std::vector<Lifetime> chain;
    for (const SceneObject* link = &object; link; link = link->Parent()) {
        chain.emplace_back(*link);
    }
    return std::ranges::any_of(TweenState::Running(), [&](const std::shared_ptr<TweenState>& state) {
        // Endless tweens are left out, since waiting for them to settle would never end.
        return !state->IsNested && state->Loops != Tween::Forever && Tween(state).IsPlaying() &&
               std::ranges::find(chain, state->Target) != chain.end();
    });
}

} // namespace Brindle::Tweens
