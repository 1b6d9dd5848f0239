/*
 * Runs a development screen that starts the runner with hand-picked words and ship settings. The
 * rows and the settings component keep what the tester chose. On launch the scene script gathers
 * this into one RaceThroughLearningData, writes the words into the runner's learning groups, and
 * pushes the game scene with extra bindings that hand over the data and replace some services.
 * Construct must come before Awake, which already uses the navigation and the menu.
 */
#include "MiniGames/Runner/Development/RaceThroughLaunchSceneScript.h"

#include "MiniGames/Runner/Development/RaceThroughQACanvasScript.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Label.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/UI/Menu/MenuItemData.h"
#include "Learning/Content/LearningAssets.h"
#include "MiniGameFramework/Development/Harness/SingleGameLauncherScript.h"
#include "MiniGameFramework/Development/StubGlobalMiniGameEventHandler.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/Runner/Learning/RunnerLearningDataGroups.h"
#include "MiniGames/Runner/Rewards/RunnerRewards.h"

#include <fmt/format.h>

namespace Brindle::Runner {

namespace {

constexpr char LaunchSceneName[] = "race_through_mini_game_launch_scene";

/// The runner's own groups with the chosen words in "TargetItem", so that every voice-over finds its nodes.
std::string FixedLearningInput(const RaceThroughLearningData& data, const std::string& ownGroups) {
    Json simplified = ParseJson(ownGroups);
    Json words = Json::array();
    for (const RaceThroughLearningDataItem& item : data.GetLearningItems()) {
        words.push_back(item.ContentIdentifier);
    }
    for (Json& group : simplified.at("LearningDataGroups")) {
        const std::string identifier = group.at("Identifier");
        // Targets and distractors both get the full list of chosen words, while the other groups
        // keep their own nodes. With words A and B chosen, each of the two groups ends up with [A,
        // B]. The practice counts are not written here; they travel in the learning data provider.
        if (identifier == RunnerLearningDataGroups::TargetItem ||
            identifier == RunnerLearningDataGroups::DistractorItem) {
            group["LanguageNodes"] = words;
        }
    }
    return DumpJson(simplified);
}

/// The chosen words start the run at once, with no menu before it.
class NoMenuOnStart final : public IMiniGameMenuSettingsProvider {
public:
    bool IsMenuOnStartRequired(const std::string&) override { return false; }
};

} // namespace

bool RaceThroughLaunchWordItemScript::IsSelected() const {
    return _selected.IsOn();
}

int RaceThroughLaunchWordItemScript::GetTutorialPracticesCount() const {
    // The slider works in whole numbers, as set in Awake, so the cast drops no fraction.
    return static_cast<int>(_tutorialSlider.Value());
}

int RaceThroughLaunchWordItemScript::GetPracticesCount() const {
    return static_cast<int>(_practicesSlider.Value());
}

void RaceThroughLaunchWordItemScript::Awake() {
    _tutorialSlider.SetRange(0, 3, SliderSteps::WholeNumbers);
    _practicesSlider.SetRange(0, 5, SliderSteps::WholeNumbers);
    _tutorialSlider.OnValueChanged.Add(*this, [this](float value) {
        // The pattern is parsed at run time, so a mistake in it throws here instead of failing the
        // build. A value of 2 gives "TutorialPractices(2)".
        _tutorialTitle.SetText(fmt::format(fmt::runtime(LearningPracticesTextFormat), static_cast<int>(value)));
    });
    _practicesSlider.OnValueChanged.Add(*this, [this](float value) {
        _practicesTitle.SetText(fmt::format(fmt::runtime(PracticesTextFormat), static_cast<int>(value)));
    });
    // Comes last, when the ranges are in place. It reads the defaults as they stand now, so a
    // default set after Awake shows only at the next ResetToDefault.
    ResetToDefault();
}

// The slider is set without telling its listener, so the title has to be written here as well. The
// amount should lie in the slider's range of 0 to 3.
void RaceThroughLaunchWordItemScript::SetLearningPracticesAmount(int amount) {
    _tutorialSlider.SetValueWithoutNotify(static_cast<float>(amount));
    _tutorialTitle.SetText(fmt::format(fmt::runtime(LearningPracticesTextFormat), amount));
}

// Works like SetLearningPracticesAmount, with a range of 0 to 5.
void RaceThroughLaunchWordItemScript::SetPracticesAmount(int amount) {
    _practicesSlider.SetValueWithoutNotify(static_cast<float>(amount));
    _practicesTitle.SetText(fmt::format(fmt::runtime(PracticesTextFormat), amount));
}

void RaceThroughLaunchWordItemScript::ResetToDefault() {
    SetLearningPracticesAmount(_defaultLearningPracticesAmount);
    SetPracticesAmount(_defaultPracticesAmount);
}

void RaceThroughLaunchGeneralSettingsScript::Awake() {
    _useDefault.SetIsOn(_isUseDefaultPlayerSettings);
    _useDefault.OnValueChanged.Add(*this, [this](bool isOn) { _isUseDefaultPlayerSettings = isOn; });
    _speed.SetRange(10, 60);
    // The fields are the source of the first values: they are put into the controls here, and from
    // then on the listeners copy each change back. A new first value must lie within the range set
    // just above.
    _speed.SetValueWithoutNotify(_playerSpeed);
    _speed.OnValueChanged.Add(*this, [this](float value) {
        _playerSpeed = value;
        WriteTitles();
    });
    _nitro.SetRange(1, 5);
    _nitro.SetValueWithoutNotify(_nitroSpeedMultiplier);
    _nitro.OnValueChanged.Add(*this, [this](float value) {
        _nitroSpeedMultiplier = value;
        WriteTitles();
    });
    // The values above were set without notice, so no listener has written the titles yet.
    WriteTitles();
}

void RaceThroughLaunchGeneralSettingsScript::WriteTitles() {
    // Two decimals are always shown: a speed of 30 reads "Player Speed(30.00)".
    _speedTitle.SetText(fmt::format("Player Speed({:.2f})", _playerSpeed));
    _nitroTitle.SetText(fmt::format("Nitro Multiplier({:.2f})", _nitroSpeedMultiplier));
}

void RaceThroughLaunchSceneScript::Construct(IScenesNavigation& scenesNavigation, MainMenuScript& mainMenu,
                                             IRunnerUserAppDataService& runnerUserAppDataService) {
    _scenesNavigation = &scenesNavigation;
    _mainMenu = &mainMenu;
    _runnerUserAppDataService = &runnerUserAppDataService;
}

void RaceThroughLaunchSceneScript::Awake() {
    // It is already there when the game has popped back to it.
    if (!_scenesNavigation->HasSceneInStack(LaunchSceneName)) {
        // This puts the launch scene under the game in the stack. Without the check, each return
        // to this scene would add another entry.
        _scenesNavigation->PutSceneToStack(LaunchSceneName);
    }
    _mainMenu->HideBackButton();
    PopulateWordItems();
}

void RaceThroughLaunchSceneScript::PopulateWordItems() {
    // The rows are looked up once and kept as plain pointers. After rows are added or destroyed
    // this must run again, or the launch works on an old list.
    _wordItems = _wordItemsContent.Object().GetComponentsInChildren<RaceThroughLaunchWordItemScript>();
}

std::optional<RaceThroughLearningData> RaceThroughLaunchSceneScript::ChosenLearningData() const {
    RaceThroughLearningData data;
    for (const RaceThroughLaunchWordItemScript* row : _wordItems) {
        if (row->IsSelected()) {
            // The word's text comes from its node once the game has its session.
            data.AddLearningItem({.ContentIdentifier = row->GetLearningItemIdentifier(),
                                  .PairedPracticesCount = row->GetPracticesCount(),
                                  .TutorialPracticesCount = row->GetTutorialPracticesCount(),
                                  .LearningState = RaceThroughLearningState::ImageVoiceText});
        }
    }
    // With no row chosen there is nothing to practise, so the caller gets an empty optional and
    // must not launch.
    if (data.GetLearningItems().empty()) {
        CDebug::LogWarning("[RaceThroughLaunchSceneScript] OnLaunchButtonClick: Select at least one word!");
        return std::nullopt;
    }
    // The speed and multiplier are copied even when the default settings are switched on; the flag
    // goes with them, and whoever reads the data has to look at it first.
    data.IsUseDefaultPlayerSettings = _generalSettings.IsUseDefaultPlayerSettings();
    data.PlayerSpeed = _generalSettings.PlayerSpeed();
    data.NitroSpeedMultiplier = _generalSettings.NitroSpeedMultiplier();
    return data;
}

void RaceThroughLaunchSceneScript::OnLaunchButtonClick() {
    CDebug::Log("Launching MiniGame");
    const std::optional<RaceThroughLearningData> data = ChosenLearningData();
    if (!data) {
        return;
    }
    const auto* learningInfo = Scenes()
                                   .Persistent()
                                   .Services()
                                   .Resolve<MiniGamesDatabaseScriptableObject>()
                                   .GetMiniGameLearningInfoByIdentifier("runner");
    SingleGameLearningSources sources;
    // Without learning info for the runner the sources stay as constructed, and the launch still
    // goes ahead with the provider's data.
    if (learningInfo) {
        sources.Simplified = FixedLearningInput(*data, SingleGameLearningSources::SimplifiedFrom(*learningInfo));
    }
    // The provider takes a copy of the choices. The lambda below then holds the provider and the
    // sources by value, so it does not depend on this method's locals whenever it is run.
    const auto provider = std::make_shared<RaceThroughSimpleLearningDataProvider>(*data);
    _scenesNavigation->PushSceneWithExtraBindings(
        GamePlayScene,
        [provider, sources](Container& services) {
            InstallSingleGameSubstitutes(services, sources);
            AddRaceThroughQACanvas(services);
            services.BindShared<IRaceThroughLearningDataProvider>(provider);
            // The old binding is removed before the new one is added, here and for the event
            // handler below. Both replacements come after the harness's substitutes, so that they
            // have the last word for these two interfaces.
            services.Unbind<IMiniGameMenuSettingsProvider>();
            services.BindShared<IMiniGameMenuSettingsProvider>(std::make_shared<NoMenuOnStart>());
            services.Unbind<IGlobalMiniGameEventHandler>();
            services.BindShared<IGlobalMiniGameEventHandler>(std::make_shared<StubGlobalMiniGameEventHandler>());
        },
        LoadSceneMode::Single);
}

Task<> RaceThroughLaunchSceneScript::OnResetTutorialButtonClick() {
    // The flag is changed first, then pushed; the other way round the push would not carry the
    // reset. The returned task ends only when the push has ended.
    _runnerUserAppDataService->SetTutorialFinished(false);
    co_await _runnerUserAppDataService->PushChanges();
}

void RaceThroughLaunchSceneScript::TestRewards() {
    const RunnerRewards rewards;
    CDebug::Log("Testing Runner Rewards!");
    // Adding 0.1f again and again gathers rounding error, so the printed times lie close to the
    // tenths but not exactly on them. The loop writes about a thousand lines to the log.
    for (float time = 0; time <= 100; time += 0.1f) {
        CDebug::Log(fmt::format("Time: {}, Stars: {}, Coins: {}", time, rewards.CalculateStarsForSessionTime(time),
                                rewards.CalculateCoinsCountForSessionTime(time)));
    }
    CDebug::Log("End Testing Runner Rewards!");
}

} // namespace Brindle::Runner
