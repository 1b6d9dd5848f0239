#pragma once

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Hub {

/// Adds what outlives the hub to the app-wide scene, and binds it: the cut-scene view with its player and data, the
/// launcher, the launch commands and the load controller. It needs an `IAudioManager` and an `IMiniGameDataCache`.
void InstallGameLaunching(Scene& app);

/// Adds the map, the ship and the opener to the hub scene, and binds `LocationMapGeneratorScript`,
/// `SpaceShipAnimationControllerScript` and `WrapperMiniGamesOpenerScript`. They draw on a canvas of order 0, which
/// shows only the sky until the map is shown.
void AddHubWorld(Scene& hub);

void RegisterMicroGamesMenu(SceneLoader& scenes);

} // namespace Brindle::Hub
