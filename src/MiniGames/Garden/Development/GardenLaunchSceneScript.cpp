/*
 * Turns the choices made in the launch scene into learning data and opens the garden with it, and
 * runs the restart menu inside the garden. On Awake the launch script makes one row per word and
 * keeps pointers to the rows. A press on launch reads the selected rows, checks them and pushes
 * the garden scene with a provider of the collected data bound into its services. Construct has to
 * come before Awake in both scripts' use, since it supplies the objects that Awake or the button
 * handlers dereference.
 */
#include "MiniGames/Garden/Development/GardenLaunchSceneScript.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/Garden/Content/WordAssets.h"
#include "MiniGames/Garden/Development/GardenDevelopmentScenes.h"
#include "MiniGames/Garden/Development/LaunchWordItemScript.h"
#include "MiniGames/Garden/Scene/GardenScene.h"
#include "MiniGames/Garden/Scene/GardenSetupScript.h"

#include <fmt/format.h>

namespace Brindle::Garden {

void PickAnObjectGardenLaunchSceneScript::Construct(MainMenuScript& mainMenu,
                                                    const GameConfigurationScriptableObject& gameConfiguration,
                                                    const WordAssetsDatabaseScriptableObject& wordAssetsDatabase,
                                                    IScenesNavigation& scenesNavigation) {
    // Plain pointers are kept, so the four objects must outlive this script.
    _mainMenu = &mainMenu;
    _gameConfiguration = &gameConfiguration;
    _wordAssetsDatabase = &wordAssetsDatabase;
    _scenesNavigation = &scenesNavigation;
}

void PickAnObjectGardenLaunchSceneScript::Awake() {
    _scenesNavigation->PutSceneToStack(GardenLaunchSceneName);
    _mainMenu->HideBackButton();
    _launchButton.OnClick.Add(this, &PickAnObjectGardenLaunchSceneScript::OnLaunchButtonClick);
    PopulateWordItems();
}

void PickAnObjectGardenLaunchSceneScript::PopulateWordItems() {
    _wordItems.clear();
    for (const WordAssetsItem& item : _wordAssetsDatabase->WordAssetsItems) {
        LaunchWordItemScript& row = _wordItemPrefab(_wordItemsContentObject);
        // The defaults go in before ResetToDefault, which copies them to the sliders. In the other
        // order the row would show its built-in 1 and 3 instead of the configured counts.
        row.SetDefaultPracticesAmount(_gameConfiguration->DefaultPractices);
        row.SetDefaultLearningPracticesAmount(_gameConfiguration->DefaultLearningPractices);
        row.SetLearningItemIdentifier(item.Word);
        row.SetWordNameText(item.Word);
        row.ResetToDefault();
        _wordItems.push_back(&row);
    }
}

void PickAnObjectGardenLaunchSceneScript::OnLaunchButtonClick() {
    Log::Info("Launching MiniGame");
    std::vector<const LaunchWordItemScript*> selected;
    // The rows are copied in list order, so the learning data keeps the order of the word
    // database.
    std::ranges::copy_if(_wordItems, std::back_inserter(selected), &LaunchWordItemScript::IsSelected);
    // With nothing selected the launch stops here and the scene stays open for another try.
    if (selected.empty()) {
        Log::Warning("[PickAnObjectGardenLaunchSceneScript] OnLaunchButtonClick: Select at least one word!");
        return;
    }
    LearningData learningData;
    for (const LaunchWordItemScript* row : selected) {
        const int learningPractices = row->GetLearningPracticesAmount();
        const int practices = row->GetPracticesAmount();
        // One count may be zero, but not both: 2 demonstrations with 0 asks pass, 0 with 0 do not.
        // A single such word cancels the whole launch, and the words already added are dropped
        // with the local learningData.
        if (learningPractices == 0 && practices == 0) {
            Log::Warning(fmt::format("[PickAnObjectGardenLaunchSceneScript] OnLaunchButtonClick: At least one "
                                     "practice should present in the word {}!",
                                     row->GetLearningItemIdentifier()));
            return;
        }
        // Asks come before demonstrations in this list, the reverse of the two reads above. Both
        // are int, so a swap would compile unnoticed. When the last value is true, the mission
        // generator ignores both counts and takes those of the configuration.
        learningData.AddVocabularyItem(
            {row->GetLearningItemIdentifier(), practices, learningPractices, row->IsUseDefaultPracticesAmount()});
    }
    auto provider = std::make_shared<SimpleLearningDataProvider>(std::move(learningData));
    // The lambda holds its own share of the provider, which keeps the data alive after this
    // handler returns and until the binding has taken a share too.
    _scenesNavigation->PushSceneWithExtraBindings(GardenGameSceneName, [provider](Container& services) {
        services.BindShared(std::shared_ptr<ILearningDataProvider>(provider));
    });
}

void QACanvasScript::Construct(GardenPickAnObjectMiniGameSetupScript& pickAnObjectMiniGameSetup) {
    _gardenMiniGameSetup = &pickAnObjectMiniGameSetup;
}

void QACanvasScript::Awake() {
    _qaButton.OnClick.Add(this, &QACanvasScript::OnQAButtonPress);
    _closeButton.OnClick.Add(this, &QACanvasScript::OnCloseQAButtonPress);
    _restartButton.OnClick.Add(this, &QACanvasScript::OnRestartButtonPress);
    // Sets the starting state, whatever the objects were built with: open button visible, menu
    // hidden.
    HideQAMenu();
}

void QACanvasScript::ShowQAMenu() {
    // The three switches mirror those in HideQAMenu; a control added to one method needs its
    // opposite in the other.
    _qaButton.Object().SetActive(false);
    _qaScroll.SetActive(true);
    _closeButton.Object().SetActive(true);
}

void QACanvasScript::HideQAMenu() {
    _qaButton.Object().SetActive(true);
    _qaScroll.SetActive(false);
    _closeButton.Object().SetActive(false);
}

void QACanvasScript::OnRestartButtonPress() {
    // Builds new content in the scene that is already running, with no scene change. The handler
    // itself does not close the menu.
    _gardenMiniGameSetup->GenerateGameContent();
}

} // namespace Brindle::Garden
