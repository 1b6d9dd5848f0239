#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Math.h"

namespace Brindle {
class SceneObject;
}

/// Makes tweens. The first argument is the target: the tween dies with it, and Kill finds it by it.
/// `Tweens::Scale(card, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { ... });`
namespace Brindle::Tweens {

/// Animates any float, Vec2, Vec3 or Color from what `get` gives when the tween starts.
template <class T>
Tween To(Lifetime target, std::function<std::type_identity_t<T>()> get,
         std::function<void(std::type_identity_t<T>)> set, T to, float seconds);

/// Gives `set` the values from `from` to `to`.
template <class T>
Tween Value(Lifetime target, T from, std::type_identity_t<T> to, float seconds,
            std::function<void(std::type_identity_t<T>)> set) {
    return To<T>(std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

// Move works in world space and LocalMove in the parent's, which for UI is the anchored position.
Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec2 to, float seconds);
Tween LocalMoveX(SceneObject& object, float to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);

/// Hops to a world position in `hops` arcs of the given height.
Tween Jump(SceneObject& object, Vec3 to, float height, int hops, float seconds);

Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween ScaleX(SceneObject& object, float to, float seconds);
Tween ScaleY(SceneObject& object, float to, float seconds);

/// To local angles, without wrapping: 360 is a whole turn. The second form turns in the plane of the screen.
Tween Rotate(SceneObject& object, Vec3 toDegrees, float seconds);
Tween Rotate(SceneObject& object, float toDegrees, float seconds);

// Punches and shakes are offsets on top of the transform. They mix with other motion, never add up, and leave nothing
// behind when they end or are killed. `vibrato` is swings a second.

/// Swings out by `punch` and dies away. `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Trembles and dies away. Each swing goes back the way it came, give or take `randomness` degrees.
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

// By target or by id. A tween inside a sequence goes only with its sequence.
void Kill(const Lifetime& target);
void Kill(std::string_view id);
void Complete(const Lifetime& target);
bool IsTweening(const Lifetime& target);
bool IsTweening(std::string_view id);

/// Whether the object or one of its parents is the target of a playing tween that will end: on its way into place, or
/// wobbling back to rest. Endless tweens are idle motion and do not count.
bool IsSettling(const SceneObject& object);

} // namespace Brindle::Tweens
