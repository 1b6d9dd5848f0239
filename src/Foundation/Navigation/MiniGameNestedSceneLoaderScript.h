#pragma once

#include "Foundation/Games/MiniGameId.h"
#include "Foundation/Navigation/IScenesNavigation.h"

namespace Brindle {

/// Loads a further scene of a game's bundle on top of the game's own, once.
class MiniGameNestedSceneLoaderScript : public Component {
public:
    explicit MiniGameNestedSceneLoaderScript(std::string nestedSceneName)
        : _nestedSceneName(std::move(nestedSceneName)) {}

    bool AutoLoadOnStart = false;
    SceneActivation Activation = SceneActivation::OnLoad;

    void Construct(IScenesNavigation& scenesNavigation, Named<MiniGameIdSO, "MiniGameId"> miniGameId);
    void Load();

protected:
    /// Where a game hands objects to the nested scene.
    virtual void InstallExtraBindings(Container&) {}

    void Start() override;

private:
    std::string _nestedSceneName;
    IScenesNavigation* _scenesNavigation = nullptr;
    MiniGameIdSO _miniGameId;
    bool _loadingTriggered = false;
};

} // namespace Brindle
