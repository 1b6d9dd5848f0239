#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Brindle::Hub {

/// The bus messages between the map, its buttons and the ship. None carries data.
namespace MapMessages {
inline constexpr char EnableMiniGamesButtons[] = "enable_mini-games_buttons";
inline constexpr char DisableMiniGamesButtons[] = "disable_mini-games_buttons";
inline constexpr char SpaceShipFlyIn[] = "space_ship_fly_in";
inline constexpr char ShowIdleAnimation[] = "show_idle_animation";
inline constexpr char WrapperLaunched[] = "wrapper_launched";
} // namespace MapMessages

/// Reach it through `Global<WrapperCityEvents>()`.
struct WrapperCityEvents {
    /// With the name of the tapped decoration.
    Event<std::string> TapOnNonInteractiveObjectEvent;
};

} // namespace Brindle::Hub
