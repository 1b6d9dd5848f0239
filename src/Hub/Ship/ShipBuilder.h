#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Brindle::Hub {

class SpaceShipAnimationControllerScript;

/// Adds the ship, hidden, and its sparkles to a rectangle that shares the coordinates of the map's items. It parks
/// with its base on `parking`.
SpaceShipAnimationControllerScript& AddSpaceShip(SceneObject& parent, Vec2 parking);

} // namespace Brindle::Hub
