/*
 * Lets a tester pick words, their practice counts and the ship's settings, and then launch the
 * runner with them. Each word has a row component and the ship has one settings component; both
 * mirror their controls and offer getters. The scene script reads them only at launch, so changes
 * made on screen up to that moment count.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Runner/Learning/RaceThroughLearningData.h"

#include <string>
#include <vector>

namespace Brindle {
class IRunnerUserAppDataService;
class IScenesNavigation;
class Label;
class MainMenuScript;
class Slider;
class Toggle;
class UiRect;
} // namespace Brindle

namespace Brindle::Runner {

struct RunnerConfigurationScriptableObject;
struct RunnerItemsScriptableObject;

/// One word of the launch scene: whether it plays, and its practices.
class RaceThroughLaunchWordItemScript final : public Component {
public:
    // A pattern for fmt, where {0} is replaced by the count.
    static constexpr char LearningPracticesTextFormat[] = "TutorialPractices({0})";
    static constexpr char PracticesTextFormat[] = "Practices({0})";

    // The controls are kept by reference and not owned, so they must live as long as the row.
    RaceThroughLaunchWordItemScript(Toggle& selected, Label& tutorialTitle, Slider& tutorialSlider,
                                    Label& practicesTitle, Slider& practicesSlider)
        : _selected(selected), _tutorialTitle(tutorialTitle), _tutorialSlider(tutorialSlider),
          _practicesTitle(practicesTitle), _practicesSlider(practicesSlider) {}

    bool IsSelected() const;
    int GetTutorialPracticesCount() const;
    int GetPracticesCount() const;
    const std::string& GetLearningItemIdentifier() const { return _learningItemIdentifier; }
    void SetLearningItemIdentifier(std::string identifier) { _learningItemIdentifier = std::move(identifier); }
    // Only stores the number. The slider and its title follow at the next ResetToDefault, which
    // Awake calls once.
    void SetDefaultTutorialPracticesCount(int count) { _defaultLearningPracticesAmount = count; }
    void SetDefaultPracticesCount(int count) { _defaultPracticesAmount = count; }
    void SetLearningPracticesAmount(int amount);
    void SetPracticesAmount(int amount);
    void ResetToDefault();

private:
    void Awake() override;

    Toggle& _selected;
    Label& _tutorialTitle;
    Slider& _tutorialSlider;
    Label& _practicesTitle;
    Slider& _practicesSlider;
    std::string _learningItemIdentifier;
    // Both defaults must fit the slider ranges that Awake sets, 0 to 3 here and 0 to 5 for the
    // ordinary practices.
    int _defaultLearningPracticesAmount = 1;
    int _defaultPracticesAmount = 3;
};

/// The ship's settings for a launched run.
class RaceThroughLaunchGeneralSettingsScript final : public Component {
public:
    RaceThroughLaunchGeneralSettingsScript(Toggle& useDefault, Label& speedTitle, Slider& speed, Label& nitroTitle,
                                           Slider& nitro)
        : _useDefault(useDefault), _speedTitle(speedTitle), _speed(speed), _nitroTitle(nitroTitle), _nitro(nitro) {}

    // When true, PlayerSpeed and NitroSpeedMultiplier still return what the sliders show; they are
    // not switched to other values.
    bool IsUseDefaultPlayerSettings() const { return _isUseDefaultPlayerSettings; }
    float PlayerSpeed() const { return _playerSpeed; }
    float NitroSpeedMultiplier() const { return _nitroSpeedMultiplier; }

private:
    void Awake() override;
    void WriteTitles();

    Toggle& _useDefault;
    Label& _speedTitle;
    Slider& _speed;
    Label& _nitroTitle;
    Slider& _nitro;
    bool _isUseDefaultPlayerSettings = true;
    // The slider runs from 10 to 60, and the one for the multiplier from 1 to 5. Until Awake has
    // run, the getters return these first values.
    float _playerSpeed = 30;
    float _nitroSpeedMultiplier = 1.5f;
};

/// Starts the runner with the chosen words and the ship's settings, on the harness's stand-ins.
class RaceThroughLaunchSceneScript final : public Component {
public:
    // The name under which the launch pushes the game onto the scene stack.
    static constexpr char GamePlayScene[] = "race_through_game_scene";

    RaceThroughLaunchSceneScript(UiRect& wordItemsContent, RaceThroughLaunchGeneralSettingsScript& generalSettings)
        : _wordItemsContent(wordItemsContent), _generalSettings(generalSettings) {}

    // Must be called before Awake. The three services are kept as pointers, not owned, and have to
    // outlive this component.
    void Construct(IScenesNavigation& scenesNavigation, MainMenuScript& mainMenu,
                   IRunnerUserAppDataService& runnerUserAppDataService);

    void PopulateWordItems();
    /// Null when no word is chosen, which is only logged.
    std::optional<RaceThroughLearningData> ChosenLearningData() const;
    // Does nothing beyond logging when no word is chosen.
    void OnLaunchButtonClick();
    // The caller should await or keep the task, since the change is pushed within it.
    Task<> OnResetTutorialButtonClick();
    /// Logs the stars and coins for every tenth of a second up to 100 s.
    static void TestRewards();

private:
    void Awake() override;

    UiRect& _wordItemsContent;
    RaceThroughLaunchGeneralSettingsScript& _generalSettings;
    // These three are null until Construct, and the methods that use them do not check.
    IScenesNavigation* _scenesNavigation = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    IRunnerUserAppDataService* _runnerUserAppDataService = nullptr;
    // Filled by PopulateWordItems. The rows belong to the scene, so a pointer is valid only while
    // its row exists.
    std::vector<RaceThroughLaunchWordItemScript*> _wordItems;
};

} // namespace Brindle::Runner
