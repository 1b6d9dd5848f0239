/*
 * Starts loading a game's scene above the one now showing and records the run that begins with it.
 * A launch first makes sure that the active scene is on the navigation stack, then pushes the
 * game's scene with the learning bindings for its id. The load goes back to the caller with its
 * activation held, so the caller decides when the scene takes over.
 */
#include "Hub/Launch/MiniGamesLauncherScript.h"

#include "Data/Runs/RunHistory.h"
#include "Engine/Core/Time.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "Services/Analytics/ApplicationStatesTracker.h"

namespace Brindle::Hub {

void MiniGamesLauncherScript::Construct(MainMenuScript& mainMenu, IScenesNavigation& scenesNavigation,
                                        LearningAdaptivityScript& learningAdaptivityScript,
                                        RunsHistoryDataScriptableObject& runsHistoryDataScriptableObject,
                                        ApplicationStatesTracker& applicationStatesTracker) {
    _mainMenu = &mainMenu;
    _scenesNavigation = &scenesNavigation;
    _learningAdaptivityScript = &learningAdaptivityScript;
    _runsHistoryDataScriptableObject = &runsHistoryDataScriptableObject;
    _applicationStatesTracker = &applicationStatesTracker;
}

void MiniGamesLauncherScript::Awake() {
    PutActiveSceneToStack();
    _mainMenu->HideBackButton();
    _mainMenu->HideSettingsButton();
}

// For example, "shapes-2" gives "shapes". Without a '-', `find` gives npos and `substr` returns
// the whole id.
std::string MiniGamesLauncherScript::AssetPackName(const std::string& miniGameId) {
    return miniGameId.substr(0, miniGameId.find('-'));
}

// Both parameters are taken by value, since the coroutine still reads them after the push has
// suspended it.
Task<SceneLoad> MiniGamesLauncherScript::LaunchMiniGamePAD(MiniGameIdSO miniGameIdentifier,
                                                           std::string gamePlaySceneName) {
    CDebug::Log("miniGameIdentifier: {} gamePlaySceneName: {}", miniGameIdentifier.Value, gamePlaySceneName);
    // This script outlives every scene, so the scene that a game returns to is the one showing at its launch.
    PutActiveSceneToStack();
    Installer extraBindings = MakeLearningBindings(*_learningAdaptivityScript, miniGameIdentifier.Value);
    const SceneLoad load = co_await _scenesNavigation->PushSceneWithExtraBindingsPADAsync(
        gamePlaySceneName, AssetPackName(miniGameIdentifier.Value), std::move(extraBindings), SceneActivation::Held);
    // Thrown before the run's data is written, so a missing scene leaves the former run's start
    // and id in place.
    if (!load) {
        throw std::runtime_error("The bundle of " + miniGameIdentifier.Value + " has no scene " + gamePlaySceneName);
    }
    load->AllowSceneActivation = false;
    _runsHistoryDataScriptableObject->RunStart = Time::UtcNow();
    _runsHistoryDataScriptableObject->MiniGameId = miniGameIdentifier.Value;
    _applicationStatesTracker->AddState(miniGameIdentifier.Value);
    co_return load;
}

void MiniGamesLauncherScript::PutActiveSceneToStack() {
    const Scene* active = Scenes().Active();
    // Checked by name, so launching again from the same scene adds no second entry.
    if (active && !_scenesNavigation->HasSceneInStack(active->Name())) {
        _scenesNavigation->PutSceneToStack(active->Name());
    }
}

} // namespace Brindle::Hub
