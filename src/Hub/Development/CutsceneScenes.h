#pragma once

namespace Brindle {
class SceneLoader;
}

namespace Brindle::Hub {

/// "cutscenes": plays any cut scene in the girl's or the boy's version, as the app would.
void RegisterCutsceneScenes(SceneLoader& scenes);

} // namespace Brindle::Hub
