#include "Data/Users/UserAppDataServices.h"
#include "Engine/Core/Global.h"
#include "Engine/Ui/UiKit.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/Cutscenes/FirstEntryController.h"
#include "Hub/Launch/MiniGameLaunchCommands.h"
#include "Hub/Ship/ShipBuilder.h"
#include "Hub/Ship/SpaceShipAnimationControllerScript.h"
#include "Hub/Ship/SpaceshipEvents.h"
#include "LaunchTest.h"
#include "Platform/Storage/Preferences.h"

namespace Brindle::Hub {
namespace {

/// The ship in the hub of the app's launch road, with the photo game's sample standing in for the game.
class ShipLaunchTest : public LaunchTest {
protected:
    ShipLaunchTest() { Get<ISharedUserAppDataService>().SetGender(CharacterTypes::Female); }

    /// Sends the ship to a place on the map, as the opener does once the child may play.
    void FlyTo(const MiniGameIdSO& id, const std::string& scene) {
        SceneObject* target = nullptr;
        Scenes().Active()->Root().Instantiate([&](SceneObject& root) {
            Canvas& canvas = Ui::AddCanvas(root, "Map");
            target = &Ui::AddBox(canvas, "Target", Place::Center({600, 300}, {400, 400})).Object();
            _ship = &AddSpaceShip(canvas.Object(), {-300, -400});
        });
        Step();
        auto& chooser = Get<LaunchMiniGameCommand>();
        chooser.LaunchingMiniGameId = id;
        chooser.LaunchingMiniGameGamePlaySceneName = scene;
        Global<SpaceshipEvents>().OnShowFlyAnimationTowardsMiniGame.Invoke(*target, id);
    }
    bool IsFirstEntry(const MiniGameIdSO& id) {
        return FirstEntryController::IsFirstEntryForMiniGame(Get<Preferences>(),
                                                             FirstEntryController::FirstEntryKey(id.Value));
    }

    SpaceShipAnimationControllerScript* _ship = nullptr;
};

TEST_F(ShipLaunchTest, AtItsArrivalTheShipHandsTheGameToTheLoadWithTheCutSceneItLoadedOnTheWay) {
    ASSERT_TRUE(IsFirstEntry(Ids.ARPhoto));
    FlyTo(Ids.ARPhoto, PhotoScene);
    Advance(2.4);
    EXPECT_FALSE(Get<CutsceneControllerScript>().IsShown()) << "still flying";
    Advance(0.3);
    EXPECT_TRUE(Get<CutsceneControllerScript>().IsShown());
    EXPECT_TRUE(AdvanceUntil([] { return Scenes().Active()->Name() == PhotoScene; }, 30));
    EXPECT_FALSE(IsFirstEntry(Ids.ARPhoto)) << "the next show of its cut scene goes faster";
}

TEST_F(ShipLaunchTest, AGameWithoutACutSceneLoadsStraightAfterTheFlightAndAFailedLoadParksTheShip) {
    // The dress-up game has no cut scene, and here no scene either, so its load fails.
    FlyTo(Ids.Dressup, "dress_up_mini_game_scene");
    Advance(2.7);
    EXPECT_FALSE(Get<CutsceneControllerScript>().IsShown());
    EXPECT_THAT(Cache.Cached, ::testing::ElementsAre("dressup"));
    EXPECT_TRUE(AdvanceUntil([this] { return !_ship->IsOnMission(); }, 10));
    EXPECT_TRUE(IsFirstEntry(Ids.Dressup));
    EXPECT_EQ(Scenes().Active()->Name(), HubScene);
}

} // namespace
} // namespace Brindle::Hub
