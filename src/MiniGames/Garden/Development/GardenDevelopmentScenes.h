#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Garden {

inline constexpr char GardenLaunchSceneName[] = "garden_pick_an_object_mini_game_launch_scene";

/// The launch scene, which picks the words and their counts, and the QA menu that restarts a garden in play.
void RegisterGardenDevelopmentScenes(SceneLoader& scenes);

} // namespace Brindle::Garden
