#pragma once

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Runner {

inline constexpr char RunnerGameSceneName[] = "race_through_game_scene";

/// The runner's game scene: the track, the ship, the words, the HUD and every script, wired.
void BuildRunnerGameScene(Scene& scene);

/// Makes the runner's scene known to the app.
void RegisterRunnerScenes(SceneLoader& scenes);

} // namespace Brindle::Runner
