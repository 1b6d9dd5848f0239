#pragma once

namespace Brindle {
class Container;
class Scene;
} // namespace Brindle

namespace Brindle::Hub {

inline constexpr char HubSceneName[] = "wrapper_game_scene";

/// Adds what the whole app needs of the hub to the app-wide scene, and binds it: the audio manager, the watcher, the
/// remote data cache, the processing of earned coins and the console's switch.
void InstallHubServices(Scene& app);

/// The part of the above that is no scene object: the watcher, the remote data cache, the avatar choice and the
/// retrieval of the user. It needs the no-internet view and the blocking loader.
void BindHubShellServices(Container& services);

/// The map with its buttons, the first-run screens, the sign-in screens, and the controller that chooses among them.
void BuildHubScene(Scene& hub);

} // namespace Brindle::Hub
