/*
 * Shows the hub map in a loaded scene and checks when its games can be tapped, what a tap does and
 * which messages the map sends. A test first sets the user's hub data and the downloaded content,
 * then calls ShowMap, then advances time, because the games become tappable only after the ship is
 * parked and a wait has passed. Outcomes are read from the buttons' state and reason, the recorded
 * bus messages, the pushed scenes, the analytics events and the log. Listeners are added before
 * the step whose messages they should catch.
 */
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Image.h"
#include "Hub/HubWorld.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Map/MapEvents.h"
#include "Hub/Map/MapObjects.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/Ship/SpaceshipEvents.h"
#include "HubFixture.h"

namespace Brindle::Hub {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MapTest : public WorldTesting::WorldTest {
protected:
    // Loads a new hub scene on each call and starts its map directly, so user data and downloads
    // have to be set before it. The returned script belongs to the scene loaded by this call;
    // tests that call it in a loop look their objects up again each time.
    LocationMapGeneratorScript& ShowMap() {
        Scene& hub = LoadScene([](Scene& scene) { AddHubWorld(scene); });
        auto& map = hub.Services().Resolve<LocationMapGeneratorScript>();
        map.ShowMapWrapperAndGenerateMapObjects();
        return map;
    }
    // Takes the short name and appends "Game", so "Maze" finds the object "MazeGame". The lookup
    // goes through the active scene on each call, so it still finds the right button after ShowMap
    // has loaded another scene.
    static OnButtonClickControllerBaseScript& ButtonOf(std::string_view game) {
        SceneObject* item = Scenes().Active()->Root().Find(std::string(game) + "Game");
        EXPECT_NE(item, nullptr) << game;
        return *item->GetComponent<OnButtonClickControllerBaseScript>();
    }
    // Counts over everything recorded so far in the test, not since the last step: two shows of
    // the map add up to two launches.
    long CountOf(std::string_view busEvent) const { return std::ranges::count(BusEvents, busEvent); }
};

TEST_F(MapTest, DecorationsComeInDocumentOrderWithMissingMembersReadAsNothing) {
    // Neither the groups nor the names are in alphabetical order here, so a parser that sorted its
    // keys would put "Apple" first and fail the order check below.
    const auto entries = WrapperJsonParser::ParseWrapperJson(R"({
        "Zebra": [{"Name": "c", "Address": "pebble", "Scale": 2}, {"Name": "a", "PositionX": -5}, {"Name": "b"}],
        "Apple": [{"Name": "e"}, {"Name": "d", "Width": 40, "Height": 30}]
    })");
    std::vector<std::string> names;
    for (const MapObjectDataClass& entry : entries) {
        names.push_back(entry.Name);
    }
    EXPECT_THAT(names, ElementsAre("c", "a", "b", "e", "d"));
    EXPECT_EQ(entries[0].Address, "pebble");
    EXPECT_EQ(entries[0].Scale, 2);
    EXPECT_EQ(entries[1].Scale, 0) << "an entry without a scale is invisible";
    EXPECT_EQ(entries[1].PositionX, -5);
    EXPECT_EQ(entries[2].Address, "");
    // Index 4 is "d": the groups are joined into one list, three entries from "Zebra" and then two
    // from "Apple".
    EXPECT_EQ(entries[4].Width, 40);
}

TEST_F(MapTest, AFirstVisitIsRecordedBeforeTheShipFliesInAndOnlyItsParkingEnablesTheGames) {
    Users.HubData->FirstEntry = true;
    std::vector<bool> writtenAtFlyIn;
    // Copies the list of writes at the moment the ship flies in, so a write made later would be
    // absent from the copy. It has to listen before ShowMap, which starts the sequence.
    EventBus::Listen(MapMessages::SpaceShipFlyIn, this, [&] { writtenAtFlyIn = Users.Written; });
    ShowMap();
    Advance(6);

    // Exactly one write had been made by then, and it stored false.
    EXPECT_THAT(writtenAtFlyIn, ElementsAre(false));
    EXPECT_EQ(CountOf(MapMessages::EnableMiniGamesButtons), 1);
    // Gives the position of the first such message, or the size of the list if it never came. A
    // missing fly-in or idle message therefore fails as the left side of a comparison; a missing
    // enabling message would pass there, which is why it is counted separately above.
    const auto at = [&](std::string_view name) { return std::ranges::find(BusEvents, name) - BusEvents.begin(); };
    EXPECT_LT(at(MapMessages::SpaceShipFlyIn), at(MapMessages::ShowIdleAnimation));
    EXPECT_LT(at(MapMessages::ShowIdleAnimation), at(MapMessages::EnableMiniGamesButtons));
    EXPECT_TRUE(ButtonOf("Maze").IsInteractable());
}

TEST_F(MapTest, AFailedRecordOfTheFirstVisitStillBringsTheShipAndTheGames) {
    Users.HubData->FirstEntry = true;
    // The write fails, yet the sequence has to run to its end: the child still gets the ship and
    // the games, and the failure is left only in the log.
    Users.WritesFail = true;
    ShowMap();
    Advance(6);
    EXPECT_EQ(CountOf(MapMessages::SpaceShipFlyIn), 1);
    EXPECT_EQ(CountOf(MapMessages::WrapperLaunched), 1);
    EXPECT_TRUE(ButtonOf("Maze").IsInteractable());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "first visit"));
}

TEST_F(MapTest, ALaterVisitParksTheShipAtOnceAndEnablesTheGamesTwoSecondsLaterWithOneSetOfObjects) {
    Users.HubData->FirstEntry = false;
    auto& map = ShowMap();
    EXPECT_EQ(CountOf(MapMessages::ShowIdleAnimation), 1);
    // Shows the map again while the wait begun by the first show is still running. The second show
    // must not create the objects a second time, which the list of names below checks.
    map.ShowMapWrapperAndGenerateMapObjects();
    // 1.9 and then 0.2 seconds stop on either side of the two-second wait: still inactive at 1.9,
    // active at 2.1.
    Advance(1.9);
    EXPECT_FALSE(ButtonOf("Cooking").IsInteractable());
    Advance(0.2);
    EXPECT_TRUE(ButtonOf("Cooking").IsInteractable());
    // Each show announces its own launch, even though the objects are made once.
    EXPECT_EQ(CountOf(MapMessages::WrapperLaunched), 2);

    SceneObject& games = *Scenes().Active()->Root().Find("MiniGamesWrapper");
    std::vector<std::string> names;
    for (const SceneObject* item : games.Children()) {
        names.push_back(item->Name());
    }
    // ElementsAre compares the whole list in order, so a duplicate from the second show or an
    // entry for the micro games would fail here.
    EXPECT_THAT(names, ElementsAre("MazeGame", "CookingGame", "RunnerGame", "ARPhotoGame", "DressUpGame"))
        << "only the big games are on the map, once";
    EXPECT_GT(Scenes().Active()->Root().Find("DecorationsWrapper")->ChildCount(), 0u);
    EXPECT_NE(Scenes().Active()->Root().Find("Ship ParkingImage")->Find("ParkingEffect"), nullptr);
}

TEST_F(MapTest, TheTutorialHoldsTheDressUpGameBackUntilTheFirstLaunch) {
    struct Case {
        int Step;
        bool IsDressUpActive;
        const char* Reason;
    };
    // Steps 0 and 1 give the same reason but differ in whether the button works, so the reason
    // alone does not tell that a game is held back. From step 2 on the tutorial is no longer given
    // as the reason.
    for (const Case& each : {Case{0, false, "tutorial"}, {1, true, "tutorial"}, {2, true, "unhandled"}}) {
        Users.HubData->TutorialStep = each.Step;
        ShowMap();
        Advance(2.1);
        EXPECT_EQ(ButtonOf("DressUp").IsInteractable(), each.IsDressUpActive) << each.Step;
        EXPECT_EQ(ButtonOf("DressUp").Reason(), each.Reason) << each.Step;
        for (const char* game : {"Maze", "Cooking", "Runner", "ARPhoto"}) {
            // The other games stay tappable at each step; only the dress-up game depends on the
            // tutorial.
            EXPECT_TRUE(ButtonOf(game).IsInteractable()) << game << " at step " << each.Step;
        }
    }
}

TEST_F(MapTest, TheTutorialsHandPointsAtTheDressUpGameOnceTheFirstGameWasLaunched) {
    for (const auto& [step, isShown] : {std::pair{0, false}, {1, true}}) {
        Users.HubData->TutorialFinished = false;
        Users.HubData->TutorialStep = step;
        ShowMap();
        Advance(3);
        // The hand exists under the dress-up game at both steps and is merely inactive at step 0,
        // whereas the maze game has no such object at all.
        EXPECT_EQ(Scenes().Active()->Root().Find("DressUpGame")->Find("Hand")->IsActiveInHierarchy(), isShown) << step;
        EXPECT_EQ(Scenes().Active()->Root().Find("MazeGame")->Find("Hand"), nullptr);
    }
}

TEST_F(MapTest, AGameWaitsForItsContentInWhateverOrderItsLabelsAreAnnounced) {
    const ContentLabels maze{"maze_gamescene", "voiceoverscache", "voiceovers_default", "speechrecognition"};
    // Removes one of the four labels, which is enough to keep the whole game waiting.
    Downloader.Downloaded.erase("maze_gamescene");
    ShowMap();
    Advance(2.1);
    EXPECT_FALSE(ButtonOf("Maze").IsInteractable());
    EXPECT_EQ(ButtonOf("Maze").Reason(), "content_download");

    Downloader.Deliver({"runner_gamescene"});
    EXPECT_FALSE(ButtonOf("Maze").IsInteractable()) << "another game's content";
    // Announces the labels in reverse, so a button that compared them as a sequence with its own
    // list would stay inactive.
    Downloader.Deliver({maze.rbegin(), maze.rend()});
    EXPECT_TRUE(ButtonOf("Maze").IsInteractable());
}

TEST_F(MapTest, ContentThatArrivesAfterALaunchBeganLeavesItsButtonAlone) {
    Downloader.Downloaded.erase("maze_gamescene");
    ShowMap();
    Advance(2.1);
    Tap("CookingGame/Button");
    EXPECT_EQ(ButtonOf("Cooking").Reason(), "mini-game launch");
    // The same delivery would enable the maze game on an idle map. Here the tap on the cooking
    // game has already turned the map off, and late content must not undo that.
    Downloader.Deliver({"maze_gamescene", "voiceoverscache", "voiceovers_default", "speechrecognition"});
    EXPECT_FALSE(ButtonOf("Maze").IsInteractable());
}

TEST_F(MapTest, ADoubleTapLaunchesOnceAndNothingReenablesTheMapWhileTheShipIsAway) {
    auto& map = ShowMap();
    Advance(2.1);
    std::vector<std::string> chosen;
    map.OnMiniGameChosen.Add(
        this, [&](OnButtonClickControllerBaseScript& button) { chosen.push_back(button.MiniGameIdentifier().Value); });
    // The first tap decides. The second tap on the same game and the tap on another game both
    // arrive after the launch began and choose nothing.
    Tap("MazeGame/Button");
    Tap("MazeGame/Button");
    Tap("RunnerGame/Button");
    EXPECT_THAT(chosen, ElementsAre("maze"));

    // A declined permission shows the map again, and the games come back to life.
    ButtonOf("Maze").OnPermissionDenied();
    // Showing the map again starts the two-second wait anew, so the buttons need this time before
    // they can be tapped.
    Advance(2.1);
    EXPECT_TRUE(ButtonOf("Runner").IsInteractable());

    // Once the ship is off, neither a show of the map nor the message enables anything until it is parked again.
    Tap("RunnerGame/Button");
    // The flight is announced directly here; from this point the map has to treat the ship as away
    // until it is parked again.
    Global<SpaceshipEvents>().OnShowFlyAnimationTowardsMiniGame.Invoke(*Scenes().Active()->Root().Find("RunnerGame"),
                                                                       MiniGameIdSO{"runner"});
    map.ShowMapWrapperAndGenerateMapObjects();
    Advance(2.1);
    // Even the message that normally enables the games is ignored during the flight, whoever sends
    // it.
    EventBus::Emit(MapMessages::EnableMiniGamesButtons);
    EXPECT_FALSE(ButtonOf("Maze").IsInteractable());
    Tap("MazeGame/InactiveButton");
    EXPECT_THAT(chosen, ElementsAre("maze", "runner"));
}

TEST_F(MapTest, ATapOnAnInactiveGameIsReportedWithTheReason) {
    Users.HubData->TutorialStep = 0;
    ShowMap();
    Advance(2.1);
    // The listener is added only after the map is up, so events sent while showing it do not enter
    // the list.
    std::vector<std::string> reported;
    Analytics::OnAnyEvent().Add(this, [&](const std::string& name, AnalyticsType, const EventParameters& parameters) {
        reported.push_back(name + DumpJson(ParametersAsJson(parameters)));
    });
    Tap("DressUpGame/InactiveButton");
    // One tap sends two events in this order: the general tap first, then the one that carries the
    // reason.
    EXPECT_THAT(reported,
                ElementsAre(R"(wrapper_minigame_tap{"game_name":"dressup"})",
                            R"(wrapper_disabled_minigame_tapped{"game_name":"dressup","disabled_reason":"tutorial"})"));
}

TEST_F(MapTest, TheMicroGamesEntryOpensItsMenuOnceAndNeverDuringAFlight) {
    ShowMap();
    SceneObject& entry = *Scenes().Active()->Root().Find("MicroGamesGame");
    EXPECT_FALSE(entry.IsActive()) << "hidden until the remote switch allows it";
    // Switched on by hand because this test is about tapping the entry, not about the remote
    // switch.
    entry.SetActive(true);
    Advance(2.1);
    ASSERT_TRUE(ButtonOf("MicroGames").IsInteractable());

    Global<SpaceshipEvents>().OnShowFlyAnimationTowardsMiniGame.Invoke(*Scenes().Active()->Root().Find("MazeGame"),
                                                                       MiniGameIdSO{"maze"});
    Tap("MicroGamesGame/Button");
    EXPECT_THAT(Navigation.Pushed, IsEmpty());

    // The idle message means the ship is parked again, which lifts the block set by the flight.
    EventBus::Emit(MapMessages::ShowIdleAnimation);
    Tap("MicroGamesGame/Button");
    EXPECT_EQ(ButtonOf("MicroGames").Reason(), "mini-game launch") << "the entry goes inactive with the games";
    EXPECT_FALSE(ButtonOf("Maze").IsInteractable());
    EventBus::Emit(MapMessages::EnableMiniGamesButtons);
    Tap("MicroGamesGame/Button");
    // The two taps since the ship was parked pushed one scene between them.
    EXPECT_THAT(Navigation.Pushed, ElementsAre("micro_games_scene from microgames"));
}

TEST_F(MapTest, ATapOnADecorationIsReportedByItsName) {
    ShowMap();
    std::vector<std::string> tapped;
    Global<WrapperCityEvents>().TapOnNonInteractiveObjectEvent.Add(
        this, [&](const std::string& name) { tapped.push_back(name); });
    Tap("West PebbleImage");
    EXPECT_THAT(tapped, ElementsAre("West PebbleImage"));
}

TEST_F(MapTest, BeamsPulseInStepFromTheNextWholeCycleOfTheApp) {
    // Game time is a sum of frame steps and may end a hair below 4.0; the tolerance accepts that
    // instead of running one frame more.
    AdvanceUntil([] { return Time::GameTime() >= 4.0 - 1e-9; });
    ShowMap();
    const Image& beam = *Scenes().Active()->Root().Find("MazeGame")->Find("Cylinder")->GetComponent<Image>();
    AdvanceUntil([] { return Time::GameTime() >= 5.55; });
    // The map was shown at about 4.0, yet the beam is still transparent at 5.55 and visible by
    // 5.75. The pulse follows the app's clock rather than starting when the map appears.
    EXPECT_EQ(beam.Tint().A, 0);
    AdvanceUntil([] { return Time::GameTime() >= 5.75; });
    EXPECT_GT(beam.Tint().A, 0);
}

} // namespace
} // namespace Brindle::Hub
