/*
 * Checks that a map is found by its exact and unique name, and that each goal in the game's
 * database points to a dialogue node and a portrait sprite that exist.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Learning/Development/InMemoryLearningData.h"
#include "MiniGames/Maze/Content/MazeAssets.h"
#include "MiniGames/Maze/Map/MapsDatabase.h"
#include "Support/EngineTest.h"

namespace Brindle::Maze {
namespace {

TEST(MazeAssetsTest, FindsAMapOnlyByAUniqueName) {
    const auto database = MapsDatabaseScriptableObject::FromJson(ParseJson(R"({"MapAssetsItems": [
        {"Name": "csv_lvl_1", "CSVMap": "a.csv", "MapType": "Tutorial"},
        {"Name": "csv_lvl_2", "CSVMap": "b.csv", "MapType": "TutorialV2"},
        {"Name": "csv_lvl_2", "CSVMap": "c.csv"}]})"));
    EXPECT_TRUE(database.GetLevel("csv_lvl_1").IsTutorial());
    EXPECT_FALSE(database.MapAssetsItems[1].IsTutorial()) << "only the first kind of tutorial counts";
    // The third item names no MapType and falls back to Default.
    EXPECT_EQ(database.MapAssetsItems[2].MapType, MapAssetsItemType::Default);
    // Two items share this name, so the lookup throws and picks neither; the next lookup throws
    // because letter case counts.
    EXPECT_THROW(database.GetLevel("csv_lvl_2"), std::runtime_error);
    EXPECT_THROW(database.GetLevel("CSV_LVL_1"), std::runtime_error);
}

using ShippedGoalTest = EngineTest;

TEST_F(ShippedGoalTest, NamesAnIntroductionAndAPortraitThatExist) {
    InMemoryLearningData content;
    content.LoadContent();
    const GoalsDatabaseScriptableObject goals = GoalsDatabaseScriptableObject::Load();
    // Without this check an empty database would pass, as the loop below would test nothing.
    ASSERT_FALSE(goals.Goals.empty());
    for (const GoalScriptableObject& goal : goals.Goals) {
        EXPECT_TRUE(content.Nodes.contains(goal.IntroductionDialoguePromptIdentifier)) << goal.Name;
        EXPECT_TRUE(Assets::HasSprite(goal.FCPortraitSprite)) << goal.Name;
    }
}

} // namespace
} // namespace Brindle::Maze
