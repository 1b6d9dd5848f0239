#pragma once

#include "Engine/Scene/SceneLoader.h"

namespace Brindle {

using SceneLoad = std::shared_ptr<SceneLoadOperation>;

enum class SceneActivation {
    OnLoad,
    /// The loaded scene waits until its operation's AllowSceneActivation is set.
    Held,
};

/// The name of the bundle that holds a game's scenes.
inline std::string GameSceneBundleName(const std::string& gameId) {
    return gameId + "_gamescene";
}

/// The stack of scenes. A single load enters it once it has started, and leaves it again if it fails or is cancelled;
/// an additive load never enters it. `extraBindings` runs on the new scene's container before the scene is built.
class IScenesNavigation {
public:
    virtual ~IScenesNavigation() = default;

    /// Empties the stack first.
    virtual void LoadInitialScene(const std::string& sceneName) = 0;
    /// Records a scene that is already showing.
    virtual void PutSceneToStack(const std::string& sceneName) = 0;

    void PushScene(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single) {
        PushSceneWithExtraBindings(sceneName, {}, mode);
    }
    virtual void PushSceneWithExtraBindings(const std::string& sceneName, Installer extraBindings,
                                            LoadSceneMode mode = LoadSceneMode::Single) = 0;
    /// Loads in the background.
    virtual SceneLoad PushSceneWithExtraBindingsAsync(const std::string& sceneName, Installer extraBindings,
                                                      LoadSceneMode mode = LoadSceneMode::Single) = 0;
    /// Retrieves the game's bundle and starts loading each of its scenes whose path contains the name. Gives the last
    /// load, or null when there is no such scene; fails when the bundle is missing or damaged.
    virtual Task<SceneLoad> PushSceneWithExtraBindingsPADAsync(std::string sceneName, std::string gameId,
                                                               Installer extraBindings, SceneActivation activation,
                                                               LoadSceneMode mode = LoadSceneMode::Single) = 0;

    virtual bool HasSceneInStack(const std::string& sceneName) const = 0;

    /// Loads the scene below the top one anew. The last scene is never popped.
    virtual void Pop() = 0;
    virtual Task<> PopAsync() = 0;
};

} // namespace Brindle
