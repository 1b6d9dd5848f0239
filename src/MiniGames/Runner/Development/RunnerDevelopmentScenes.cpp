/*
 * Builds the scene from which a runner is started by hand with chosen words and settings.
 * BuildLaunchScene loads the configuration, adds a row for each known item and a card of general
 * settings to one list, and gives list and card to the launch script, which the buttons then call.
 * Launching and resetting stay locked until the sign-in script reports a user.
 * RegisterRunnerDevelopmentScenes hands the builder to the loader under the scene's name.
 */
#include "MiniGames/Runner/Development/RunnerDevelopmentScenes.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGames/Runner/Development/RaceThroughLaunchSceneScript.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"

namespace Brindle::Runner {

namespace {

// The columns are placed by hand across a card 2200 wide, each starting just after the one before:
// the name takes 170 to 530, the toggle 540 to 840, the tutorial title 860 to 1290 and its slider
// 1290 to 1590. Widening one means moving those to its right. The script added at the end gets the
// controls by reference, so they must exist first.
void AddWordRow(UiRect& list, const std::string& identifier, const RunnerConfigurationScriptableObject& configuration) {
    auto& row = Ui::AddCard(list, "Word_" + identifier, Place::Sized({2200, 150}), Palette::Paper);
    // A word without a sprite keeps its row and can still be picked; just the picture's place
    // stays empty.
    if (Assets::HasSprite("words/" + identifier)) {
        Ui::AddImage(row, "Picture", Place::Left({20, 0}, {120, 120}), "words/" + identifier);
    }
    Ui::AddLabel(row, "Name", Place::Left({170, 0}, {360, 120}), identifier);
    Toggle& selected = Ui::AddToggle(row, "Selected", Place::Left({540, 0}, {300, 110}), "Play");
    Label& tutorialTitle = Ui::AddLabel(row, "TutorialTitle", Place::Left({860, 0}, {430, 120}), {}, Ui::SmallText);
    Slider& tutorial = Ui::AddSlider(row, "TutorialSlider", Place::Left({1290, 0}, {300, 80}));
    Label& practicesTitle = Ui::AddLabel(row, "PracticesTitle", Place::Left({1610, 0}, {300, 120}), {}, Ui::SmallText);
    Slider& practices = Ui::AddSlider(row, "PracticesSlider", Place::Right({30, 0}, {250, 80}));
    auto& script = row.Object().AddComponent<RaceThroughLaunchWordItemScript>(selected, tutorialTitle, tutorial,
                                                                              practicesTitle, practices);
    // The script learns its word and its starting counts after it has its controls. The counts
    // come from the configuration and are the same for each row.
    script.SetLearningItemIdentifier(identifier);
    script.SetDefaultPracticesCount(configuration.DefaultPractices);
    script.SetDefaultTutorialPracticesCount(configuration.DefaultTutorialPractices);
}

// Returns the component rather than the card, because the launch script takes the settings from it
// by reference.
RaceThroughLaunchGeneralSettingsScript& AddGeneralSettings(UiRect& list) {
    auto& block = Ui::AddCard(list, "GeneralSettings", Place::Sized({2200, 300}), Palette::Sun);
    Toggle& useDefault = Ui::AddToggle(block, "UseDefault", Place::TopLeft({40, 30}, {900, 110}), "Use default ship");
    Label& speedTitle = Ui::AddLabel(block, "SpeedTitle", Place::BottomLeft({40, 30}, {560, 110}));
    Slider& speed = Ui::AddSlider(block, "Speed", Place::BottomLeft({620, 40}, {400, 80}));
    Label& nitroTitle = Ui::AddLabel(block, "NitroTitle", Place::BottomLeft({1100, 30}, {600, 110}));
    Slider& nitro = Ui::AddSlider(block, "Nitro", Place::BottomLeft({1720, 40}, {400, 80}));
    return block.Object().AddComponent<RaceThroughLaunchGeneralSettingsScript>(useDefault, speedTitle, speed,
                                                                               nitroTitle, nitro);
}

void BuildLaunchScene(Scene& scene) {
    const auto configuration = RunnerConfigurationScriptableObject::Load();
    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& safeArea = Ui::AddSafeArea(canvas);
    ScrollView& scroll = Ui::AddScrollList(safeArea, "Words", Place::Fill({200, 40, 200, 260}));
    UiRect& list = scroll.Content();
    for (const RaceThroughItemScriptableObject& item : RunnerItemsScriptableObject::Load().Items) {
        AddWordRow(list, item.ContentIdentifier, configuration);
    }
    // The card becomes a child of the same list as the word rows, so code that walks the list also
    // meets a child that is not a word.
    auto& settings = AddGeneralSettings(list);
    // Created after the rows and the card, which it takes by reference, and before the buttons,
    // whose handlers call it.
    auto& launch = scene.CreateScript<RaceThroughLaunchSceneScript>("Launch", list, settings);
    auto& buttons = Ui::AddRow(safeArea, "Buttons", Place::BottomBand(220), 60);
    auto& start =
        Ui::AddTextButton(buttons, "LaunchButton", Place::Sized(Ui::WideButton), "Launch", Palette::Leaf, "play");
    start.OnClick.Add(launch, [&launch] { launch.OnLaunchButtonClick(); });
    auto& reset =
        Ui::AddTextButton(buttons, "ResetTutorial", Place::Sized(Ui::WideButton), "Reset tutorial", Palette::Coral);
    reset.OnClick.Add(launch, [&launch] { launch.OnResetTutorialButtonClick(); });
    // The tutorial flag and the run's played time are saved for a user, so both wait for one to be signed in.
    start.SetInteractable(false);
    // Both buttons are locked before the sign-in script exists. Locking them afterwards could undo
    // an unlock that had already arrived.
    reset.SetInteractable(false);
    scene.CreateScript<DevelopmentSignInScript>("SignIn").OnUserRetrieved.Add(launch, [&start, &reset] {
        start.SetInteractable(true);
        reset.SetInteractable(true);
    });
    // This button is not locked before sign-in, and its handler calls a static method, so it uses
    // nothing from the launch script's choices.
    Ui::AddTextButton(buttons, "TestRewards", Place::Sized(Ui::WideButton), "Test rewards", Palette::Sky)
        .OnClick.Add(launch, [] { RaceThroughLaunchSceneScript::TestRewards(); });
}

} // namespace

// Passes the builder itself, so no part of the scene is built at registration.
void RegisterRunnerDevelopmentScenes(SceneLoader& scenes) {
    scenes.Register(RunnerLaunchSceneName, BuildLaunchScene);
}

} // namespace Brindle::Runner
