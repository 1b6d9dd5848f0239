/*
 * Plays rounds of a mini-game through the pause and end screens and checks the stored time, the
 * events sent and whether the player gets back to the hub. The fixture binds the app-wide services
 * into the persistent scene, registers a hub and a game scene, and opens the game on top of the
 * hub. Tests then combine PlayFor, PauseFor and Finish. The outcome of a save is scripted through
 * the user's NextPush task, which may have ended already, stay pending or fail.
 */
#include "Data/Runs/RunHistory.h"
#include "Data/Users/UserAppDataServiceImpls.h"
#include "Foundation/Navigation/ScenesNavigationDefaultImpl.h"
#include "MiniGameFramework/Development/Harness/SingleGameScreens.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Session/GameplayControllerScript.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGameFramework/Session/TimeIntervalController.h"
#include "MiniGameFramework/SessionInstaller.h"
#include "Support/TouchTest.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;

/// One user, whose pushes end as `NextPush` does.
struct ScriptedUser final : IUserAppDataProvider {
    // Each call makes a new entity, but they all point to the same Shared data. That is why
    // StoredSeconds sees what the controller wrote through a different entity.
    UserPtr CurrentUser() const override { return std::make_shared<UserEntity>(UserEntity{.UserAppData = {Shared}}); }
    // Left at its default, the task counts as ended, so saves finish at once unless a test puts a
    // pending task here first.
    Task<> Push(UserAppDataPtr) override { return NextPush; }

    std::shared_ptr<SharedUserAppDataEntity> Shared = std::make_shared<SharedUserAppDataEntity>();
    Task<> NextPush;
};

class GameplayControllerTest : public TouchTest {
protected:
    GameplayControllerTest() {
        Scenes().Persistent().Build([this](Scene& app) {
            Container& services = app.Services();
            services.BindInstance<IUserAppDataProvider>(User);
            services.Bind<ISharedUserAppDataService, SharedUserAppDataServiceImpl>();
            services.BindValue(RunsHistoryDataScriptableObject{Time::UtcNow(), "maze"});
            services.Bind<IScenesNavigation, ScenesNavigationDefaultImpl>();
            services.BindInstance(AddLoader(app.Root()));
            services.BindInstance<IPauseComponent>(app.CreateScript<SingleGamePauseComponent>("Pause"));
            services.BindInstance<IEndGameComponent>(app.CreateScript<SingleGameEndGameComponent>("End"));
            InstallGameSessions(services);
        });
        Scenes().Register("hub", [](Scene&) {});
        Scenes().Register("game", [this](Scene& scene) {
            // Has to match the id that StoredSeconds asks for, or the tests would read the data of
            // another game.
            scene.Services().BindValue(MiniGameIdSO{"maze"}, MiniGameIdSO::BindingId);
            // Assigned whenever the scene is built, so after a second OpenGame the handle refers
            // to the new controller.
            Controller = scene.CreateScript<GameplayControllerScript>("Controller");
        });
        // Lies beneath the game on the stack, which gives the exits a scene to return to.
        Get<IScenesNavigation>().PutSceneToStack("hub");
        OpenGame();
    }
    // Stops the engine while User and Controller still exist. Members are destroyed after this
    // body has run, and the services hold a reference to User.
    ~GameplayControllerTest() override { StopEngine(); }

    template <class T>
    T& Get() {
        return Services().Resolve<T>();
    }
    void OpenGame() {
        Get<IScenesNavigation>().PushScene("game");
        Get<IPauseComponent>().SetPauseButtonActive(true, PauseButtonPosition::Left);
        Step(2);
    }
    void PlayFor(double seconds) {
        Controller->StartRun();
        Advance(seconds);
    }
    void Finish() {
        Controller->CompleteRun({});
        Get<IEndGameComponent>().Show(nullptr, 3, 10);
    }
    void PauseFor(double seconds, std::string_view thenTap) {
        Tap("PauseLeft");
        Advance(seconds);
        Tap(thenTap);
    }
    int StoredSeconds() const { return User.Shared->GetMiniGameGameplayStatusData("maze").InGameSeconds; }
    // Not a pure query: it runs five frames first, so that a scene change under way can complete
    // and the loader can let go.
    bool IsBackInTheHub() {
        Step(5);
        return Scenes().Active()->Name() == "hub" && !Get<AsyncOperationViewControllerScript>().IsLocked();
    }
    long Count(std::string_view event) const { return std::ranges::count(BusEvents, event); }

    ScriptedUser User;
    Handle<GameplayControllerScript> Controller;
};

TEST_F(GameplayControllerTest, StoresTheWholeSecondsPlayedWithoutThePauses) {
    // No run has started yet, so this pause must add nothing. The played time is 2.2 + 1.2 = 3.4
    // seconds without the nine-second pause, and it is stored as 3 because fractions are cut off.
    PauseFor(7, "PauseResume");
    PlayFor(2.2);
    PauseFor(9, "PauseResume");
    Advance(1.2);
    float reported = 0;
    Controller->CompleteRun([&](float seconds) { reported = seconds; });

    EXPECT_NEAR(reported, 3.4, 0.15);
    EXPECT_EQ(Controller->AggregatePlayedTime(), reported) << "although the push has already ended";
    EXPECT_EQ(StoredSeconds(), 3);
    // The total is cleared in a later frame, not within CompleteRun, so a caller can still read it
    // right after completing the run.
    Step(2);
    EXPECT_EQ(Controller->AggregatePlayedTime(), 0);
    // A new run starts the stored count over, so the 3 seconds of the last run give way to 0.
    Controller->StartRun();
    EXPECT_EQ(StoredSeconds(), 0);
}

TEST_F(GameplayControllerTest, TimeOutsideARunIsNeverStored) {
    // Less than one whole second, so the stored value has to be 0 even if leaving saves this run.
    PlayFor(0.5);
    PressKey(Key::Escape);
    ASSERT_TRUE(IsBackInTheHub());
    // Ten seconds in the hub and two ten-second pauses without a run follow. Any of them leaking
    // into the clock would show as a stored value above 0.
    Advance(10);
    OpenGame();
    PauseFor(10, "PauseResume");
    PauseFor(10, "PauseHome");
    ASSERT_TRUE(IsBackInTheHub());
    EXPECT_EQ(StoredSeconds(), 0);
}

TEST_F(GameplayControllerTest, TheEndScreensExitWaitsUnderTheLoaderAndGoesOnAfterAFailedSave) {
    PlayFor(2);
    // Stays pending until the test ends it, which holds the save open while the player is already
    // leaving.
    const TaskSource<> push;
    User.NextPush = push.GetTask();
    Finish();
    Tap("EndHome");
    Advance(1);
    EXPECT_TRUE(Get<AsyncOperationViewControllerScript>().IsLocked());
    EXPECT_EQ(Count("wrapper_scene_requested"), 0);

    // The failure is logged but doesn't trap the player: the exit that was waiting goes on, and
    // the start of the run is cleared from the history.
    push.SetError(std::runtime_error("offline"));
    EXPECT_TRUE(IsBackInTheHub());
    EXPECT_TRUE(HasLogged(LogLevel::Error, "offline"));
    EXPECT_EQ(Count("wrapper_scene_requested"), 1);
    EXPECT_FALSE(Get<RunsHistoryDataScriptableObject>().RunStart);
}

TEST_F(GameplayControllerTest, ThePauseExitSavesThenEndsTheSessionAndLeaves) {
    PlayFor(4.2);
    // Turned into a bus event so that its place among the others can be compared in a single list.
    Controller->OnExit.Add(this, [] { EventBus::Emit("exited"); });
    BusEvents.clear();
    PauseFor(3, "PauseHome");
    EXPECT_TRUE(IsBackInTheHub());
    EXPECT_EQ(StoredSeconds(), 4);
    EXPECT_THAT(BusEvents,
                ElementsAre("wrapper_scene_requested", "game_session_finished", "exited", "loader_culprit_registered"));
}

TEST_F(GameplayControllerTest, UnderALevelMenuASlowSaveLeavesTheNextRunAlone) {
    // From here on the home buttons end a session but leave the scene alone, as a level menu
    // inside the game needs.
    Controller->SuspendSceneManagement();
    PlayFor(2);
    const TaskSource<> push;
    User.NextPush = push.GetTask();
    PauseFor(1, "PauseHome");
    EXPECT_EQ(Count("game_session_finished"), 1);

    // Starts while the save of the first run is still pending. That save ends three seconds in,
    // and 2.2 more seconds follow: 5.2 in total, stored as 5. If the late save reset the clock,
    // just 2 would be stored.
    PlayFor(3);
    push.SetResult();
    Advance(2.2);
    Finish();
    Tap("EndHome");
    EXPECT_FALSE(IsBackInTheHub());
    EXPECT_EQ(StoredSeconds(), 5);
    EXPECT_EQ(Count("game_session_finished"), 1);
    EXPECT_EQ(Count("wrapper_scene_requested"), 0);
}

TEST_F(GameplayControllerTest, LeavingALevelMenuAfterAWonRunReportsNoSecondSession) {
    Controller->SuspendSceneManagement();
    PlayFor(2);
    Finish();
    // Sent by the test in the game's place, as a game does when a run is won. The exit below must
    // not add another.
    EventBus::Emit("game_session_finished");
    Tap("EndHome");
    // The menu hands the scene back before it leaves through the pause screen's exit.
    Controller->ContinueSceneManagement();
    PauseFor(1, "PauseHome");
    EXPECT_TRUE(IsBackInTheHub());
    EXPECT_EQ(Count("game_session_finished"), 1) << "only the game's own, sent when the run was won";
}

TEST_F(GameplayControllerTest, TheBackKeyActsOncePerPressAndNotUnderTheLoader) {
    Get<MainMenuScript>().SetCustomBackButtonBehaviour();
    // Ten key-downs without a key-up, like the repeats of a key that is held. They count as one
    // press.
    for (int repeat = 0; repeat < 10; ++repeat) {
        Input::FeedKeyDown(Key::Escape);
        Step();
    }
    Input::FeedKeyUp(Key::Escape);
    Step();
    // The lock is held during the second press, which must therefore leave the count at 1.
    Get<AsyncOperationViewControllerScript>().SetLock("busy");
    PressKey(Key::Escape);
    Get<AsyncOperationViewControllerScript>().ReleaseLock("busy");

    EXPECT_EQ(Count("back_button_press"), 1);
    EXPECT_FALSE(IsBackInTheHub());
}

} // namespace
} // namespace Brindle
