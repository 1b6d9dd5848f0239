/*
 * Drives the load controller directly, without map, flight or permission dialogs. The fixture's
 * Launch leaves the game and its scene name on the shared launch command, starts the load and
 * returns at once; the tests then advance the engine and watch the cut scene's frames, the active
 * scene and the logged events. The cases cover a full show, shorter frames on later launches, no
 * cut scene, a skip, a second load during the first, and failures followed by a launch that works.
 */
#include "Data/Runs/RunHistory.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/Cutscenes/CutsceneLoadCommands.h"
#include "Hub/Cutscenes/FirstEntryController.h"
#include "Hub/Launch/MiniGameLaunchCommands.h"
#include "Hub/Launch/MiniGameLoadController.h"
#include "Hub/Map/MapEvents.h"
#include "LaunchTest.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Session/GameplayControllerScript.h"
#include "MiniGameFramework/Session/GameplayControllerType.h"
#include "Platform/Storage/Preferences.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class LoadControllerTest : public LaunchTest {
protected:
    // The gender decides which pictures a cut scene refers to, hence the names ending in "_female"
    // below. It has to be set before a cut scene is loaded.
    LoadControllerTest() { Get<ISharedUserAppDataService>().SetGender(CharacterTypes::Female); }

    MiniGameLoadController& Controller() { return Get<MiniGameLoadController>(); }
    CutsceneControllerScript& View() { return Get<CutsceneControllerScript>(); }

    std::optional<CutsceneScriptableObject> LoadCutscene(const std::string& id) {
        // The command holds the result, so it is kept until the data has been read from it. The
        // result is empty when there is no cut scene data.
        const auto load = std::make_shared<CutsceneLoadCommand>(id, Get<CutscenesDataProvider>());
        Await(load->AsTask());
        return load->CutsceneData();
    }

    /// As the opener and then the ship do.
    std::shared_ptr<AsyncCommand> Launch(const MiniGameIdSO& id, const std::string& scene,
                                         std::optional<CutsceneScriptableObject> cutscene) {
        // LoadMiniGame is given no scene name, so the name has to be on this shared command before
        // the load starts.
        auto& chooser = Get<LaunchMiniGameCommand>();
        chooser.LaunchingMiniGameId = id;
        chooser.LaunchingMiniGameGamePlaySceneName = scene;
        auto load = Controller().LoadMiniGame(id, std::move(cutscene));
        // Start does not wait for the load; the caller has to advance the engine for it to get any
        // further.
        load->Start();
        return load;
    }

    /// Seconds until the game's scene has taken over.
    double AdvanceUntilActive(const std::string& scene, double limit = 30) {
        const double start = Time::RealTime();
        // When the limit runs out this records a failure but still returns the time that passed,
        // so a caller's own comparison is evaluated as well.
        EXPECT_TRUE(AdvanceUntil([&] { return Scenes().Active()->Name() == scene; }, limit));
        return Time::RealTime() - start;
    }

    bool LoaderIsUp() { return Get<AsyncOperationViewControllerScript>().IsLocked(); }
};

TEST_F(LoadControllerTest, TheCutScenePlaysWhileTheGameLoadsAndTheGameTakesOverWhenItEnds) {
    const auto cutscene = LoadCutscene(Ids.ARPhoto.Value);
    ASSERT_TRUE(cutscene);
    EXPECT_THAT(cutscene->CutsceneSpriteRefs, ElementsAre("arphoto_1_female", "arphoto_2_female", "arphoto_3_female"));

    const auto load = Launch(Ids.ARPhoto, PhotoScene, cutscene);
    Step();
    EXPECT_TRUE(View().IsShown());
    EXPECT_EQ(Controller().CurrentLoadingMiniGameId, Ids.ARPhoto);
    // Each frame is held 3 s on a first launch, with 0.1 s for the change. At 2.9 s the first is
    // still up, at 3.2 s the second is, and at 9.0 s the third has 0.2 s left.
    Advance(2.9);
    EXPECT_EQ(Controller().CutsceneFrameNumber, 1);
    EXPECT_TRUE(View().CutSceneImage().GetSprite());
    Advance(0.3);
    EXPECT_EQ(Controller().CutsceneFrameNumber, 2);
    // The game's scene has loaded long ago, but waits for the end of the show.
    Advance(5.8);
    EXPECT_EQ(Scenes().Active()->Name(), HubScene);
    // One entry means that the learning data was read once, although the show is still running.
    EXPECT_THAT(Cache.Cached, ElementsAre("arphoto"));

    AdvanceUntilActive(PhotoScene, 2);
    EXPECT_EQ(Controller().CutsceneFrameNumber, 3);
    EXPECT_FALSE(Controller().CurrentLoadingMiniGameId);
    EXPECT_FALSE(Controller().IsLoading());
    EXPECT_TRUE(load->IsComplete());
    // The view fades away at once, and shows nothing over the game while it goes.
    Advance(0.2);
    for (const char* part : {"Backdrop", "CutSceneImage", "BlackOverlay"}) {
        // The parts are looked up in the persistent scene because the view belongs to the app. It
        // therefore outlives the change from hub to game and could cover the game if it kept any
        // opacity.
        const Image* image = Scenes().Persistent().Root().Find(part)->GetComponent<Image>();
        EXPECT_FLOAT_EQ(image->Tint().A, 0) << part;
    }
    Advance(0.9);
    EXPECT_FALSE(View().IsShown());
    EXPECT_FALSE(LoaderIsUp());
    // The cut scene's track starts with the show, and the empty name is the silence asked for
    // after it.
    EXPECT_THAT(Audio.Music, ElementsAre("track", ""));

    using namespace WrapperAnalyticsEvents;
    const auto events = Logged({OnWrapperCutsceneStarted, OnWrapperCutsceneFinished, OnWrapperGameLaunchLoaderShown,
                                OnWrapperGameLaunchedPlayable});
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].Name, OnWrapperCutsceneStarted);
    EXPECT_EQ(events[1].Name, OnWrapperCutsceneFinished);
    EXPECT_EQ(events[1].Parameters, (EventParameters{{GameNameParam, "arphoto"}, {IsCutsceneSkippedParam, false}}));
    EXPECT_EQ(events[2].Name, OnWrapperGameLaunchLoaderShown);
    EXPECT_EQ(events[3].Name, OnWrapperGameLaunchedPlayable);
    // Starts at 1 because the mask of the cut scene's start event is not part of this check.
    for (size_t index = 1; index < 4; ++index) {
        EXPECT_EQ(events[index].Mask, static_cast<int>(AnalyticsType::Tarvex)) << events[index].Name;
    }
    EXPECT_EQ(Get<RunsHistoryDataScriptableObject>().MiniGameId, "arphoto");
    EXPECT_EQ(Global<WrapperAnalyticsValues>().WrapperLaunchSource, "arphoto");

    // The way back leads to the hub.
    Await(Get<IScenesNavigation>().PopAsync());
    EXPECT_EQ(Scenes().Active()->Name(), HubScene);
}

TEST_F(LoadControllerTest, OnceAGameHasBeenLaunchedItsFramesAreHeldHalfAsLong) {
    const auto cutscene = LoadCutscene(Ids.ARPhoto.Value);
    Launch(Ids.ARPhoto, PhotoScene, cutscene);
    const double first = AdvanceUntilActive(PhotoScene);
    // The mark is kept in the preferences, not in the controller. No other part of this test sets
    // it, so it is set by hand between the two launches.
    MiniGameFirstEntrySetterScript::SetFirstEntryCutsceneForMiniGame(Get<Preferences>(), Ids.ARPhoto);
    Await(Get<IScenesNavigation>().PopAsync());

    Launch(Ids.ARPhoto, PhotoScene, cutscene);
    const double later = AdvanceUntilActive(PhotoScene);
    // The first launch takes 9.0 + 0.2 + 0.1 = 9.3 s and the later one 4.5 + 0.2 + 0.1 = 4.8 s.
    // Only the holding time is halved; the two changes between frames and the last 0.1 s stay the
    // same.
    EXPECT_NEAR(first, 3 * 3.0 + 2 * 0.1 + 0.1, 0.2);
    EXPECT_NEAR(later, 3 * 1.5 + 2 * 0.1 + 0.1, 0.2);
}

TEST_F(LoadControllerTest, AGameWithoutACutSceneStartsAtOnceBehindTheLoader) {
    Launch(Ids.ARPhoto, PhotoScene, std::nullopt);
    Step();
    EXPECT_FALSE(View().IsShown());
    // With no show to wait for, the game takes over as soon as its scene has loaded.
    EXPECT_LT(AdvanceUntilActive(PhotoScene), 0.5);
    using namespace WrapperAnalyticsEvents;
    // Both events belong to the end of a show, so a launch without one must not log them, while
    // the playable event is still due.
    EXPECT_THAT(LoggedNames(), Not(Contains(OnWrapperCutsceneFinished)));
    EXPECT_THAT(LoggedNames(), Not(Contains(OnWrapperGameLaunchLoaderShown)));
    EXPECT_THAT(LoggedNames(), Contains(OnWrapperGameLaunchedPlayable));
}

TEST_F(LoadControllerTest, AGameSceneMayAddTheAppsGameplayControllerItself) {
    Launch(Ids.ARPhoto, PhotoScene, std::nullopt);
    AdvanceUntilActive(PhotoScene);
    Scene& game = *Scenes().Active();
    // Resolved from the game scene's services, as a game would do it. The result is a pointer that
    // is null when nothing is bound, hence the check before it is used.
    const auto* type = game.Services().TryResolve<GameplayControllerType>(GameplayControllerType::BindingId);
    ASSERT_TRUE(type);
    IGameplayController& controller = type->AddTo(game.CreateObject("Gameplay"));
    Step();
    // The game knows only the interface; the cast proves that the app's own controller was added
    // behind it.
    EXPECT_TRUE(dynamic_cast<GameplayControllerScript*>(&controller));
}

TEST_F(LoadControllerTest, SkippingTheCutSceneReportsTheFrameAndLetsTheGameStart) {
    Launch(Ids.ARPhoto, PhotoScene, LoadCutscene(Ids.ARPhoto.Value));
    // One second is well inside the first frame's 3 s, which is why the skip reports frame 1. It
    // also gives the scene time to load, so the game can follow the skip at once.
    Advance(1);
    Tap("Skip");
    EXPECT_LT(AdvanceUntilActive(PhotoScene), 0.5);
    using namespace WrapperAnalyticsEvents;
    const auto events = Logged({OnWrapperCutsceneSkipTapped, OnWrapperCutsceneFinished});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Parameters, (EventParameters{{CutsceneNameParam, "arphoto"}, {CutsceneFrameNumberParam, 1}}));
    EXPECT_EQ(events[1].Parameters, (EventParameters{{GameNameParam, "arphoto"}, {IsCutsceneSkippedParam, true}}));
    // A skip switches the picture off rather than leaving it to fade over the game.
    EXPECT_FALSE(View().CutSceneImage().IsEnabled());
    EXPECT_EQ(Audio.Music.back(), "");
}

TEST_F(LoadControllerTest, ASecondLoadDuringALaunchPushesNothing) {
    const auto cutscene = LoadCutscene(Ids.ARPhoto.Value);
    Launch(Ids.ARPhoto, PhotoScene, cutscene);
    Advance(1);
    // The first load is still in its first frame here. The second one is started in the same way,
    // and the counts of one below show that it neither restarts the show nor reads the data again.
    Launch(Ids.ARPhoto, PhotoScene, cutscene);
    AdvanceUntilActive(PhotoScene);
    using namespace WrapperAnalyticsEvents;
    EXPECT_EQ(Logged({OnWrapperCutsceneStarted}).size(), 1u);
    EXPECT_EQ(Logged({OnWrapperGameLaunchedPlayable}).size(), 1u);
    EXPECT_THAT(Cache.Cached, ElementsAre("arphoto"));
    // One pop returns to the hub, so no second name was pushed.
    Await(Get<IScenesNavigation>().PopAsync());
    EXPECT_EQ(Scenes().Active()->Name(), HubScene);
}

TEST_F(LoadControllerTest, AFailedLaunchPutsTheHubBackAsItWasAndTheNextOneWorks) {
    struct Case {
        const char* What;
        MiniGameIdSO Id;
        std::string Scene;
        bool FailCaching;
    };
    // The two cases fail at different stages: the first when the learning data is read, the second
    // when the scene itself is needed. Both have to end in the same state.
    for (const Case& each : {Case{"unreadable learning data", Ids.ARPhoto, PhotoScene, true},
                             Case{"a game whose scene is not built", Ids.Maze, "maze_game_scene", false}}) {
        SCOPED_TRACE(each.What);
        Cache.FailNext = each.FailCaching;
        // Cleared for each case, so that the idle animation message found below comes from this
        // failure and not from the one before.
        BusEvents.clear();
        bool failed = false;
        // The handler refers to a variable of this pass of the loop, so it is removed again before
        // the pass ends.
        Controller().OnLoadFailed.Add(this, [&] { failed = true; });
        const auto load = Launch(each.Id, each.Scene, LoadCutscene(each.Id.Value));
        ASSERT_TRUE(AdvanceUntil([&] { return failed; }, 15));
        // Gives the view the time to fade out, as after a launch that succeeds.
        Advance(1.2);
        EXPECT_FALSE(View().IsShown());
        EXPECT_FALSE(LoaderIsUp());
        EXPECT_FALSE(Controller().IsLoading());
        EXPECT_FALSE(Controller().CurrentLoadingMiniGameId);
        EXPECT_THAT(BusEvents, Contains(MapMessages::ShowIdleAnimation));
        EXPECT_EQ(Audio.Music.back(), "");
        EXPECT_EQ(Scenes().Active()->Name(), HubScene);
        EXPECT_FALSE(Get<IScenesNavigation>().HasSceneInStack(each.Scene));
        // Whoever waits for the load goes on, rather than failing in turn.
        EXPECT_FALSE(load->IsRunning());
        Controller().OnLoadFailed.Clear();
    }
    TakeFailures();

    // The same controller has now failed twice. A launch that reaches the game shows that neither
    // failure left it believing that a load is still running.
    Launch(Ids.ARPhoto, PhotoScene, std::nullopt);
    AdvanceUntilActive(PhotoScene);
}

} // namespace
} // namespace Brindle::Hub
