#pragma once

namespace Brindle {

class SceneLoader;

/// Gives every game two ways in without the hub: "<id>_harness" among stand-ins, and "<id>_adaptivity" with the real
/// services and learning core. Besides the hub's games there are "sample" and "template".
void RegisterGameLaunchScenes(SceneLoader& scenes);

} // namespace Brindle
