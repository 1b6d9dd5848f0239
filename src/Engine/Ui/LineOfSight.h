#pragma once

#include "Engine/Core/Math.h"

namespace Brindle {

class SceneObject;
class UiRect;

/// Where a line of sight, such as `Canvas::ScreenToRay` gives, meets an object's xy plane, in that object's space. It
/// is infinitely far when the line runs along the plane or the plane lies behind the line's start.
Vec2 LineOfSightToPlane(const Ray& lineOfSight, const SceneObject& object);

/// Whether the line of sight meets the box, touch padding included.
bool LineOfSightMeets(const Ray& lineOfSight, const UiRect& box);

} // namespace Brindle
