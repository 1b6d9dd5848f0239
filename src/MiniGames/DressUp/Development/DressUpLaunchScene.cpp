/*
 * Builds a small launch screen for the wardrobe with two buttons, one that starts the game and one
 * that tops up coins. The scene's builder creates the controls and passes them to the script,
 * Construct supplies the services, and Awake connects the buttons. Starting the game pushes the
 * game scene with extra bindings, so it gets its learning setup and input data from here.
 */
#include "MiniGames/DressUp/Development/DressUpLaunchScene.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/MiniGameId.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameInputData.h"
#include "MiniGames/DressUp/Scene/DressUpScene.h"

namespace Brindle::DressUp {

// Must run before Awake, which already uses the navigation and the main menu.
void DressUpLaunchSceneScript::Construct(IScenesNavigation& scenesNavigation, MainMenuScript& mainMenu,
                                         ISharedUserAppDataService& sharedUserAppData,
                                         LearningAdaptivityScript& learningAdaptivity) {
    _scenesNavigation = &scenesNavigation;
    _mainMenu = &mainMenu;
    _sharedUserAppData = &sharedUserAppData;
    _learningAdaptivity = &learningAdaptivity;
}

void DressUpLaunchSceneScript::Awake() {
    _launchButton.OnClick.Add(this, &DressUpLaunchSceneScript::OnLaunchButtonClick);
    // The lambda drops the returned task, so nothing waits for the coins to be pushed.
    _clearSavesButton.OnClick.Add(this, [this] { ClearSaves(); });
    // Puts this scene on the stack itself, so that the game scene pushed later lies on top of it.
    _scenesNavigation->PutSceneToStack(DressUpLaunchSceneName);
    _mainMenu->HideSettingsButton();
}

// The learning bindings are made anew at each press. The inner lambda holds its own copy of them
// and does not capture this, so it does not depend on this script still being alive when the
// bindings are installed.
void DressUpLaunchSceneScript::OnLaunchButtonClick() {
    Installer learning = MakeLearningBindings(*_learningAdaptivity, MiniGameIdCatalogueSO().Dressup.Value);
    _scenesNavigation->PushSceneWithExtraBindings(GameScene, [learning](Container& services) {
        learning(services);
        // Bound under its interface, so the game asks for an input data provider without knowing
        // that this one is fixed.
        services
            .BindValue<FixedDressUpMiniGameInputDataProvider>(FixedDressUpMiniGameInputDataProvider(LaunchInputData))
            .As<IDressUpMiniGameInputDataProvider>();
    });
}

// Despite its name this deletes nothing: it only raises the coins to StartNumberOfCoins. If that
// were 600, a user with 250 would get 350 more, and one with 700 would keep them all.
Task<> DressUpLaunchSceneScript::ClearSaves() {
    const int coins = _sharedUserAppData->Coins();
    if (coins < StartNumberOfCoins) {
        _sharedUserAppData->IncreaseCoins(StartNumberOfCoins - coins);
        // Pushes only after a real change; with enough coins the task ends without touching the
        // data.
        co_await _sharedUserAppData->PushChanges();
    }
}

// Only registers the recipe under the scene's name; the lambda builds the controls when it is run
// with a scene.
void RegisterDressUpLaunchScene(SceneLoader& scenes) {
    scenes.Register(DressUpLaunchSceneName, [](Scene& scene) {
        auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
        Ui::AddBackground(canvas, "dressup/room");
        auto& panel = Ui::AddPanel(canvas, "Panel", Place::Center({1200, 900}));
        Ui::AddTitle(panel, "Title", Place::TopBand(200, {80, 80, 80, 0}), "Wardrobe");
        auto& actions = Ui::AddColumn(panel, "Actions", Place::Fill({80, 300, 80, 80}));
        auto& launch =
            Ui::AddTextButton(actions, "Launch", Place::Sized(Ui::WideButton), "Launch", Palette::Leaf, "play");
        auto& coins = Ui::AddTextButton(actions, "TopUpCoins", Place::Sized(Ui::WideButton), "600 coins", Palette::Sun,
                                        "ui/coin");
        // Both buttons have the same type, so the compiler would not notice if launch and top-up
        // were swapped here.
        scene.CreateScript<DressUpLaunchSceneScript>("DressUpLaunch", launch, coins);
        scene.CreateScript<DevelopmentSignInScript>("SignIn");
    });
}

} // namespace Brindle::DressUp
