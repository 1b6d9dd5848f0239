#include "Data/Users/UserAppDataServices.h"
#include "Drive/Onboard.h"
#include "Learning/Content/LanguageNode.h"
#include "Learning/Entities/UserServices.h"
#include "Playthroughs/Playthrough.h"

#include <set>

namespace Brindle {
namespace {

/// Whole runs from the map, as a child and a parent play them: by taps, typing and the microphone alone.
class PlayFromTheMap : public Playthrough {
protected:
    /// What the `doc` command prints for that path below the held user.
    Json Stored(const std::string& path = "") {
        const std::string user = "Users/" + App().Services().Resolve<ISharedDataService>().User()->Id;
        Run("doc " + user + (path.empty() ? "" : "/" + path));
        return Report.back().at("doc");
    }

    /// The held user's stored record of that type, null if there is none.
    Json StoredRecord(std::string_view type) {
        const Json user = Stored();
        for (const Json& entity : user.at("UserAppData")) {
            if (entity.at("Type") == type) {
                return entity;
            }
        }
        return {};
    }

    int StoredCoins() {
        const Json shared = StoredRecord("SharedUserAppDataEntity");
        return shared.is_null() ? -1 : shared.at("Coins").get<int>();
    }

    size_t Count(std::string_view analyticsEvent) const { return Lines("analytics", analyticsEvent).size(); }
};

TEST_F(PlayFromTheMap, TheMazeIsPlayedThroughItsTutorialsAndOnAndWhatWasLearnedIsStored) {
    Run("onboard");
    ASSERT_TRUE(Stored("LanguageNodeStates").empty());

    // The first time asks for the microphone and a linked account, and teaches.
    Run("play maze");
    EXPECT_EQ(Count("permission_request_shown"), 1u);
    EXPECT_EQ(Count("signup_successful"), 1u);
    EXPECT_EQ(Count("maze_tutorial_finished"), 1u);
    EXPECT_EQ(StoredCoins(), 20);

    // The maze has two tutorial maps; the third run is plain play, and nothing is asked again on the way.
    Run("play maze\nplay maze");
    const auto finished = Lines("analytics", "maze_run_finished");
    ASSERT_EQ(finished.size(), 3u);
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(finished[run]["params"]["map_number"], run + 1);
        EXPECT_EQ(finished[run]["params"]["stars"], 3);
    }
    EXPECT_EQ(Count("maze_tutorial_finished"), 2u);
    EXPECT_EQ(Count("permission_request_shown"), 1u);
    EXPECT_EQ(Count("signup_successful"), 1u);
    EXPECT_TRUE(IsMapUsable());
    // The map that a game returns to shows the hub's own buttons again.
    App().Wait(1);
    EXPECT_TRUE(App().CanTap("SettingsButton"));
    EXPECT_TRUE(App().CanTap("CoinsButton"));

    EXPECT_EQ(StoredCoins(), 60);
    EXPECT_EQ(Stored("RunHistory").size(), 3u);
    // The maze trains speaking and never writing, so a word the recognizer heard has moved above the starting level.
    const Json levels = Stored("LanguageNodeStates");
    const auto heard = Lines("analytics", "maze_voice_input_processed");
    ASSERT_FALSE(heard.empty());
    for (const Json& line : heard) {
        const std::string word = line["params"]["word_recognized"];
        const auto state = std::ranges::find_if(
            levels.items(), [&](const auto& item) { return item.value().at("ContentIdentifier") == word; });
        ASSERT_NE(state, levels.items().end()) << word;
        const Json& skills = (*state).value().at("KnowledgeLevels");
        EXPECT_GT(skills.at("Speaking").get<double>(), skills.at("Writing").get<double>()) << word;
    }
}

TEST_F(PlayFromTheMap, TheFirstRunAndEveryGameAreKeptAcrossARestart) {
    constexpr std::string_view Games[] = {"maze", "cooking", "runner", "arphoto", "dressup", "garden", "music"};
    // What a restart must find again, read from the stored documents of the held user.
    const auto progress = [&] {
        return std::map<std::string, Json>{{"user", App().Services().Resolve<ISharedDataService>().User()->Id},
                                           {"shared", StoredRecord("SharedUserAppDataEntity")},
                                           {"wrapper", StoredRecord("WrapperUserAppDataEntity")},
                                           {"maze", StoredRecord("MazeUserAppDataEntity")},
                                           {"dress-up", StoredRecord("DressUpUserAppDataEntity")},
                                           {"runs", Stored("RunHistory")},
                                           {"levels", Stored("LanguageNodeStates")}};
    };

    Run("onboard");
    for (const std::string_view game : Games) {
        Run("play " + std::string(game));
    }
    // The last run's writes are sent after the map is back.
    App().Wait(2);
    const std::map<std::string, Json> played = progress();
    const int coins = App().Services().Resolve<ISharedUserAppDataService>().Coins();
    EXPECT_EQ(played.at("shared").at("Coins"), coins);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(played.at("wrapper").at("GenderIsConfirmed"), true);
    EXPECT_EQ(played.at("maze").at("FinishedLevels").size(), 1u);
    EXPECT_THAT(played.at("dress-up").at("UnlockedItems"), ::testing::Contains("jeans"));
    EXPECT_THAT(played.at("dress-up").at("CurrentlyEquippedInventoryItemIDs"), ::testing::Contains("jeans_blue"));

    std::set<std::string> gamesRun;
    for (const auto& run : played.at("runs")) {
        gamesRun.insert(run.at("MiniGameId"));
    }
    // The garden reports local events only and the sing-along nothing, so neither keeps a run or any progress.
    EXPECT_EQ(gamesRun, (std::set<std::string>{"arphoto", "cooking", "dressup", "maze", "runner"}));
    const auto raised = std::ranges::count_if(played.at("levels"), [](const Json& state) {
        return std::ranges::any_of(state.at("KnowledgeLevels"), [](const Json& skill) {
            return skill.get<double>() > LanguageNodeStateEntity::InitialLevel + 0.01;
        });
    });
    EXPECT_GT(raised, 0);

    // The app started again on the same folder goes straight to the map, with the same child and all of it kept.
    Report.clear();
    Start();
    Run("onboard");
    EXPECT_TRUE(Lines("analytics", "onboarding_shown").empty());
    EXPECT_TRUE(Lines("analytics", "gender_screen_shown").empty());
    for (const auto& [part, kept] : progress()) {
        EXPECT_EQ(DumpJson(kept), DumpJson(played.at(part))) << part;
    }
    EXPECT_EQ(App().Services().Resolve<ISharedUserAppDataService>().Coins(), coins);
    EXPECT_EQ(App().Services().Resolve<ISharedUserAppDataService>().Gender(), CharacterTypes::Female);

    // And plays on from there: the maze's second map, with the microphone and the linked account not asked again.
    Run("play maze");
    const auto finished = Lines("analytics", "maze_run_finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["params"]["map_number"], 2);
    EXPECT_EQ(Count("permission_request_shown"), 0u);
    EXPECT_EQ(Count("signup_successful"), 0u);
}

} // namespace
} // namespace Brindle
