#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Games/MiniGameId.h"
#include "Foundation/Navigation/IScenesNavigation.h"

namespace Brindle {
class ApplicationStatesTracker;
class LearningAdaptivityScript;
class MainMenuScript;
struct RunsHistoryDataScriptableObject;
} // namespace Brindle

namespace Brindle::Hub {

/// Pushes a game's scene from its bundle, with what the game needs of the hub: its sessions from the learning core,
/// and the way back for its results. It lives as long as the app.
class MiniGamesLauncherScript final : public Component {
public:
    void Construct(MainMenuScript& mainMenu, IScenesNavigation& scenesNavigation,
                   LearningAdaptivityScript& learningAdaptivityScript,
                   RunsHistoryDataScriptableObject& runsHistoryDataScriptableObject,
                   ApplicationStatesTracker& applicationStatesTracker);

    /// The bundle of a game is named by its id up to the first '-'.
    static std::string AssetPackName(const std::string& miniGameId);

    /// Starts the load with the activation held, and gives it once it has begun.
    Task<SceneLoad> LaunchMiniGamePAD(MiniGameIdSO miniGameIdentifier, std::string gamePlaySceneName);

private:
    void Awake() override;
    void PutActiveSceneToStack();

    MainMenuScript* _mainMenu = nullptr;
    IScenesNavigation* _scenesNavigation = nullptr;
    LearningAdaptivityScript* _learningAdaptivityScript = nullptr;
    RunsHistoryDataScriptableObject* _runsHistoryDataScriptableObject = nullptr;
    ApplicationStatesTracker* _applicationStatesTracker = nullptr;
};

} // namespace Brindle::Hub
