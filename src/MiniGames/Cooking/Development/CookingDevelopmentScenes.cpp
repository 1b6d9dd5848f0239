#include "MiniGames/Cooking/Development/CookingDevelopmentScenes.h"

#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Learning/Session/LearningAdaptivityScript.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/Cooking/Development/CookingGameInputData.h"
#include "MiniGames/Cooking/Scene/CookingScene.h"

namespace Brindle::Cooking {

namespace {

constexpr char LaunchSceneName[] = "cooking_game_launch_scene";

/// Opens the game with the learning core and a stand-in for the hub's launch data.
class MyCookingGameLaunchSceneScript final : public Component {
public:
    class MyLaunchInputDataProvider final : public ICookingGameInputDataProvider {
    public:
        CookingGameInputData Provide() override { return CookingGameInputData("MY DATA FROM LAUNCH SCENE"); }
    };

    explicit MyCookingGameLaunchSceneScript(Button& launchButton) : _launchButton(launchButton) {}

    void Construct(IScenesNavigation& scenesNavigation, MainMenuScript& mainMenu,
                   LearningAdaptivityScript& learningAdaptivityScript) {
        _scenesNavigation = &scenesNavigation;
        _mainMenu = &mainMenu;
        _learningAdaptivityScript = &learningAdaptivityScript;
    }

private:
    void Awake() override {
        _launchButton.OnClick.Add(this, &MyCookingGameLaunchSceneScript::OnLaunchButtonClick);
        if (!_scenesNavigation->HasSceneInStack(LaunchSceneName)) {
            _scenesNavigation->PutSceneToStack(LaunchSceneName);
        }
        _mainMenu->HideBackButton();
    }

    void OnLaunchButtonClick() {
        auto provider = std::make_shared<MyLaunchInputDataProvider>();
        Installer learning = MakeLearningBindings(*_learningAdaptivityScript, "cooking");
        _scenesNavigation->PushSceneWithExtraBindings(CookingGameSceneName, [learning, provider](Container& services) {
            learning(services);
            services.BindInstance<ICookingGameInputDataProvider>(*provider);
            services.BindValue(provider);
        });
    }

    Button& _launchButton;
    IScenesNavigation* _scenesNavigation = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    LearningAdaptivityScript* _learningAdaptivityScript = nullptr;
};

/// Makes the cooking game new again for the signed-in child.
class CookingResetButtonScript final : public Component {
public:
    explicit CookingResetButtonScript(Button& resetButton) : _resetButton(resetButton) {}

    void Construct(UserData& userData, ICookingUserAppDataService& cookingUserAppDataService) {
        _userData = &userData;
        _cookingUserAppDataService = &cookingUserAppDataService;
    }

private:
    void Awake() override {
        _resetButton.OnClick.Add(this, [this] { OnResetButtonClick(); });
    }

    Task<> OnResetButtonClick() {
        _cookingUserAppDataService->SetTutorialFinished(false);
        co_await _cookingUserAppDataService->PushChanges();
        // Only once the cloud has it, so that a failed push leaves both as they were.
        _userData->Cooking.EraseData();
        CDebug::Log("The cooking game starts anew");
    }

    Button& _resetButton;
    UserData* _userData = nullptr;
    ICookingUserAppDataService* _cookingUserAppDataService = nullptr;
};

void BuildLaunchScene(Scene& scene) {
    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& panel = Ui::AddPanel(canvas, "Panel", Place::Center({1800, 1000}));
    Ui::AddTitle(panel, "Title", Place::TopBand(180, {Ui::PanelMargin, 60}), "The drink bar");
    Ui::AddImage(panel, "Picture", Place::Center({-500, 20}, {400, 400}), "cooking/bar/cup");
    auto& launch =
        Ui::AddTextButton(panel, "Launch", Place::Center({300, 100}, Ui::WideButton), "Open", Palette::Leaf, "play");
    auto& reset = Ui::AddTextButton(panel, "Reset", Place::Center({300, -150}, Ui::WideButton), "Start anew",
                                    Palette::Coral, "retry");
    panel.Object().AddComponent<MyCookingGameLaunchSceneScript>(launch);
    panel.Object().AddComponent<CookingResetButtonScript>(reset);
    // Both act on the signed-in child, as the hub would have it.
    launch.SetInteractable(false);
    reset.SetInteractable(false);
    scene.CreateScript<DevelopmentSignInScript>("SignIn").OnUserRetrieved.Add(panel, [&launch, &reset] {
        launch.SetInteractable(true);
        reset.SetInteractable(true);
    });
}

} // namespace

void RegisterCookingDevelopmentScenes(SceneLoader& scenes) {
    scenes.Register(LaunchSceneName, BuildLaunchScene);
}

} // namespace Brindle::Cooking
