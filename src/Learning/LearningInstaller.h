#pragma once

#include <string>
#include <vector>

namespace Brindle {

class Container;
class Scene;
class VoiceOverSystemScript;

/// For the app-wide container: the learning core over the cloud-backed store, `LearningAdaptivityScript` (also as
/// `IGlobalMiniGameEventHandler`) and the learning assets. Besides the foundation, the container must hold
/// `IAppVersionService`, `ISharedDataService`, the three repositories and `IMiniGameSpecificUserAppDataProvider`.
void InstallLearning(Container& container);

/// Gives a scene its voice-over system, bound as itself and as `IVoiceOverSystem`. The voices are those of
/// `content/learning/voices.json`.
VoiceOverSystemScript& InstallVoiceOverSystem(Scene& scene, const std::vector<std::string>& voices = {""});

} // namespace Brindle
