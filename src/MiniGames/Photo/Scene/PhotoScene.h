#pragma once

namespace Brindle {
class Scene;
class SceneLoader;
} // namespace Brindle

namespace Brindle::Photo {

inline constexpr char GameScene[] = "ar_photo_game_scene";
inline constexpr char LaunchScene[] = "ar_photo_launch_scene";

/// The photo game's scene: the panorama, the animals round the camera, the controls and every script, wired.
void BuildARPhotoGameScene(Scene& scene);

/// Makes the photo game's scenes known to the app.
void RegisterPhotoScenes(SceneLoader& scenes);

} // namespace Brindle::Photo
