/*
 * Follows the hub's ship through its arrival, its flights to the games and its return to the pad.
 * LoadMap has to come first, since it generates the map whose buttons Item looks up. Flights are
 * then started through the shared spaceship events, and their effects are read from the ship's
 * transform, the bus messages and the analytics.
 */
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Hub/HubWorld.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Map/MapEvents.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/Ship/SpaceShipAnimationControllerScript.h"
#include "Hub/Ship/SpaceshipEvents.h"
#include "HubFixture.h"

namespace Brindle::Hub {
namespace {

using ::testing::ElementsAre;

class ShipTest : public WorldTesting::WorldTest {
protected:
    SpaceShipAnimationControllerScript& LoadMap() {
        Scene& hub = LoadScene([](Scene& scene) { AddHubWorld(scene); });
        hub.Services().Resolve<LocationMapGeneratorScript>().ShowMapWrapperAndGenerateMapObjects();
        return hub.Services().Resolve<SpaceShipAnimationControllerScript>();
    }
    // Finds a game's button by its object name, so "Runner" looks for "RunnerGame". The result is
    // dereferenced, so the map must hold that game.
    static SceneObject& Item(std::string_view game) {
        return *Scenes().Active()->Root().Find(std::string(game) + "Game");
    }
};

TEST_F(ShipTest, TheFirstArrivalLandsOnceAndThenParksAndEnablesTheGames) {
    // Set before the map loads, so that the arrival is played as the first one.
    Users.HubData->FirstEntry = true;
    std::vector<std::string> seen;
    auto& ship = LoadMap();
    // These listeners are added after the load and still hear the fly-in, because it is announced
    // only as time advances.
    EventBus::Listen(MapMessages::SpaceShipFlyIn, this, [&] { seen.push_back(ship.FlyIn() ? "flying in" : "?"); });
    EventBus::Listen(MapMessages::ShowIdleAnimation, this, [&] { seen.push_back("idle"); });
    // The text records the ship's state at the moment of the message: a ship still flying in or
    // bound for a game would leave "?" here.
    EventBus::Listen(MapMessages::EnableMiniGamesButtons, this,
                     [&] { seen.push_back(!ship.FlyIn() && ship.ToMiniGame() == 0 ? "parked, enabled" : "?"); });
    Advance(1.5);
    EXPECT_TRUE(ship.SpaceShip().IsActiveInHierarchy());
    EXPECT_THAT(seen, ElementsAre("flying in")) << "still in the air";
    Advance(5);
    // The ship parks inside the idle message, before later listeners hear it.
    EXPECT_THAT(seen, ElementsAre("flying in", "parked, enabled", "idle"));
    EXPECT_TRUE(Scenes().Active()->Root().Find("ParticlesWrapper")->IsActiveInHierarchy());
}

TEST_F(ShipTest, AFlightTakesTwoAndAHalfSecondsAndEndsAtTheGame) {
    auto& ship = LoadMap();
    // Gives the ship time to settle on its pad before the flight begins.
    Advance(2.1);
    double launchedAt = 0;
    double arrivedAt = 0;
    // Whatever is not the launch sets arrivedAt, so the measurement relies on no other event being
    // logged during the flight.
    Analytics::OnAnyEvent().Add(this, [&](const std::string& name, AnalyticsType, const EventParameters&) {
        (name == "wrapper_spaceship_launch" ? launchedAt : arrivedAt) = Time::GameTime();
    });
    Global<SpaceshipEvents>().OnShowFlyAnimationTowardsMiniGame.Invoke(Item("Runner"), MiniGameIdSO{"runner"});
    ASSERT_TRUE(AdvanceUntil([&] { return arrivedAt > 0; }, 5));
    EXPECT_NEAR(arrivedAt - launchedAt, 2.5, 0.05);
    EXPECT_NEAR(ship.SpaceShip().LocalPosition().x, Item("Runner").LocalPosition().x, 0.5f);
    EXPECT_NEAR(ship.SpaceShip().LocalPosition().y, Item("Runner").LocalPosition().y, 0.5f);
    // The ship shrinks to 0.8 of its size on the way to a game and is back at 1 on its pad.
    EXPECT_NEAR(ship.SpaceShip().LocalScale().x, 0.8f, 1e-4f);
    EXPECT_EQ(ship.MiniGameId().Value, "runner");
}

TEST_F(ShipTest, AFlightTurnedBackPutsTheShipWhereItBeganButAnArrivalCannotBeUndone) {
    auto& ship = LoadMap();
    Advance(2.1);
    SceneObject& body = ship.SpaceShip();
    const Vec3 start = body.LocalPosition();
    const float startAngle = body.LocalAngle();
    auto& events = Global<SpaceshipEvents>();
    events.OnShowFlyAnimationTowardsMiniGame.Invoke(Item("Maze"), MiniGameIdSO{"maze"});
    // With a flight of 2.5 seconds, 1.4 is well under way but before the arrival, so the flight
    // can still be turned back.
    Advance(1.4);
    ASSERT_GT(glm::distance(body.LocalPosition(), start), 50.0f);
    events.OnShowFlyAnimationBackwards.Invoke();
    Step();
    // A single step is enough: turning back restores position, angle and scale at once instead of
    // flying the way back.
    EXPECT_NEAR(glm::distance(body.LocalPosition(), start), 0, 0.5f);
    EXPECT_NEAR(body.LocalAngle(), startAngle, 0.01f);
    EXPECT_NEAR(body.LocalScale().x, 1, 1e-4f);

    events.OnShowFlyAnimationTowardsMiniGame.Invoke(Item("Maze"), MiniGameIdSO{"maze"});
    // 3 seconds outlast the flight of 2.5, so this time the ship has arrived.
    Advance(3);
    const Vec3 arrived = body.LocalPosition();
    events.OnShowFlyAnimationBackwards.Invoke();
    Step();
    // Compared exactly, because after an arrival the call must not move the ship at all.
    EXPECT_EQ(body.LocalPosition(), arrived);
}

TEST_F(ShipTest, ALaunchCalledOffBringsTheShipBackToItsPadAndWakesTheGames) {
    auto& ship = LoadMap();
    Advance(2.1);
    // The buttons are put to sleep by hand, so that their waking by the idle message can be seen.
    EventBus::Emit(MapMessages::DisableMiniGamesButtons);
    Global<SpaceshipEvents>().OnShowFlyAnimationTowardsMiniGame.Invoke(Item("Runner"), MiniGameIdSO{"runner"});
    Advance(3);
    ASSERT_TRUE(ship.IsOnMission());
    // Maze is not the game being launched, which shows that the other buttons are woken as well.
    const auto& maze = *Item("Maze").GetComponent<OnButtonClickControllerBaseScript>();
    ASSERT_FALSE(maze.IsInteractable());
    EventBus::Emit(MapMessages::ShowIdleAnimation);
    EXPECT_FALSE(ship.IsOnMission());
    EXPECT_TRUE(maze.IsInteractable());
    // Right after the message the ship is still far from the pad, although its mission has already
    // ended. It covers the way back during the 1.5 seconds below.
    EXPECT_GT(glm::distance(Vec2(ship.SpaceShip().LocalPosition()), ship.ParkedPosition), 100.0f) << "no jump";
    Advance(1.5);
    EXPECT_NEAR(glm::distance(Vec2(ship.SpaceShip().LocalPosition()), ship.ParkedPosition), 0, 15.0f);
    EXPECT_NEAR(ship.SpaceShip().LocalScale().x, 1, 1e-3f);
}

TEST_F(ShipTest, TheParkedShipAnswersATapButAFlyingOneDoesNot) {
    LoadMap();
    Advance(2.1);
    Tap("SpaceShip/Hull");
    EXPECT_EQ(std::ranges::count(BusEvents, "wrapper_spaceship_tapped"), 1);
    Global<SpaceshipEvents>().OnShowFlyAnimationTowardsMiniGame.Invoke(Item("Cooking"), MiniGameIdSO{"cooking"});
    // Half a second into the flight the ship is in the air, and the count below must stay at 1.
    Advance(0.5);
    Tap("SpaceShip/Hull");
    EXPECT_EQ(std::ranges::count(BusEvents, "wrapper_spaceship_tapped"), 1);
}

} // namespace
} // namespace Brindle::Hub
