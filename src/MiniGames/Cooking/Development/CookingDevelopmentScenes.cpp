/*
 * Builds two development scenes for the drink bar and registers them with the scene loader. The
 * launch scene keeps its two buttons disabled until a user has been retrieved; one then opens the
 * game with learning bindings and made-up input data, the other resets the cooking progress. The
 * pieces scene needs no sign-in: it puts a cutting board and the run-complete popup on screen and
 * reports in a label what their callbacks say. In both, a builder function creates the widgets
 * first and then hands them by reference to the component that wires them.
 */
#include "MiniGames/Cooking/Development/CookingDevelopmentScenes.h"

#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Injection/Container.h"
#include "Engine/Rendering/Camera.h"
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
#include "MiniGames/Cooking/Orders/OrderContent.h"
#include "MiniGames/Cooking/Scene/CookingScene.h"
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"
#include "MiniGames/Cooking/Ui/PopupRunCompleteScript.h"
#include "MiniGames/Cooking/Ui/ReorderableButtonContainerScript.h"

namespace Brindle::Cooking {

namespace {

// The same name registers the scene and marks it in the navigation stack, so both uses have to
// share this constant; a stack entry under another name would match no registered scene.
constexpr char LaunchSceneName[] = "cooking_game_launch_scene";
constexpr char PiecesSceneName[] = "cooking_pieces_scene";

/// Opens the game with the learning core and a stand-in for the hub's launch data.
class MyCookingGameLaunchSceneScript final : public Component {
public:
    class MyLaunchInputDataProvider final : public ICookingGameInputDataProvider {
    public:
        CookingGameInputData Provide() override { return CookingGameInputData("MY DATA FROM LAUNCH SCENE"); }
    };

    explicit MyCookingGameLaunchSceneScript(Button& launchButton) : _launchButton(launchButton) {}

    // Has to run before Awake, which uses the navigation and the menu without checking them for
    // null.
    void Construct(IScenesNavigation& scenesNavigation, MainMenuScript& mainMenu,
                   LearningAdaptivityScript& learningAdaptivityScript) {
        _scenesNavigation = &scenesNavigation;
        _mainMenu = &mainMenu;
        _learningAdaptivityScript = &learningAdaptivityScript;
    }

private:
    void Awake() override {
        _launchButton.OnClick.Add(this, &MyCookingGameLaunchSceneScript::OnLaunchButtonClick);
        // Awake runs again each time the scene is built anew, and the check keeps the scene from
        // being stacked a second time.
        if (!_scenesNavigation->HasSceneInStack(LaunchSceneName)) {
            _scenesNavigation->PutSceneToStack(LaunchSceneName);
        }
        _mainMenu->HideBackButton();
    }

    void OnLaunchButtonClick() {
        auto provider = std::make_shared<MyLaunchInputDataProvider>();
        Installer learning = MakeLearningBindings(*_learningAdaptivityScript, "cooking");
        // The installer captures copies, not references, because learning and provider are locals
        // of this handler and the installer may be called after it has returned, when the game
        // scene gets its container.
        _scenesNavigation->PushSceneWithExtraBindings(CookingGameSceneName, [learning, provider](Container& services) {
            learning(services);
            services.BindInstance<ICookingGameInputDataProvider>(*provider);
            // The binding above refers to the provider only through its interface. Binding the
            // shared pointer as well lets the container hold a share of it, so the object does not
            // depend on this installer staying alive.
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
        // The lambda starts the coroutine and drops its task, so nothing waits for the reset; the
        // log line at the end of OnResetButtonClick marks its completion.
        _resetButton.OnClick.Add(this, [this] { OnResetButtonClick(); });
    }

    Task<> OnResetButtonClick() {
        // Progress lives in two places: the tutorial flag goes through the data service and needs
        // a push, while the rest sits in UserData and is erased after that push.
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

/// Shows, for QA, the pieces that the drink bar holds but its own run never calls: the shuffle of a station's
/// buttons and the run-complete popup.
class CookingPiecesScript final : public Component {
public:
    CookingPiecesScript(CuttingBoardScript& board, PopupRunCompleteScript& popup, Button& shuffleButton,
                        Button& runCompleteButton, Label& status, IngredientPtr fruit)
        : _board(board), _popup(popup), _shuffleButton(shuffleButton), _runCompleteButton(runCompleteButton),
          _status(status), _fruit(std::move(fruit)) {}

private:
    void Start() override {
        // The board gets its fruit before the buttons are wired, so no click can reach a board
        // that has not been given one.
        _board.AcceptIngredient(_fruit);
        _shuffleButton.OnClick.Add(this, [this] { Shuffle(); });
        _runCompleteButton.OnClick.Add(this, [this] { ShowRunComplete(); });
        // Subscribed once here rather than in ShowRunComplete, where each click would add another
        // handler.
        _popup.OnHideComplete.Add(this, [this] { _status.SetText("The popup has closed"); });
    }

    Task<> Shuffle() {
        // Looked up on each click and used without a null check, so the board must have this
        // container somewhere among its children.
        auto* row = _board.Object().GetComponentInChildren<ReorderableButtonContainerScript>();
        row->IsAnimationEnabled = true;
        // The button stays disabled until the reordering has finished, so a second tap cannot
        // start another one on the same row while the first is still moving it.
        _shuffleButton.SetInteractable(false);
        co_await row->ReorderButtons([this] { _status.SetText("The buttons have new places"); });
        _shuffleButton.SetInteractable(true);
    }

    void ShowRunComplete() {
        // Clears the text of an earlier run, so that what appears next comes from this popup. Its
        // own callback writes "Closed" and OnHideComplete writes a different sentence, which lets
        // a tester tell the two apart.
        _status.SetText("");
        _popup.Show({Decimal::Scaled(12345, 1), Decimal(12345), [this] { _status.SetText("Closed"); }});
    }

    CuttingBoardScript& _board;
    PopupRunCompleteScript& _popup;
    Button& _shuffleButton;
    Button& _runCompleteButton;
    Label& _status;
    IngredientPtr _fruit;
};

void BuildPiecesScene(Scene& scene) {
    const CookingContent content = CookingContent::Load();
    auto& camera = scene.CreateScript<Camera>("Camera");
    camera.ClearColor = Color::FromRgb(0x3EC1F3);
    camera.Object().SetPosition({0, 0, -10});
    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& area = Ui::AddSafeArea(canvas);
    auto& board = AddCuttingBoard(area, Place::Bottom({0, 60}, {1000, 760}));
    auto& shuffle = Ui::AddTextButton(area, "Shuffle", Place::TopLeft({80, 80}, Ui::WideButton), "Shuffle",
                                      Palette::Violet, "retry");
    auto& runComplete = Ui::AddTextButton(area, "RunComplete", Place::TopRight({80, 80}, Ui::WideButton), "Run's end",
                                          Palette::Leaf, "play");
    auto& status = Ui::AddLabel(area, "Status", Place::Top({0, 300}, {1600, 120}), "", Ui::BodyText, Palette::Paper);
    auto& popupCanvas = Ui::AddCanvas(scene.Root(), "Popups", 10);
    auto& popup = AddPopupRunComplete(UiRect::Of(popupCanvas.Object()));
    // The content is a local that ends with this function, but the component takes the ingredient
    // pointer by value and keeps its own copy. The content must hold at least one ingredient for
    // front() to be valid.
    canvas.Object().AddComponent<CookingPiecesScript>(board, popup, shuffle, runComplete, status,
                                                      content.Ingredients.front());
}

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
    // The builder returns before the user is known, and this handler enables the buttons later. If
    // no user is ever retrieved, both stay disabled. The captured references point to children of
    // the panel that is named as the subscriber.
    scene.CreateScript<DevelopmentSignInScript>("SignIn").OnUserRetrieved.Add(panel, [&launch, &reset] {
        launch.SetInteractable(true);
        reset.SetInteractable(true);
    });
}

} // namespace

void RegisterCookingDevelopmentScenes(SceneLoader& scenes) {
    // Only the names and builder functions are handed over here; no object of either scene is
    // created until a builder is called.
    scenes.Register(LaunchSceneName, BuildLaunchScene);
    scenes.Register(PiecesSceneName, BuildPiecesScene);
}

} // namespace Brindle::Cooking
