#include "Drive/Play/RunnerBot.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiInspection.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Session/GameplayControllerBaseScript.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/Runner/Play/RunnerGameSession.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"
#include "MiniGames/Runner/Scene/RunnerGameScript.h"
#include "MiniGames/Runner/Ui/RunnerUIScript.h"
#include "MiniGames/Runner/VoiceOvers/RunnerVoiceOversScript.h"
#include "MiniGames/Runner/World/RunnerPlayerScript.h"
#include "MiniGames/Runner/World/TrackItems.h"
#include "Playthroughs/Playthrough.h"

namespace Brindle {
namespace {

/// Plays the runner with the real learning core. The bot reads where the words and obstacles stand, but acts only by
/// tapping the arrows.
class RunnerPlaythrough : public Playthrough {
protected:
    void Launch() {
        App().OpenScene("runner_adaptivity");
        App().TapWhenReady("Launch");
    }

    bool AtTheEnd() { return App().CanTap("EndRetry"); }

    /// Plays the tutorial run through, and starts the next run from the word menu that the next visit opens with.
    Runner::RunnerGameScript& StartARunAfterTheTutorial(RunnerBot& bot) {
        Launch();
        bot.PlayRun(App());
        App().Tap("EndHome");
        Launch();
        App().TapWhenReady("ItemStateHolder", 30);
        auto* game = App().FindScript<Runner::RunnerGameScript>();
        App().LookUntil("the run", [&] { return game->CurrentSession() && game->Player().CurrentSpeed() > 0; }, 30);
        return *game;
    }

    Json Stored(const std::string& collection) {
        return App().Document("Users/" + App().Services().Resolve<ISharedDataService>().User()->Id + "/" + collection);
    }
};

TEST_F(RunnerPlaythrough, TheTutorialRunAndARetryEndWithStarsCoinsAndWhatWasLearned) {
    Launch();
    RunnerBot bot;
    bot.PlayRun(App());
    ASSERT_TRUE(AtTheEnd());
    auto finished = Lines("analytics", "runner_run_finished");
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0]["params"]["mistakes"], 0);
    EXPECT_GE(finished[0]["params"]["stars"], 1);
    EXPECT_EQ(Lines("analytics", "runner_tutorial_lane_switched").size(), 1);
    EXPECT_EQ(App().CountEvents("coins_earned"), 1);
    // Two tutorial words once and three words twice.
    EXPECT_EQ(App().CountEvents("item_collected"), 8);

    App().Tap("EndRetry");
    bot.PlayRun(App());
    ASSERT_TRUE(AtTheEnd());
    const auto started = Lines("analytics", "runner_run_started");
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0]["params"]["source"], "wrapper");
    EXPECT_EQ(started[1]["params"]["source"], "endgame");
    // Without the tutorial every word is asked twice.
    EXPECT_EQ(App().CountEvents("item_collected"), 8 + 10);
    App().Wait(2);
    EXPECT_FALSE(Stored("LanguageNodeStates").empty());
    EXPECT_FALSE(Stored("RunHistory").empty());
}

TEST_F(RunnerPlaythrough, AWrongWordIsCorrectedAndAskedAgain) {
    Launch();
    RunnerBot bot(2);
    bot.PlayRun(App());
    ASSERT_TRUE(AtTheEnd());
    EXPECT_EQ(App().CountEvents("wrong_item_collected"), 2);
    const auto finished = Lines("analytics", "runner_run_finished");
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0]["params"]["mistakes"], 2);
    EXPECT_EQ(App().CountEvents("item_collected"), 8) << "the same word returns until it is caught";
}

TEST_F(RunnerPlaythrough, ATutorialWordCaughtBeforeItsPromptEndsLetsTheTutorialGoOnWithoutItsPanelOrHand) {
    Launch();
    RunnerBot bot(0, RunnerBot::Nitro::Held);
    App().WaitUntil("the game", [&] { return App().FindScript<Runner::RunnerUIScript>() != nullptr; }, 30);
    const auto* game = App().FindScript<Runner::RunnerGameScript>();
    const auto* ui = App().FindScript<Runner::RunnerUIScript>();
    ASSERT_TRUE(game && ui);
    bool promptShown = false;
    bool handShown = false;
    // The praise after a catch shows the panel too; only the word's own prompt must not.
    const auto look = [&] {
        const auto& prompts = ui->PromptsUI();
        promptShown = promptShown || (prompts.IsItemPanelShown() && prompts.Text().find("I want") != std::string::npos);
        handShown = handShown || ui->TutorialUI().IsLeftArrowHandShown();
    };
    App().WaitUntil("the first tutorial words", [&] { return bot.WantedSwitch(App()) != 0; }, 30);
    const std::string first = game->CurrentSession()->CurrentTarget()->ContentIdentifier();
    // A child who steers and holds nitro at once, before the voice has asked for the word.
    Input::FeedKeyDown(Key::Space);
    App().Tap(bot.WantedSwitch(App()) < 0 ? "LeftButton" : "RightButton");
    App().WaitUntil("the first word caught", [&] {
        look();
        return App().CountEvents("item_collected") == 1;
    });
    Input::FeedKeyUp(Key::Space);
    ASSERT_FALSE(promptShown) << "the word was caught only after its prompt; this run proves nothing";
    // The prompt goes on to its end, but its panel, repeat and hand are skipped, and the second word comes.
    App().WaitUntil("the second tutorial word", [&] {
        look();
        return game->CurrentSession()->CurrentTarget()->ContentIdentifier() != first;
    });
    EXPECT_FALSE(promptShown);
    EXPECT_FALSE(handShown);
    bot.PlayRun(App());
    EXPECT_TRUE(AtTheEnd());
    EXPECT_EQ(App().CountEvents("item_collected"), 8);
}

TEST_F(RunnerPlaythrough, AWordTappedInTheMenuIsLoggedBeforeTheRunItStarts) {
    RunnerBot bot;
    StartARunAfterTheTutorial(bot);
    const size_t tapped = Find("analytics", "menu_active_item_tapped");
    const size_t tutorialRun = Find("analytics", "runner_run_started");
    const size_t menuRun = Find("analytics", "runner_run_started", tutorialRun + 1);
    ASSERT_LT(menuRun, Report.size());
    EXPECT_LT(tutorialRun, tapped);
    EXPECT_LT(tapped, menuRun);
}

/// The ship of the tutorial run, stopped before the rock that the tutorial puts in its lane.
class RunnerAtARock : public RunnerPlaythrough {
protected:
    void SetUp() override {
        Launch();
        App().WaitUntil("the game", [&] { return App().FindScript<Runner::RunnerGameScript>() != nullptr; }, 30);
        Game = App().FindScript<Runner::RunnerGameScript>();
        App().WaitUntil("the ship stopped at a rock", [&] { return Game->Player().IsStoppedUntilSwitchingLane(); }, 60);
    }

    const Runner::RaceThroughTutorialUIScript& Tutorial() {
        return App().FindScript<Runner::RunnerUIScript>()->TutorialUI();
    }

    Runner::RunnerGameScript* Game = nullptr;
};

TEST_F(RunnerAtARock, LeftAloneItPointsWithOneHandAtATimeAndTheLaneHandStays) {
    const auto& tutorial = Tutorial();
    int mostHands = 0;
    // Well past the nitro reminder's wait, without any input.
    App().TryWaitUntil(
        [&] {
            mostHands = std::max(mostHands, static_cast<int>(tutorial.IsLeftArrowHandShown()) +
                                                static_cast<int>(tutorial.IsRightArrowHandShown()) +
                                                static_cast<int>(tutorial.IsNitroHandShown()));
            return false;
        },
        45);
    EXPECT_EQ(mostHands, 1);
    EXPECT_TRUE(tutorial.IsLeftArrowHandShown()) << "the ship needs the other lane, not the nitro";
}

TEST_F(RunnerAtARock, TheShipIsPaintedOverTheRockAheadAndUnderItOncePassed) {
    const SceneObject& ship = Game->Player().Object();
    const Runner::RaceThroughObstacleScript* rock = nullptr;
    for (Scene* scene : Scenes().All()) {
        for (const auto* obstacle : scene->Root().GetComponentsInChildren<Runner::RaceThroughObstacleScript>()) {
            const Vec3 ahead = obstacle->Object().Position() - ship.Position();
            if (obstacle->Object().IsActiveInHierarchy() && ahead.z > 0 && std::abs(ahead.x) < 1 &&
                (!rock || obstacle->Object().Position().z < rock->Object().Position().z)) {
                rock = obstacle;
            }
        }
    }
    ASSERT_NE(rock, nullptr);
    const auto* shipPicture = ship.Find("Simple")->GetComponent<SpriteRenderer>();
    const auto* rockPicture = rock->Object().Find("Body")->GetComponent<SpriteRenderer>();
    const auto paintedFirst = [&](const Drawable* first, const Drawable* second) {
        const std::vector<const Drawable*> order = Global<Stage>().PaintingOrder(*Camera::Main());
        const auto at = [&](const Drawable* drawable) { return std::ranges::find(order, drawable) - order.begin(); };
        return at(first) < at(second);
    };
    EXPECT_TRUE(paintedFirst(rockPicture, shipPicture)) << "the rock ahead is painted over the ship";

    App().Tap(ship.Position().x > 0 ? "LeftButton" : "RightButton");
    App().WaitUntil("the rock passed", [&] { return ship.Position().z > rock->Object().Position().z + 2; }, 10);
    EXPECT_TRUE(paintedFirst(shipPicture, rockPicture)) << "the ship is painted over the rock it has passed";
}

TEST_F(RunnerPlaythrough, ARunLeftForTheMenuStandsStillAndLeavingTheMenuReportsNothingMore) {
    RunnerBot bot;
    auto* game = &StartARunAfterTheTutorial(bot);
    App().Wait(4);
    App().Tap("PauseRight");
    App().TapWhenReady("PauseHome", 10);
    App().LookUntil("the word menu", [&] { return App().CanTap("ItemStateHolder"); }, 30);
    ASSERT_TRUE(game->CurrentSession());
    const float stoppedAt = game->CurrentSession()->SessionData().SessionTime();
    const int caught = App().CountEvents("item_collected");
    const int hits = App().CountEvents("player_hit_obstacle");
    App().Wait(20);
    EXPECT_EQ(game->CurrentSession()->SessionData().SessionTime(), stoppedAt) << "the left run's clock stands still";
    EXPECT_EQ(App().CountEvents("item_collected"), caught);
    EXPECT_EQ(App().CountEvents("player_hit_obstacle"), hits);
    EXPECT_EQ(Lines("analytics", "runner_run_finished").size(), 1u);
    // Once the menu hides, frames reach the left run until the next one has loaded; they must not move it either.
    game->CurrentSession()->Tick(5);
    EXPECT_EQ(game->CurrentSession()->SessionData().SessionTime(), stoppedAt);

    // A word from the menu starts a fresh run, which goes to its end as any other.
    bot.PlayRun(App());
    ASSERT_TRUE(AtTheEnd());
    EXPECT_EQ(Lines("analytics", "runner_run_finished").size(), 2u);
    // The tutorial's, the run left for the menu, and the last one.
    EXPECT_EQ(App().CountEvents("game_session_finished"), 3);
    App().Tap("EndHome");
    App().LookUntil("the word menu", [&] { return App().CanTap("ItemStateHolder"); }, 30);
    App().Tap("PauseRight");
    App().LookUntil("the launch screen", [&] { return App().CanTap("Launch"); }, 30);
    EXPECT_EQ(App().CountEvents("game_session_finished"), 3) << "leaving the menu ends no run";
}

TEST_F(RunnerPlaythrough, ARunLeftForTheMenuDuringItsFireworksOpensNoEndScreenAndFallsSilent) {
    RunnerBot bot;
    Runner::RunnerGameScript* game = &StartARunAfterTheTutorial(bot);
    // Steered as the bot steers, but only up to the win, while the fireworks still go off.
    const auto won = [&] { return game->CurrentSession() && game->CurrentSession()->IsWon(); };
    while (!won()) {
        App().WaitUntil("a lane to steer to or the win", [&] { return won() || bot.WantedSwitch(App()) != 0; }, 300);
        if (!won()) {
            App().Tap(bot.WantedSwitch(App()) < 0 ? "LeftButton" : "RightButton");
        }
    }
    ASSERT_FALSE(AtTheEnd());
    App().Tap("PauseRight");
    App().TapWhenReady("PauseHome", 10);
    App().LookUntil("the word menu", [&] { return App().CanTap("ItemStateHolder"); }, 30);
    const auto* voices = App().FindScript<Runner::RunnerVoiceOversScript>();
    const auto& tutorial = App().FindScript<Runner::RunnerUIScript>()->TutorialUI();
    ASSERT_TRUE(voices);
    EXPECT_FALSE(voices->IsAnyVoiceOverPlaying());
    EXPECT_FALSE(tutorial.IsNitroHandShown() || tutorial.IsLeftArrowHandShown() || tutorial.IsRightArrowHandShown());
    App().Wait(10);
    EXPECT_FALSE(AtTheEnd()) << "the left run opened its end screen over the menu";
    EXPECT_TRUE(App().CanTap("ItemStateHolder"));
}

TEST_F(RunnerPlaythrough, ARunLeftForTheMenuWhileTheNitroHandPointsLeavesNoHandOverTheMenu) {
    RunnerBot bot;
    StartARunAfterTheTutorial(bot);
    const auto& tutorial = App().FindScript<Runner::RunnerUIScript>()->TutorialUI();
    const auto anyHand = [&] {
        return tutorial.IsNitroHandShown() || tutorial.IsLeftArrowHandShown() || tutorial.IsRightArrowHandShown();
    };
    // A child who never takes the nitro is reminded of it.
    App().WaitUntil("the nitro hand", [&] { return tutorial.IsNitroHandShown(); }, 120);
    App().Tap("PauseRight");
    App().TapWhenReady("PauseHome", 10);
    App().LookUntil("the word menu", [&] { return App().CanTap("ItemStateHolder"); }, 30);
    EXPECT_FALSE(anyHand());
    // Longer than the reminder waits.
    App().Wait(20);
    EXPECT_FALSE(anyHand()) << "the left run reminded of its nitro over the menu";
}

TEST_F(RunnerPlaythrough, ASwipeOverTheTrackChangesLaneAndOneFromAControlDoesNot) {
    RunnerBot bot;
    StartARunAfterTheTutorial(bot);
    const Vec2 screen = Global<Screen>().Size();
    const auto swipe = [&](Vec2 from, float way) {
        App().Drag(from, from + Vec2(way * screen.x / 3, 0));
        App().Wait(1);
    };
    const Vec2 track{screen.x / 2, screen.y * 0.6f};
    const int before = App().CountEvents(Runner::RunnerPlayerEvents::PlayerLaneSwitched);
    // Of two lanes, whichever the ship is on, left, right and left again switch it at least twice.
    for (const float way : {-1.0f, 1.0f, -1.0f}) {
        swipe(track, way);
    }
    const int swiped = App().CountEvents(Runner::RunnerPlayerEvents::PlayerLaneSwitched) - before;
    EXPECT_GE(swiped, 2);
    EXPECT_LE(swiped, 3);
    const std::optional<Tappable> nitro = FindTappable("NitroButton");
    ASSERT_TRUE(nitro && nitro->State == TapState::Reachable);
    for (const float way : {-1.0f, 1.0f}) {
        swipe(nitro->Point, way);
    }
    EXPECT_EQ(App().CountEvents(Runner::RunnerPlayerEvents::PlayerLaneSwitched) - before, swiped);
}

TEST_F(RunnerPlaythrough, ARunOfOneWordIsRefusedBeforeItsMusicClockOrNitroHandStart) {
    App().OpenScene("race_through_mini_game_launch_scene");
    App().TapWhenReady("Word_apple/Selected");
    App().Tap("LaunchButton");
    App().LookUntil("the refusal", [&] {
        return std::ranges::any_of(Lines("log", "error"), [](const Json& line) {
            return line.at("text").get<std::string>().find("none is started") != std::string::npos;
        });
    });
    // Longer than the nitro reminder waits.
    App().Wait(20);
    const auto* game = App().FindScript<Runner::RunnerGameScript>();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->CurrentSession());
    EXPECT_FALSE(App().FindScript<Runner::RunnerUIScript>()->TutorialUI().IsNitroHandShown());
    EXPECT_EQ(App().FindScript<GameplayControllerBaseScript>()->AggregatePlayedTime(), 0) << "no run is timed";
    EXPECT_TRUE(Lines("analytics", "runner_run_started").empty());
}

TEST_F(RunnerPlaythrough, TheLaunchScenesChosenWordsRunToTheEndInTheirNodesWordsAndComeBackToIt) {
    // A scene before it may have left the back control showing.
    App().Services().Resolve<MainMenuScript>().ShowBackButton();
    App().OpenScene("race_through_mini_game_launch_scene");
    App().TapWhenReady("Word_apple/Selected");
    // It stands on the stack from the start, in place of a back control.
    EXPECT_TRUE(App().Services().Resolve<IScenesNavigation>().HasSceneInStack("race_through_mini_game_launch_scene"));
    EXPECT_FALSE(App().CanTap("BackButton"));
    App().Tap("Word_banana/Selected");
    App().Tap("LaunchButton");
    // The article comes from the word's node; the launch scene itself names only the word.
    App().LookUntil("the first prompt",
                    [&] { return App().Sees("I want an apple!") || App().Sees("I want a banana!"); });
    RunnerBot bot;
    bot.PlayRun(App());
    EXPECT_TRUE(AtTheEnd());
    // Each word is asked twice, with less help the second time.
    EXPECT_EQ(App().CountEvents("item_collected"), 4);
    App().Tap("EndHome");
    App().WaitUntil("the launch scene",
                    [&] { return App().ActiveSceneName() == "race_through_mini_game_launch_scene"; });
    App().TapWhenReady("Word_apple/Selected");
    EXPECT_FALSE(App().CanTap("BackButton"));
}

TEST_F(RunnerPlaythrough, TheGameSceneWithoutAdaptivityRunsItsDefaultWordsToTheEndInTheirNodesText) {
    // The default words name only their nodes; their text comes from the node, as on any other path.
    for (const Runner::RaceThroughLearningData& data :
         Runner::RunnerConfigurationScriptableObject::Load().DefaultLearningDatas) {
        for (const Runner::RaceThroughLearningDataItem& item : data.GetLearningItems()) {
            EXPECT_EQ(item.TextFormat, "") << item.ContentIdentifier;
        }
    }
    // No harness and no launch scene: no learning session and no bound provider. It opens with the word menu.
    App().OpenScene("race_through_game_scene");
    App().TapWhenReady("ItemStateHolder", 30);
    const auto* game = App().FindScript<Runner::RunnerGameScript>();
    ASSERT_TRUE(game);
    App().WaitUntil("the run", [&] { return game->CurrentSession() && game->CurrentSession()->CurrentTarget(); }, 30);
    const std::string word = game->CurrentSession()->CurrentTarget()->Word();
    EXPECT_EQ(word, game->CurrentSession()->CurrentTarget()->ContentIdentifier()) << "the shipped words' nodes";
    RunnerBot bot;
    bot.PlayRun(App());
    EXPECT_TRUE(AtTheEnd());
    EXPECT_EQ(Lines("analytics", "runner_run_finished").size(), 1u);
    EXPECT_GE(App().CountEvents("item_collected"), 5);
}

/// The same rules at any frame rate: the ray sees every word and obstacle, however long a frame is.
class RunnerAtAFrameRate : public RunnerPlaythrough, public ::testing::WithParamInterface<int> {};

TEST_P(RunnerAtAFrameRate, NitroAndACorrectionEndTheRunAsAtAnyOther) {
    App().SetFrameRate(GetParam());
    Launch();
    RunnerBot bot(1, RunnerBot::Nitro::Held);
    bot.PlayRun(App());
    ASSERT_TRUE(AtTheEnd());
    EXPECT_EQ(App().CountEvents("wrong_item_collected"), 1);
    EXPECT_EQ(App().CountEvents("item_collected"), 8);
    // The tutorial's boost is logged once; every later one has its own event.
    EXPECT_EQ(Lines("analytics", "runner_tutorial_boost_used").size(), 1u);
    EXPECT_FALSE(Lines("analytics", "runner_boost_used").empty());
    const auto finished = Lines("analytics", "runner_run_finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["params"]["mistakes"], 1);
    // With nitro held a faultless run beats the minute of three stars; the one correction costs a few seconds.
    EXPECT_LT(finished[0]["params"]["run_time"].get<int>(), 75000);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, RunnerAtAFrameRate, ::testing::Values(15, 60));

/// What a run gave, as the child and the learning core see it.
struct RunOutcome {
    int Caught = 0;
    int Wrong = 0;
    int ObstaclesHit = 0;
    int Mistakes = 0;
    int Stars = 0;
    int Coins = 0;
    int RunTime = 0;
};

TEST_F(RunnerPlaythrough, TheSameRunGivesTheSameAnswersAtFifteenFramesASecondAsAtSixty) {
    const auto playAt = [this](int framesASecond) {
        const size_t finishedBefore = Lines("analytics", "runner_run_finished").size();
        StartOnFreshData().SetFrameRate(framesASecond);
        Launch();
        RunnerBot bot(1);
        bot.PlayRun(App());
        const auto finished = Lines("analytics", "runner_run_finished");
        EXPECT_EQ(finished.size(), finishedBefore + 1);
        const Json& params = finished.back()["params"];
        return RunOutcome{App().CountEvents("item_collected"),
                          App().CountEvents("wrong_item_collected"),
                          App().CountEvents("player_hit_obstacle"),
                          params["mistakes"].get<int>(),
                          params["stars"].get<int>(),
                          params["coins"].get<int>(),
                          params["run_time"].get<int>()};
    };
    const RunOutcome fast = playAt(60);
    const RunOutcome slow = playAt(15);
    EXPECT_EQ(fast.Caught, 8);
    EXPECT_EQ(slow.Caught, fast.Caught);
    EXPECT_EQ(fast.Wrong, 1);
    EXPECT_EQ(slow.Wrong, fast.Wrong);
    EXPECT_EQ(slow.Mistakes, fast.Mistakes);
    // The tutorial's obstacle stops the ship at any rate; the bot steers round every later one.
    EXPECT_GE(fast.ObstaclesHit, 1);
    EXPECT_EQ(slow.ObstaclesHit, fast.ObstaclesHit);
    // The obstacles between words are drawn at random, so the times differ a little, and the pay with them.
    EXPECT_NEAR(slow.RunTime, fast.RunTime, fast.RunTime / 10);
    EXPECT_NEAR(slow.Stars, fast.Stars, 1);
    EXPECT_NEAR(slow.Coins, fast.Coins, 2);
}

/// Whole visits from the map, by taps alone.
class RunnerFromTheMap : public Playthrough {
protected:
    Json Stored(const std::string& path = "") {
        const std::string user = "Users/" + App().Services().Resolve<ISharedDataService>().User()->Id;
        Run("doc " + user + (path.empty() ? "" : "/" + path));
        return Report.back().at("doc");
    }

    int StoredCoins() {
        const Json user = Stored();
        for (const Json& entity : user.at("UserAppData")) {
            if (entity.at("Type") == "SharedUserAppDataEntity") {
                return entity.at("Coins");
            }
        }
        return -1;
    }
};

TEST_F(RunnerFromTheMap, TheFirstVisitTeachesAndTheNextOpensWithTheWordMenu) {
    Run("onboard\nplay runner");
    auto finished = Lines("analytics", "runner_run_finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(Lines("analytics", "runner_tutorial_lane_switched").size(), 1u);
    EXPECT_TRUE(Lines("analytics", "menu_shown").empty()) << "the first visit goes straight to the tutorial";

    Run("play runner");
    finished = Lines("analytics", "runner_run_finished");
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(Lines("analytics", "menu_active_item_tapped").size(), 1u);
    const int coins = finished[0]["params"]["coins"].get<int>() + finished[1]["params"]["coins"].get<int>();
    App().Wait(2);
    EXPECT_EQ(StoredCoins(), coins);
    EXPECT_EQ(Stored("RunHistory").size(), 2u);
    // The runner trains listening and reading: every word that was caught has moved above the starting level, where
    // speaking, which it never trains, stays.
    const Json levels = Stored("LanguageNodeStates");
    ASSERT_FALSE(levels.empty());
    for (const auto& item : levels.items()) {
        const Json& skills = item.value().at("KnowledgeLevels");
        EXPECT_GT(skills.at("Listening").get<double>(), skills.at("Speaking").get<double>())
            << item.value().at("ContentIdentifier");
    }
}

} // namespace
} // namespace Brindle
