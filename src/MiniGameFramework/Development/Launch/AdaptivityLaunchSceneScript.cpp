/*
 * Builds a development screen from which one game is launched, and runs its buttons. The build
 * function creates the text label, then the script that writes to it, then the buttons and the
 * sign-in that call the script. Once the user has been retrieved, the script replaces the
 * placeholder text with the learning data. Launching notes the run and pushes the game's scene
 * with bindings to the same learning script, so results of the game show up when the text is next
 * filled.
 */
#include "MiniGameFramework/Development/Launch/AdaptivityLaunchSceneScript.h"

#include "Data/Runs/RunHistory.h"
#include "Engine/Async/Waits.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Learning/Development/ContentTextChecks.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Session/LearningAdaptivityScript.h"
#include "Learning/Storage/Repositories.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "Services/Accounts/FirebaseAuthController.h"

#include <fmt/format.h>

namespace Brindle {
namespace {

// For a game "maze" with groups "a" and "b" this gives the identifier, "Learning Data Groups
// Number(2)", one line for each group and a blank line.
std::string DescribeGroups(const MiniGameLearningInfoEntity& info) {
    std::string text = fmt::format("Mini Game Identifier: {}\nLearning Data Groups Number({})\n",
                                   info.MiniGameIdentifier, info.LearningDataGroups.size());
    for (const MiniGameLearningDataGroup& group : info.LearningDataGroups) {
        text += fmt::format("Learning Data Group: {}\n", group.Identifier);
    }
    return text + "\n";
}

// Levels are rounded to two decimals, so 0.456 shows as 0.46.
std::string DescribeState(const LanguageNodeStateEntity& state) {
    const KnowledgeLevelEntity& levels = state.KnowledgeLevels;
    return fmt::format("Language Node: {}\nListening KL:{:.2f}\nSpeaking KL:{:.2f}\nReading KL:{:.2f}\nWriting "
                       "KL:{:.2f}\nUnderstanding KL:{:.2f}\n\n",
                       state.ContentIdentifier, levels.Listening, levels.Speaking, levels.Reading, levels.Writing,
                       levels.Understanding);
}

// The label's height of 100 is just a start: the fitter grows it with the text, which gives the
// list something to scroll, while the width stays at 1400. "Signing in..." stands until
// FillStatsText replaces it.
Label& AddScrollingText(Ui::ParentRef parent, const Place& place) {
    auto& list = Ui::AddScrollList(parent, "StatsView", place);
    auto& label = Ui::AddLabel(list.Content(), "Stats", Place::Sized({1400, 100}), "Signing in...", Ui::SmallText);
    label.Align(HorizontalAlignment::Left, VerticalAlignment::Top);
    label.Object().AddComponent<ContentSizeFitter>(FitAxes::Height);
    return label;
}

} // namespace

// Only addresses are kept, so the four objects must outlive this script.
void AdaptivityLaunchSceneScript::Construct(MainMenuScript& mainMenu, IScenesNavigation& scenesNavigation,
                                            LearningAdaptivityScript& learningAdaptivityScript,
                                            RunsHistoryDataScriptableObject& currentRun) {
    _mainMenu = &mainMenu;
    _scenesNavigation = &scenesNavigation;
    _learningAdaptivityScript = &learningAdaptivityScript;
    _currentRun = &currentRun;
}

// Uses the injected pointers without a check, so Construct must have run first.
void AdaptivityLaunchSceneScript::Awake() {
    // It is already there when a game has popped back to it.
    if (!_scenesNavigation->HasSceneInStack(GetScene().Name())) {
        // The check above keeps a return from the game from putting this scene on the stack twice.
        _scenesNavigation->PutSceneToStack(GetScene().Name());
    }
    _mainMenu->HideBackButton();
    _mainMenu->HideSettingsButton();
}

Task<> AdaptivityLaunchSceneScript::FillStatsText() {
    // After a return from a game its results may still be in processing. Reading the levels before
    // that ends would show the old ones.
    while (_learningAdaptivityScript->IsProcessingMiniGameOutput()) {
        co_await NextFrame();
    }
    LearningAdaptivity& core = _learningAdaptivityScript->LearningAdaptivity();
    std::string text = "Abbreviations: KL - Knowledge Level\n\n";
    // With no info for this identifier the group section is left out, and the knowledge levels are
    // still listed.
    if (const MiniGameLearningInfoPtr info = co_await core.GetMiniGameLearningInfo(_miniGameIdentifier)) {
        text += DescribeGroups(*info);
    }
    for (const LanguageNodeStatePtr& state : co_await core.GetLanguageNodeStates()) {
        text += DescribeState(*state);
    }
    // The text is swapped in one go at the end, so the earlier text stays visible while the data
    // loads.
    _statsText.SetText(text);
}

// The run's start time and identifier are written before the scene is pushed, so that the game
// finds its own run there and not the previous one.
void AdaptivityLaunchSceneScript::OnLaunchButtonClick() {
    *_currentRun = {Time::UtcNow(), _miniGameIdentifier};
    _scenesNavigation->PushSceneWithExtraBindings(
        _gamePlaySceneName, MakeLearningBindings(*_learningAdaptivityScript, _miniGameIdentifier));
}

// The refresh is not awaited, so this handler may return before the new text is in place.
void AdaptivityLaunchSceneScript::OnResetButtonClick() {
    _learningAdaptivityScript->LearningAdaptivity().ResetDataBase();
    FillStatsText();
}

void AdaptivityLaunchSceneScript::TestLanguageNodes() {
    LanguageNodeWordsTextTest(_learningAdaptivityScript->LearningAdaptivity()).Test();
    RepetitiveLanguageNodesVoiceOverFileNameTest(_learningAdaptivityScript->LearningAdaptivity()).Test();
}

// The order matters: the script holds a reference to the label, and the button and sign-in
// handlers hold the script's address, so each must exist before the next is made.
void BuildAdaptivityLaunchScene(Scene& scene, std::string miniGameIdentifier, std::string gamePlaySceneName) {
    using Script = AdaptivityLaunchSceneScript;
    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& panel = Ui::AddPanel(canvas, "Panel", Place::Center({2560, 1380}));
    auto& stats = AddScrollingText(panel, Place::LeftBand(1500, Ui::PanelMargin));
    // Both names are moved into the script here and must not be read further down.
    auto& script = scene.CreateScript<Script>("AdaptivityLaunch", std::move(miniGameIdentifier),
                                              std::move(gamePlaySceneName), stats);

    auto& actions = Ui::AddColumn(panel, "Actions", Place::RightBand(Ui::WideButton.x, Ui::PanelMargin));
    const Place button = Place::Sized(Ui::WideButton);
    Ui::AddTextButton(actions, "Launch", button, "Launch", Palette::Leaf, "play")
        .OnClick.Add(&script, &Script::OnLaunchButtonClick);
    Ui::AddTextButton(actions, "Reset", button, "Reset", Palette::Coral)
        .OnClick.Add(&script, &Script::OnResetButtonClick);
    Ui::AddTextButton(actions, "TestNodes", button, "Test nodes", Palette::Sky)
        .OnClick.Add(&script, &Script::TestLanguageNodes);

    // The same FillStatsText serves the first fill after sign-in and the refill after a reset.
    scene.CreateScript<DevelopmentSignInScript>("SignIn").OnUserRetrieved.Add(&script, &Script::FillStatsText);
}

} // namespace Brindle
