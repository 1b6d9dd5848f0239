#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Hub {

/// The first-run screens alone: "hub_slides" with the built-in slides, "hub_avatar" with the choice of the avatar.
void RegisterFirstRunScenes(SceneLoader& scenes);

} // namespace Brindle::Hub
