#pragma once

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::DressUp {

inline constexpr char DressUpGameSceneName[] = "dress_up_mini_game_scene";
inline constexpr char DressUpLaunchSceneName[] = "dress_up_mini_game_adaptivity_launch_scene";

/// The wardrobe: the room, the child's figure, the wardrobe's panels, the dialogue, the tutorial's aids, all wired.
void BuildDressUpGameScene(Scene& scene);

/// Makes the dress-up scenes known to the app.
void RegisterDressUpScenes(SceneLoader& scenes);

} // namespace Brindle::DressUp
