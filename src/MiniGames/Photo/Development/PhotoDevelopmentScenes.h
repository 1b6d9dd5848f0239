#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Photo {

/// The photo game's launch scene, with the reset of its progress, and the camera helpers that it adds to the game.
void RegisterPhotoDevelopmentScenes(SceneLoader& scenes);

} // namespace Brindle::Photo
