/*
 * Covers what surrounds a run of the maze: the score at its end, the choice of the map to play,
 * and the words and goal that it starts with. The score follows from the fewest moves and the
 * moves made. The map provider reads the finished levels from a fake of the user's data, which a
 * test changes between calls.
 */
#include "Data/Users/UserAppDataServices.h"
#include "MiniGames/Maze/Play/MazeSessionResult.h"
#include "MiniGames/Maze/Scene/MazeInputData.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Brindle::Maze {
namespace {

using ::testing::AnyOf;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

TEST(MazeSessionResultTest, ScoresMovesAgainstTheFewestMoves) {
    struct Case {
        int Least;
        int Made;
        int Stars;
        int Coins;
    };
    // The bound for two stars lies at one and a half times the least: 6 moves of 4 is exactly 1.5
    // and earns two, 8 of 5 is 1.6 and earns one. A count below the least, 3 of 5, gets the lowest
    // score and not the highest.
    for (const Case& run : {Case{4, 4, 3, 20}, Case{4, 6, 2, 12}, Case{4, 7, 1, 9}, Case{5, 7, 2, 12}, Case{5, 8, 1, 9},
                            Case{5, 3, 1, 9}}) {
        const MazeSessionResult result(run.Least, run.Made, 99);
        EXPECT_EQ(result.Stars(), run.Stars) << run.Made << " moves of " << run.Least;
        EXPECT_EQ(result.Coins(), run.Coins) << run.Made << " moves of " << run.Least;
    }
}

TEST(MazeSessionResultTest, ReadsAsMovesOverTheLeastAndFillsTheRunDictionary) {
    const MazeSessionResult result(3, 5, 20);
    EXPECT_EQ(result.ToFriendlyString(), "5 / 3");
    // The matcher also fails on an extra key, so a new entry in the dictionary has to be added
    // here. 5 moves of 3 is above 1.5 times, hence one star and 9 coins.
    EXPECT_THAT(result.ToDictionary(), UnorderedElementsAre(Pair("PassedWaypoints", 5), Pair("MinWaypoints", 3),
                                                            Pair("TotalStarsEarned", 1), Pair("TotalCoinsEarned", 9)));
}

// Holds the finished levels in memory; the other values are fixed and their setters drop what they
// get.
class FakeMazeUserAppData final : public IMazeUserAppDataService {
public:
    bool Initialized() const override { return true; }
    Task<> PushChanges() override { return CompletedTask(); }
    std::vector<std::string>& FinishedLevels() const override { return _finished; }
    void SetFinishedLevels(std::vector<std::string> value) override { _finished = std::move(value); }
    int NumberOfRun() const override { return 0; }
    void SetNumberOfRun(int) override {}
    std::string LastPlayedMapName() const override { return {}; }
    void SetLastPlayedMapName(std::string) override {}

private:
    // Mutable because the const getter hands out a reference through which the tests change the
    // list.
    mutable std::vector<std::string> _finished;
};

MapsDatabaseScriptableObject MapsNamed(std::vector<std::string> names) {
    MapsDatabaseScriptableObject maps;
    for (std::string& name : names) {
        maps.MapAssetsItems.push_back({.Name = std::move(name)});
    }
    return maps;
}

using SequentialMazeMapProviderTest = EngineTest;

TEST_F(SequentialMazeMapProviderTest, PlaysTheFirstUnfinishedMapAndThenOneOfTheLastFive) {
    FakeMazeUserAppData userAppData;
    const auto two = MapsNamed({"a", "b"});
    SequentialMazeMapProvider provider(two, userAppData);
    EXPECT_EQ(provider.Provide().Name, "a");
    // The provider already exists here, so it has to read the finished levels at each call and not
    // once at construction.
    userAppData.FinishedLevels() = {"a"};
    EXPECT_EQ(provider.Provide().Name, "b");
    // With both maps finished and fewer than five in all, the draw is among all of them. The order
    // in which they were finished does not matter.
    userAppData.FinishedLevels() = {"b", "a"};
    EXPECT_THAT(provider.Provide().Name, AnyOf("a", "b"));

    const auto seven = MapsNamed({"1", "2", "3", "4", "5", "6", "7"});
    SequentialMazeMapProvider replaying(seven, userAppData);
    userAppData.FinishedLevels() = {"1", "2", "3", "4", "5", "6", "7"};
    // The draw is random, so one call proves little. If it were even over all seven maps, 40 draws
    // would miss both "1" and "2" about once in 700,000 runs.
    for (int draw = 0; draw < 40; ++draw) {
        EXPECT_THAT(replaying.Provide().Name, AnyOf("3", "4", "5", "6", "7"));
    }
}

TEST(MazeInputDataTest, KeepsEachWordOnceAndFindsItByIdentifier) {
    const BasicItemScriptableObject cat{"cat", {}};
    const BasicItemScriptableObject dog{"dog", {}};
    const GoalScriptableObject goal;
    MazeInputData input(goal, "portrait");
    input.AddWordLearningItem(cat);
    input.AddWordLearningItem(dog);
    // The second cat is dropped without an error.
    input.AddWordLearningItem(cat);
    EXPECT_EQ(input.SignObjects.size(), 2);
    // The input gives back the address of the very item it was given, so the items have to outlive
    // it. The identifier is matched with its letter case, and an unknown one gives null.
    EXPECT_EQ(input.GetAssetsItemByIdentifier("dog"), &dog);
    EXPECT_EQ(input.GetAssetsItemByIdentifier("Dog"), nullptr);
}

TEST(MazeInputDataTest, TheSimpleProviderGivesItsOwnWordsGoalAndPortraitAfreshEachTime) {
    const BasicItemScriptableObject cat{"cat", {}};
    const BasicItemScriptableObject dog{"dog", {}};
    const GoalScriptableObject goal;
    // The list is taken as given, a repeated word and all.
    const MazeSimpleInputDataProvider provider({&dog, &cat, &dog}, goal, "portrait");
    const IMazeInputDataProvider& asked = provider;
    const MazeInputDataPtr first = asked.Provide();
    EXPECT_EQ(first->Goal, &goal);
    EXPECT_EQ(first->MainCharacterPortraitSprite, "portrait");
    EXPECT_THAT(first->SignObjects, ::testing::ElementsAre(&dog, &cat, &dog));

    // What one set-up does with its data does not reach the next.
    first->SignObjects.clear();
    first->MainCharacterFigure = "walker";
    const MazeInputDataPtr second = asked.Provide();
    // Each call has to build a new object; a shared one would carry the cleared list and the
    // figure over.
    EXPECT_NE(second, first);
    EXPECT_THAT(second->SignObjects, ::testing::ElementsAre(&dog, &cat, &dog));
    EXPECT_TRUE(second->MainCharacterFigure.empty());
}

} // namespace
} // namespace Brindle::Maze
