#include "Drive/Onboard.h"
#include "Learning/Entities/UserServices.h"
#include "Playthroughs/Playthrough.h"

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

    int StoredCoins() {
        const Json user = Stored();
        for (const Json& entity : user.at("UserAppData")) {
            if (entity.at("Type") == "SharedUserAppDataEntity") {
                return entity.at("Coins");
            }
        }
        return -1;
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

} // namespace
} // namespace Brindle
