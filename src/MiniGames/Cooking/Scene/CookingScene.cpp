/*
 * Builds the drink bar's whole scene in one pass and registers it under its name. The content is
 * loaded once and shared; then come the camera, the bar canvas with its stations, customers and
 * HUD, the hint and tutorial canvases and the menu. The controller is made last, since it takes
 * references to what was built before. Within a canvas, siblings made later are drawn in front, so
 * the order of the calls is part of the layout.
 */
#include "MiniGames/Cooking/Scene/CookingScene.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/MiniGameId.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Learning/LearningInstaller.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGames/Cooking/Customers/CustomerSpawnerScript.h"
#include "MiniGames/Cooking/Hints/PopupHint.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"
#include "MiniGames/Cooking/Scene/CookingGameSetupSceneScript.h"
#include "MiniGames/Cooking/Scene/CookingMenuItemDataProvider.h"
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"
#include "MiniGames/Cooking/Stations/IngredientInventoryScript.h"
#include "MiniGames/Cooking/Tutorial/TutorialBlocker.h"
#include "MiniGames/Cooking/Ui/HudScript.h"

namespace Brindle::Cooking {

namespace {

// Canvases of the scene, from the back.
constexpr int BarOrder = 0;
constexpr int HintOrder = 10;
constexpr int TutorialOrder = 20;

/// The counter's top edge, above the screen's bottom.
constexpr float CounterTop = 800;

/// The app's bar has one place at the counter: the customers' voices share one source.
constexpr Vec2 CounterPlace{-560, 80};
// Seen from the middle of the 3700 wide customer box, whose edges lie 1850 either way, both points
// are 200 beyond an edge. They share the counter place's y of 80, so entry, stop and exit are
// level.
constexpr Vec2 SpawnPoint{-2050, 80};
constexpr Vec2 LeavePoint{2050, 80};

struct Bar {
    UiRect& Customers;
    UiRect& Stations;
    UiRect& CoinLayer;
};

// Bottom offsets count up from the screen's lower edge. The counter starts at 800 - 1040 = -240
// and is 1040 high, so its top lands at 800; the customer box starts at 670, which puts its lowest
// 130 units behind the counter.
Bar AddBar(Canvas& canvas) {
    Ui::AddImage(canvas, "View", Place::Top({0, 0}, {3700, 1120}), "cooking/bar/view");
    Ui::AddImage(canvas, "Awning", Place::Top({0, -20}, {3700, 190}), "cooking/bar/awning");
    // Customers stand behind the counter, which hides their feet.
    auto& customers = Ui::AddBox(canvas, "Customers", Place::Bottom({0, CounterTop - 130}, {3700, 520}));
    Ui::AddImage(canvas, "Counter", Place::Bottom({0, CounterTop - 1040}, {3700, 1040}), "cooking/bar/counter");
    auto& safeArea = Ui::AddSafeArea(canvas);
    auto& stations = Ui::AddBox(safeArea, "Stations");
    // Same place and size as the customer box, so a point means the same in both, but in front of
    // the counter and the stations.
    auto& coinLayer = Ui::AddBox(canvas, "Coins", Place::Bottom({0, CounterTop - 130}, {3700, 520}));
    return {customers, stations, coinLayer};
}

} // namespace

void BuildCookingGameScene(Scene& scene) {
    BuildCookingGameScene(scene, {CounterPlace});
}

void BuildCookingGameScene(Scene& scene, const std::vector<Vec2>& counterPlaces) {
    InstallMiniGame(scene, MiniGameIdCatalogueSO().Cooking);
    auto& voiceOvers = InstallVoiceOverSystem(scene, {"", CookingGameSetupSceneScript::NarratorVoiceName, "Customer1",
                                                      "Customer2", "Customer3", "Customer4"});
    // One set of content objects for every part: orders compare fruits and options by identity.
    const auto content = std::make_shared<CookingContent>(CookingContent::Load());

    auto& camera = scene.CreateScript<Camera>("Camera");
    camera.ClearColor = Color::FromRgb(0x3EC1F3);
    camera.Object().SetPosition({0, 0, -10});

    auto& canvas = Ui::AddCanvas(scene.Root(), "Bar", BarOrder);
    const Bar bar = AddBar(canvas);
    auto& shelves = AddIngredientInventory(bar.Stations, Place::BottomLeft({40, 30}, {640, 830}));
    auto& board = AddCuttingBoard(bar.Stations, Place::Bottom({-60, 40}, {1000, 760}));
    // The blender takes its ice and water from this content and later recognises ice by pointer.
    auto& blender = AddBlendingStation(bar.Stations, Place::BottomRight({40, 30}, {820, 1000}), *content);
    auto& spawner = bar.Customers.Object().AddComponent<CustomerSpawnerScript>(
        bar.Customers, content->Customers, std::vector<Vec2>{SpawnPoint}, std::vector<Vec2>{LeavePoint}, counterPlaces,
        content->SpawnDelay);
    auto& hud = AddHud(UiRect::Of(Ui::AddSafeArea(canvas).Object()), bar.CoinLayer);

    auto& hintCanvas = Ui::AddCanvas(scene.Root(), "Hint", HintOrder);
    auto& hint = AddPopupHint(UiRect::Of(Ui::AddSafeArea(hintCanvas).Object()), content);
    auto& tutorialCanvas = Ui::AddCanvas(scene.Root(), "Tutorial", TutorialOrder);
    auto& blocker = AddTutorialBlocker(UiRect::Of(tutorialCanvas.Object()));
    // Made after the blocker and before the end screen, so the hand lies over the first and under
    // the second.
    auto& hand = AddTutorialHand(UiRect::Of(tutorialCanvas.Object()));
    auto& endScreen = Ui::AddBox(tutorialCanvas, "EndScreenContent");

    // Later visits open with the fruit menu, to which both exits return.
    auto& menu = AddMiniGameMenu(scene.Root());
    // The back button holds the top left corner while the menu shows.
    menu.PauseButton = PauseButtonPosition::Right;
    InstallMiniGameMenu(scene, menu, scene.CreateScript<CookingMenuItemDataProvider>("MenuItems"));

    scene.CreateScript<CookingGameSetupSceneScript>(
        "Game", content,
        CookingSceneParts{spawner, shelves, board, blender, hud, hint, blocker, hand, voiceOvers, endScreen.Object()});
}

void RegisterCookingScenes(SceneLoader& scenes) {
    // The lambda settles on the overload with the single counter place; the scene is built when
    // the lambda is called, not on registration.
    scenes.Register(CookingGameSceneName, [](Scene& scene) { BuildCookingGameScene(scene); });
}

} // namespace Brindle::Cooking
