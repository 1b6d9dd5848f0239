#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Hub/Development/HubMapScenes.h"
#include "Hub/Map/MiniGameButtons.h"
#include "LaunchTest.h"

namespace Brindle::Hub {
namespace {

/// The map of the development scene, on the app's own services, navigation and content.
class MicroGamesEntryTest : public LaunchTest {
protected:
    static constexpr char MapScene[] = "hub_map";
    static constexpr char MenuScene[] = "micro_games_scene";

    MicroGamesEntryTest() {
        RegisterHubMapScenes(Scenes());
        Get<IScenesNavigation>().LoadInitialScene(MapScene);
        EXPECT_TRUE(AdvanceUntil([] { return IsTappable("MicroGames"); }, 10));
    }

    static bool IsTappable(std::string_view game) {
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

} // namespace
} // namespace Brindle::Hub
