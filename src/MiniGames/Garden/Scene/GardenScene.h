#pragma once

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Garden {

inline constexpr char GardenGameSceneName[] = "garden_pick_an_object_mini_game_scene";
inline constexpr char GardenConfigurationFile[] = "garden/configuration.json";

/// The garden: its picture, the basket, the objects' places, the character and every script, wired.
void BuildGardenGameScene(Scene& scene);

/// Makes the garden's scene known to the app.
void RegisterGardenScenes(SceneLoader& scenes);

} // namespace Brindle::Garden
