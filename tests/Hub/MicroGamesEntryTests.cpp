/*
 * Walks from the hub map into the micro games menu, on into a game and back, and checks whether
 * the remote switch shows the entry. Scene changes take time, so after a tap or a pop the tests
 * wait until the expected scene is active, and then run a few frames before looking at its
 * content. One fixture starts on a map whose entry can already be tapped; the other loads the map
 * inside its helper, because the switch has to be set first.
 */
#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Hub/Development/HubMapScenes.h"
#include "Hub/Map/MiniGameButtons.h"
#include "LaunchTest.h"
#include "MiniGameFramework/Session/GameplayControllerType.h"

namespace Brindle::Hub {
namespace {

/// The map of the development scene, on the app's own services, navigation and content.
class MicroGamesEntryTest : public LaunchTest {
protected:
    static constexpr char MapScene[] = "hub_map";
    static constexpr char MenuScene[] = "micro_games_scene";
    static constexpr char GardenScene[] = "garden_pick_an_object_mini_game_scene";

    // The scenes have to be registered before one can be loaded by name. Waiting for the entry
    // here lets each test begin with a tap.
    MicroGamesEntryTest() {
        RegisterHubMapScenes(Scenes());
        Get<IScenesNavigation>().LoadInitialScene(MapScene);
        EXPECT_TRUE(AdvanceUntil([] { return IsTappable("MicroGames"); }, 10));
    }

    static bool IsTappable(std::string_view game) {
        // This is polled while scenes change, when the item may not exist yet. A missing or hidden
        // item counts as not tappable, and the order of the checks keeps a null item from being
        // used.
        const SceneObject* item = Scenes().Active()->Root().Find(std::string(game) + "Game");
        return item && item->IsActiveInHierarchy() &&
               item->GetComponent<OnButtonClickControllerBaseScript>()->IsInteractable();
    }
    static bool IsActive(std::string_view scene) { return Scenes().Active()->Name() == scene; }
};

TEST_F(MicroGamesEntryTest, TheTentLeadsToTheMenuWithItsTwoGamesAndHomeLeadsBack) {
    Tap("MicroGamesGame/Button");
    ASSERT_TRUE(AdvanceUntil([] { return IsActive(MenuScene); }, 10));
    Step(3);
    EXPECT_TRUE(IsShown("Garden"));
    EXPECT_TRUE(IsShown("Music"));

    Tap("Home");
    ASSERT_TRUE(AdvanceUntil([] { return IsActive(MapScene); }, 10));
    EXPECT_TRUE(AdvanceUntil([] { return IsTappable("Cooking") && IsTappable("MicroGames"); }, 10));
}

TEST_F(MicroGamesEntryTest, AGameTileOpensItsRegisteredSceneAndLeavingItReturnsToTheMenu) {
    // An empty scene is enough, since only the way into it and out of it is tested. It must be
    // registered before the tile is tapped.
    Scenes().Register(GardenScene, [](Scene&) {});
    Tap("MicroGamesGame/Button");
    ASSERT_TRUE(AdvanceUntil([] { return IsActive(MenuScene); }, 10));
    Step(3);
    Tap("Garden");
    // The second tile is tapped while the first game is on its way; the garden scene must still be
    // the one that opens.
    Tap("Music");
    ASSERT_TRUE(AdvanceUntil([] { return IsActive(GardenScene); }, 10));
    // It came through the launcher, which gives a game what it needs of the hub.
    EXPECT_TRUE(Scenes().Active()->Services().TryResolve<GameplayControllerType>(GameplayControllerType::BindingId));

    Get<IScenesNavigation>().PopAsync();
    ASSERT_TRUE(AdvanceUntil([] { return IsActive(MenuScene); }, 10));
    Step(3);
    EXPECT_TRUE(IsShown("Garden"));
}

TEST_F(MicroGamesEntryTest, NeitherHomeNorTheBackKeyLeavesTheMenuOnceAGameIsOnItsWay) {
    Scenes().Register(GardenScene, [](Scene&) {});
    Tap("MicroGamesGame/Button");
    ASSERT_TRUE(AdvanceUntil([] { return IsActive(MenuScene); }, 10));
    Step(3);
    Tap("Garden");
    PressKey(Key::Escape);
    Tap("Home");
    ASSERT_TRUE(AdvanceUntil([] { return IsActive(GardenScene); }, 10));
    // Gives a late reaction to the key or to the home button time to show before the scene is
    // checked again.
    Step(3);
    EXPECT_TRUE(IsActive(GardenScene));

    // The menu is still under the game, so leaving the game goes back to it.
    Get<IScenesNavigation>().PopAsync();
    ASSERT_TRUE(AdvanceUntil([] { return IsActive(MenuScene); }, 10));
    // The second pop reaches the map, so the stack held map, menu and game, with nothing lost or
    // added by the ignored taps.
    Get<IScenesNavigation>().PopAsync();
    EXPECT_TRUE(AdvanceUntil([] { return IsActive(MapScene); }, 10));
}

/// The map of the development scene, with the remote switch of the micro games as a test sets it.
class MicroGamesAvailabilityTest : public LaunchTest {
protected:
    bool IsEntryShownWhen(bool areEnabled) {
        // Set before the map is loaded, so the entry finds the wanted value when it is created.
        Get<ABTestingController>().GetConfig<MicroGamesAvailabilityConfigSO>().Data.AreEnabled = areEnabled;
        RegisterHubMapScenes(Scenes());
        Get<IScenesNavigation>().LoadInitialScene("hub_map");
        // Waits for the cooking game rather than for the entry itself, which may rightly stay
        // hidden.
        EXPECT_TRUE(AdvanceUntil([] { return Scenes().Active()->Root().Find("CookingGame"); }, 10));
        Step(3);
        return Scenes().Active()->Root().Find("MicroGamesGame")->IsActiveInHierarchy();
    }
};

TEST_F(MicroGamesAvailabilityTest, TheEntryIsOnTheMapWhileTheRemoteSwitchAllowsIt) {
    EXPECT_TRUE(IsEntryShownWhen(true));
}

TEST_F(MicroGamesAvailabilityTest, TheEntryIsHiddenWhileTheRemoteSwitchForbidsIt) {
    EXPECT_FALSE(IsEntryShownWhen(false));
}

} // namespace
} // namespace Brindle::Hub
