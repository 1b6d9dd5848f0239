#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Runner {

inline constexpr char RunnerLaunchSceneName[] = "race_through_mini_game_launch_scene";

/// "race_through_mini_game_launch_scene" picks the words, their practices and the ship's settings and starts the
/// runner with them, resets its tutorial and checks its rewards.
void RegisterRunnerDevelopmentScenes(SceneLoader& scenes);

} // namespace Brindle::Runner
