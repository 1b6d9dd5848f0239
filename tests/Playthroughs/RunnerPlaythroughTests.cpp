#include "Drive/Play/RunnerBot.h"
#include "Learning/Entities/UserServices.h"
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
    // The runner trains listening and reading: every word that was caught has moved above the starting level.
    const Json levels = Stored("LanguageNodeStates");
    ASSERT_FALSE(levels.empty());
    for (const auto& item : levels.items()) {
        const Json& skills = item.value().at("KnowledgeLevels");
        EXPECT_GE(skills.at("Listening").get<double>(), skills.at("Speaking").get<double>())
            << item.value().at("ContentIdentifier");
    }
}

} // namespace
} // namespace Brindle
