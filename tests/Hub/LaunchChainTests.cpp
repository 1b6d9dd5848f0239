/*
 * Plays the hub by touch, from a tap on a landmark to the game's scene and back to the map. The
 * fixture adds the world scene to those its base registers, loads it as the initial scene and
 * waits until a landmark can be tapped. The tests then set permissions or configuration, tap,
 * advance the engine and check the active scene, the logged events and the overlays. The load
 * controller, the cut scene view and the loader are resolved app-wide, while the opener is
 * resolved from the active scene, so state in the former can outlast a hub.
 */
#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/UiInspection.h"
#include "Hub/Controller/WrapperCityAnalyticsScript.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/HubWorld.h"
#include "Hub/Launch/MiniGameLoadController.h"
#include "Hub/Launch/WrapperMiniGamesOpenerScript.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Map/MiniGameButtons.h"
#include "Hub/SignIn/AccountScreens.h"
#include "LaunchTest.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "Platform/Device/Permissions.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {
namespace {

using ::testing::Contains;

/// Shows the map to the signed-in child, as the hub's controller does on a later visit.
class ShowMapScript final : public Component {
public:
    explicit ShowMapScript(DevelopmentSignInScript& signIn) : _signIn(signIn) {}

    // Show uses both pointers without a check, so this has to run before the sign-in reports a
    // user.
    void Construct(ISharedDataService& sharedDataService, LocationMapGeneratorScript& map) {
        _sharedDataService = &sharedDataService;
        _map = &map;
    }

private:
    void Awake() override { _signIn.OnUserRetrieved.Add(this, &ShowMapScript::Show); }
    void Show() {
        const UserPtr user = _sharedDataService->User();
        auto hub = user->GetUserAppData<WrapperUserAppDataEntity>();
        // The lookup comes first, so a user who already has the entity keeps it and gets no second
        // one.
        if (!hub) {
            hub = std::make_shared<WrapperUserAppDataEntity>();
            user->UserAppData.push_back(hub);
        }
        // The list holds the same shared object, so this change reaches the user's data. It comes
        // before the map is generated, which then sees a child who has been here before.
        hub->FirstEntry = false;
        _map->ShowMapWrapperAndGenerateMapObjects();
    }

    DevelopmentSignInScript& _signIn;
    ISharedDataService* _sharedDataService = nullptr;
    LocationMapGeneratorScript* _map = nullptr;
};

/// The hub's map, ship and account screens, played by touch from a tap on a landmark to the game and back.
class LaunchChainTest : public LaunchTest {
protected:
    static constexpr char WorldScene[] = "hub_world";

    // The base constructor has already signed a user in on its own small hub; this replaces that
    // scene with the full world. The wait uses EXPECT because GoogleTest's ASSERT macros return
    // from the function and cannot be used in a constructor.
    LaunchChainTest() {
        Scenes().Register(WorldScene, [](Scene& hub) {
            AddHubWorld(hub);
            hub.CreateScript<WrapperCityAnalyticsScript>("WrapperCityAnalytics");
            AddAccountScreens(hub);
            auto& signIn = hub.CreateScript<DevelopmentSignInScript>("SignIn");
            // ShowMap keeps a reference to the sign-in script, so that script is created first and
            // both live in the same scene.
            hub.CreateScript<ShowMapScript>("ShowMap", signIn);
        });
        Get<IScenesNavigation>().LoadInitialScene(WorldScene);
        EXPECT_TRUE(AdvanceUntil([] { return CanTap("Cooking"); }, 10));
    }

    // Dereferences the object and its component without a check, so call it only while the world
    // scene is active and has that landmark.
    static OnButtonClickControllerBaseScript& ButtonOf(std::string_view game) {
        return *Scenes()
                    .Active()
                    ->Root()
                    .Find(std::string(game) + "Game")
                    ->GetComponent<OnButtonClickControllerBaseScript>();
    }
    /// The landmark of a game, when it can be played.
    static bool CanTap(std::string_view game) {
        // The order matters: the scene and the landmark are checked before ButtonOf, which would
        // otherwise dereference a missing object while a game's scene is active.
        return Scenes().Active()->Name() == WorldScene && Scenes().Active()->Root().Find(std::string(game) + "Game") &&
               ButtonOf(game).IsInteractable();
    }
    void TapLandmark(std::string_view game) { Tap(std::string(game) + "Game/Button"); }
    void TapWhenShown(std::string_view name) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the name is
        // printed to show which control never appeared.
        ASSERT_TRUE(AdvanceUntil([&] { return FindTappable(name).has_value(); }, 5)) << name;
        Tap(name);
    }
    bool IsActive(const std::string& scene) { return Scenes().Active()->Name() == scene; }
    long Count(std::string_view event) const { return std::ranges::count(LoggedNames(), std::string(event)); }
};

TEST_F(LaunchChainTest, ATapOnTheLandmarkAsksForTheCameraFliesPlaysTheCutSceneAndOpensTheGame) {
    TapLandmark("ARPhoto");
    TapWhenShown("Allow");
    TapWhenShown("Grant");
    // Every timing of the first launch counts from this moment, because the flight waits for the
    // permission.
    const double granted = Time::RealTime();
    EXPECT_TRUE(Get<Permissions>().IsGranted(PermissionType::Camera));
    // The flight, then the cut scene over the map. The back key changes nothing meanwhile.
    Advance(1);
    PressKey(Key::Escape);
    ASSERT_TRUE(AdvanceUntil([&] { return Get<CutsceneControllerScript>().IsShown(); }, 4));
    // One press falls into each frame. The show starts 2.5 s after the grant and a frame takes
    // about 3.1 s with its change, so 0.5 is in the first, 4.0 in the second (3.1 to 6.1) and 8.5
    // in the third (6.2 to 9.2).
    for (double second : {0.5, 4.0, 8.5}) {
        AdvanceUntil([&] { return Time::RealTime() - granted > 2.5 + second; });
        PressKey(Key::Escape);
        EXPECT_TRUE(IsActive(WorldScene)) << second;
    }
    EXPECT_FALSE(HasLogged("DressupOnBackButtonPress"));
    const auto reported = Logged({WrapperAnalyticsEvents::PermissionRequestProcessed});
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].Parameters, (EventParameters{{"permission_type", "Camera"},
                                                       {"permission_context", "arphoto"},
                                                       {"permission_is_denied", "No"},
                                                       {"android_do_not_ask_again_checked", "No"}}));
    ASSERT_TRUE(AdvanceUntil([&] { return IsActive(PhotoScene); }, 12));
    // A flight of 2.5 s, and three frames held 3 s each on a first launch.
    EXPECT_NEAR(Time::RealTime() - granted, 2.5 + 3 * 3.1 + 0.1, 0.5);
    // The view is still fading out when the game's scene becomes active, so it gets time to go
    // before the checks.
    Advance(1.2);
    EXPECT_FALSE(Get<CutsceneControllerScript>().IsShown());
    EXPECT_FALSE(Get<AsyncOperationViewControllerScript>().IsLocked());
    using namespace WrapperAnalyticsEvents;
    EXPECT_EQ(Count(OnWrapperSpaceshipArrived), 1);
    EXPECT_EQ(Count(OnWrapperGameLaunchedPlayable), 1);
    const auto step1 = Logged({OnWrapperTutorialStep1Finished});
    ASSERT_EQ(step1.size(), 1u);
    EXPECT_EQ(step1[0].Parameters[0], (EventParameter{GameNameParam, "ARPhoto"}));

    // Leaving the game returns to a map that can be played, and the photo game's cut scene is shorter now.
    Await(Get<IScenesNavigation>().PopAsync());
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("ARPhoto"); }, 10));
    // The camera is granted by now, so no dialog comes between and the time runs from the tap
    // itself. The frames are held 1.5 s, which gives 2.5 + 4.5 + 0.3 = 7.3 s.
    const double start = Time::RealTime();
    TapLandmark("ARPhoto");
    ASSERT_TRUE(AdvanceUntil([&] { return IsActive(PhotoScene); }, 12));
    EXPECT_NEAR(Time::RealTime() - start, 2.5 + 3 * 1.5 + 0.3, 0.5);
    // The first launch finished step 1 of the tutorial; this second one finishes step 2 and with
    // it the whole tutorial.
    EXPECT_EQ(Count(OnWrapperTutorialStep2Finished), 1);
    const auto hub = Get<ISharedDataService>().User()->GetUserAppData<WrapperUserAppDataEntity>();
    EXPECT_EQ(hub->TutorialStep, 2);
    EXPECT_TRUE(hub->TutorialFinished);
}

TEST_F(LaunchChainTest, ADoubleTapLaunchesOnceAndAFailedLaunchLeavesAUsableMap) {
    // No cooking scene is built into this app, so its launch fails once its bundle is read.
    TapLandmark("Cooking");
    TapLandmark("Cooking");
    Step(10);
    // By now the launch is under way, so a tap on another landmark must be ignored just like the
    // second tap on the same one. The counts of one below cover both.
    TapLandmark("Runner");
    // Loading begins only after the flight. Waiting for it to start first keeps the next wait from
    // succeeding at once, before anything was loaded.
    ASSERT_TRUE(AdvanceUntil([&] { return Get<MiniGameLoadController>().IsLoading(); }, 4));
    ASSERT_TRUE(AdvanceUntil([&] { return !Get<MiniGameLoadController>().IsLoading(); }, 15));
    // The failure is expected, so what it left behind is taken here.
    TakeFailures();
    using namespace WrapperAnalyticsEvents;
    EXPECT_EQ(Count(OnWrapperSpaceshipLaunch), 1);
    EXPECT_EQ(Count(OnWrapperCutsceneStarted), 1);

    ASSERT_TRUE(AdvanceUntil([] { return CanTap("Cooking"); }, 5));
    Advance(1.1);
    EXPECT_FALSE(Get<CutsceneControllerScript>().IsShown());
    EXPECT_FALSE(Get<AsyncOperationViewControllerScript>().IsLocked());
    EXPECT_TRUE(IsActive(WorldScene));
    EXPECT_FALSE(Get<IScenesNavigation>().HasSceneInStack("cooking_game_scene"));

    // The map works again: the photo game opens.
    Get<Permissions>().SetState(PermissionType::Camera, PermissionState::Granted);
    TapLandmark("ARPhoto");
    ASSERT_TRUE(AdvanceUntil([&] { return IsActive(PhotoScene); }, 15));
}

TEST_F(LaunchChainTest, AHubThatEndsUnderALaunchLeavesTheNextOneFreeToLaunch) {
    Get<Permissions>().SetState(PermissionType::Camera, PermissionState::Granted);
    // The flight takes 2.5 s, so 1.0 s ends the hub in mid-flight and 5.0 s ends it 2.5 s into the
    // cut scene, while the first frame is still held.
    for (const double seconds : {1.0, 5.0}) {
        SCOPED_TRACE(seconds < 2.5 ? "during the flight" : "during the cut scene");
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("ARPhoto"); }, 10));
        TapLandmark("ARPhoto");
        Advance(seconds);
        // Loading the world again destroys the hub that started the launch. The controller and the
        // loader belong to the app and survive it, so they have to let go of the launch
        // themselves.
        Get<IScenesNavigation>().LoadInitialScene(WorldScene);
        Step(2);
        EXPECT_FALSE(Get<MiniGameLoadController>().IsLaunching());
        EXPECT_FALSE(Get<AsyncOperationViewControllerScript>().IsLocked());
    }
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("ARPhoto"); }, 10));
    TapLandmark("ARPhoto");
    ASSERT_TRUE(AdvanceUntil([&] { return IsActive(PhotoScene); }, 15));
    Await(Get<IScenesNavigation>().PopAsync());
    EXPECT_TRUE(IsActive(WorldScene));
}

TEST_F(LaunchChainTest, TheMazeAsksForASignInFirstUntilAnAccountIsLinked) {
    // With the microphone granted, the sign-in is the one thing left between the tap and the
    // launch.
    Get<Permissions>().SetState(PermissionType::Microphone, PermissionState::Granted);
    TapLandmark("Maze");
    Step(5);
    EXPECT_FALSE(Get<MiniGameLoadController>().IsLoading());
    EXPECT_FALSE(Scenes().Active()->Services().Resolve<WrapperMiniGamesOpenerScript>().IsLaunching());
    EXPECT_THAT(BusEvents, Contains("signin_page_shown"));
}

TEST_F(LaunchChainTest, TheMazeOpensWithoutASignInOnceAnAccountWasLinked) {
    Get<Permissions>().SetState(PermissionType::Microphone, PermissionState::Granted);
    // Changes the shared configuration in place, and before the tap, since the choice between
    // sign-in and launch is made when the landmark is tapped.
    Get<ABTestingController>().GetConfig<ABLogInScriptableObject>().Data.WasAccountLinked = true;
    TapLandmark("Maze");
    Step(5);
    EXPECT_TRUE(Scenes().Active()->Services().Resolve<WrapperMiniGamesOpenerScript>().IsLaunching());
    EXPECT_THAT(BusEvents, ::testing::Not(Contains("signin_page_shown")));
    ASSERT_TRUE(AdvanceUntil([&] { return Get<CutsceneControllerScript>().IsShown(); }, 4));
    // The maze's scene is not built into this app, so its launch ends on the map.
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("Maze"); }, 15));
    TakeFailures();
}

} // namespace
} // namespace Brindle::Hub
