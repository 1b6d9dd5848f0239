#pragma once

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Hub {

/// Adds what outlives the hub to the app-wide scene, and binds it: the cut-scene view with its player and data, the
/// launcher, the launch commands and the load controller. It needs an `IAudioManager` and an `IMiniGameDataCache`.
void InstallGameLaunching(Scene& app);

/// Adds the map, its games, the micro-games entry and the ship to the hub scene, and binds
/// `LocationMapGeneratorScript` and `SpaceShipAnimationControllerScript`. They draw on a canvas of order 0, which
/// shows only the sky until the map is shown.
void AddHubWorld(Scene& hub);

/// The micro-games menu, "micro_games_scene", which the map's entry opens from its bundle.
void RegisterMicroGamesMenu(SceneLoader& scenes);

} // namespace Brindle::Hub
