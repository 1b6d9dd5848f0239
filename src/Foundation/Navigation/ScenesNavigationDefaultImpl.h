#pragma once

#include "Foundation/Logging/CDebug.h"
#include "Foundation/Navigation/IScenesNavigation.h"

namespace Brindle {

/// The scene stack, over the engine's loader.
class ScenesNavigationDefaultImpl final : public IScenesNavigation, public Owner {
public:
    explicit ScenesNavigationDefaultImpl(SceneLoader& sceneLoader) : _sceneLoader(sceneLoader) {}

    void LoadInitialScene(const std::string& sceneName) override;
    void PutSceneToStack(const std::string& sceneName) override;
    void PushSceneWithExtraBindings(const std::string& sceneName, Installer extraBindings, LoadSceneMode mode) override;
    SceneLoad PushSceneWithExtraBindingsAsync(const std::string& sceneName, Installer extraBindings,
                                              LoadSceneMode mode) override;
    Task<SceneLoad> PushSceneWithExtraBindingsPADAsync(std::string sceneName, std::string gameId,
                                                       Installer extraBindings, SceneActivation activation,
                                                       LoadSceneMode mode) override;
    bool HasSceneInStack(const std::string& sceneName) const override;
    void Pop() override;
    Task<> PopAsync() override;

private:
    struct Entry {
        std::string Name;
        int Serial;
    };

    void Record(const std::string& sceneName, LoadSceneMode mode, const SceneLoadOperation& load);
    /// The scene that a pop returns to. When there is none, this logs why, in the name of the pop that asked.
    const std::string* SceneBelowTop(CDebug::Caller pop) const;

    SceneLoader& _sceneLoader;
    std::vector<Entry> _scenes;
    int _lastSerial = 0;
};

} // namespace Brindle
