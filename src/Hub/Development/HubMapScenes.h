#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Hub {

/// The map alone, on a signed-in user: "hub_map" as on a later visit, "hub_map_first" with the ship flying in.
void RegisterHubMapScenes(SceneLoader& scenes);

} // namespace Brindle::Hub
