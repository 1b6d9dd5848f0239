#pragma once

#include "Engine/Core/Math.h"

namespace Brindle {

class SceneObject;

struct PointerHit {
    /// Null when the point reaches nothing.
    SceneObject* Object = nullptr;
    bool IsUi = false;
};

/// What a finger at a screen point touches: overlay canvases from the top down, and then the canvases and tappable
/// colliders in the cameras' view, in the reverse of their drawing order.
PointerHit HitTest(Vec2 screenPoint);

/// The object, `hit` or an ancestor, whose handlers get a press on `hit`; or null.
SceneObject* PressTargetOf(SceneObject* hit);
/// Whether a press that reaches the object has an effect, which it lacks on a switched-off control.
bool TakesPresses(const SceneObject& target);

} // namespace Brindle
