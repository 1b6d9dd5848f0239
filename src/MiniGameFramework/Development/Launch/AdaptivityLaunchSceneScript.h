#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Scene.h"

namespace Brindle {

class IScenesNavigation;
class Label;
class LearningAdaptivityScript;
class MainMenuScript;
struct RunsHistoryDataScriptableObject;

/// Shows a game's learning groups and the user's knowledge levels, and launches the game against the real learning
/// core, without the hub.
class AdaptivityLaunchSceneScript final : public Component {
public:
    AdaptivityLaunchSceneScript(std::string miniGameIdentifier, std::string gamePlaySceneName, Label& statsText)
        : _miniGameIdentifier(std::move(miniGameIdentifier)), _gamePlaySceneName(std::move(gamePlaySceneName)),
          _statsText(statsText) {}

    void Construct(MainMenuScript& mainMenu, IScenesNavigation& scenesNavigation,
                   LearningAdaptivityScript& learningAdaptivityScript, RunsHistoryDataScriptableObject& currentRun);

    Task<> FillStatsText();
    void OnLaunchButtonClick();
    void OnResetButtonClick();
    /// Writes two content checks to the log.
    void TestLanguageNodes();

private:
    void Awake() override;

    std::string _miniGameIdentifier;
    std::string _gamePlaySceneName;
    Label& _statsText;
    MainMenuScript* _mainMenu = nullptr;
    IScenesNavigation* _scenesNavigation = nullptr;
    LearningAdaptivityScript* _learningAdaptivityScript = nullptr;
    RunsHistoryDataScriptableObject* _currentRun = nullptr;
};

void BuildAdaptivityLaunchScene(Scene& scene, std::string miniGameIdentifier, std::string gamePlaySceneName);

} // namespace Brindle
