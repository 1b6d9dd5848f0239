#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle::Hub {

class SpaceShipAnimationControllerScript;

/// Adds the ship, hidden, to a rectangle of the map's canvas.
SpaceShipAnimationControllerScript& AddSpaceShip(SceneObject& parent);

} // namespace Brindle::Hub
