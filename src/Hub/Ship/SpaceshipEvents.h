#pragma once

#include "Engine/Core/Event.h"
#include "Foundation/Games/MiniGameId.h"

namespace Brindle {
class SceneObject;
}

namespace Brindle::Hub {

/// Reach it through `Global<SpaceshipEvents>()`.
struct SpaceshipEvents {
    Event<> OnShipLanded;
    Event<> OnShipFlyOff;
    /// With the game's item on the map.
    Event<SceneObject&, MiniGameIdSO> OnShowFlyAnimationTowardsMiniGame;
    /// Puts the ship back where its flight began, unless it has arrived.
    Event<> OnShowFlyAnimationBackwards;
    Event<> OnCanStartGame;
    /// The flight has reached the game, whose load may begin.
    Event<MiniGameIdSO> OnArrivedAtMiniGame;
};

} // namespace Brindle::Hub
