/*
 * Loads the maps and the tile dictionary that the game ships and checks how the difficulty grows.
 * Each map is looked up by its number, parsed and built into a model, which gives its size, its
 * fewest moves and its junctions. A new or changed map has to keep to these bounds.
 */
#include "MiniGames/Maze/Map/MapsDatabase.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Map/TileParser.h"
#include "Support/EngineTest.h"

namespace Brindle::Maze {
namespace {

using ShippedMapsTest = EngineTest;

// The maps grow from a first tutorial to mazes that need seven moves, each with junctions that lead astray.
TEST_F(ShippedMapsTest, GrowFromTwoTutorialsToSevenMoves) {
    const MapsDatabaseScriptableObject database = MapsDatabaseScriptableObject::Load();
    const auto dictionary =
        std::make_shared<const TileDictionaryScriptableObject>(TileDictionaryScriptableObject::Load());
    // Stops the test here on a short list, before the first two items are read by index.
    ASSERT_GE(database.MapAssetsItems.size(), 12u);
    EXPECT_EQ(database.MapAssetsItems[0].MapType, MapAssetsItemType::Tutorial);
    EXPECT_EQ(database.MapAssetsItems[1].MapType, MapAssetsItemType::TutorialV2);
    int previousMoves = 0;
    for (std::size_t index = 0; index < database.MapAssetsItems.size(); ++index) {
        const MapAssetsItem& item = database.GetLevel(fmt::format("csv_lvl_{}", index + 1));
        SCOPED_TRACE(item.Name);
        // Holds for the last five maps, the ones that are replayed once all are finished. Adding 5
        // to the index avoids a subtraction on unsigned sizes.
        if (index + 5 >= database.MapAssetsItems.size()) {
            EXPECT_EQ(item.MapType, MapAssetsItemType::Default);
        }
        const MazeMapModel map(*TileParser().TryParseFromCSV(item.GetCSVMapString(), dictionary));
        EXPECT_GE(std::min(map.Rows(), map.Columns()), 5);
        EXPECT_GE(std::max(map.Rows(), map.Columns()), 7);
        EXPECT_LE(std::max(map.Rows(), map.Columns()), 11);
        // No map may need fewer moves than the one before it, and the first needs at least two.
        EXPECT_GE(map.MinWaypoints(), std::max(2, previousMoves));
        EXPECT_LE(map.MinWaypoints(), 7);
        previousMoves = map.MinWaypoints();

        int junctions = 0;
        for (const MazeTileModel& tile : map.Tiles().All()) {
            junctions += tile.IsWalkable() && map.GetDirectionsCount(tile) >= 3 ? 1 : 0;
        }
        EXPECT_GE(junctions, 1) << "a map needs a wrong turn to take";
    }
}

} // namespace
} // namespace Brindle::Maze
