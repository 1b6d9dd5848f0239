/*
 * Tests the path from CSV text to a playable maze. TileParser turns the text into a grid of tiles,
 * the tile dictionary gives each id its type, and MazeMapModel takes the grid, finds start and
 * goal and walks the corridors, stopping at dead ends, junctions and the goal. MinWaypoints counts
 * the fewest such walks that lead from start to goal. Tests that draw their map as text go through
 * Csv, Parse and Map, in that order.
 */
#include "Engine/Core/Json.h"
#include "MiniGames/Maze/Map/MazeMapDijkstra.h"
#include "MiniGames/Maze/Map/TileParser.h"

#include <gtest/gtest.h>

namespace Brindle::Maze {
namespace {

using enum MazeTileDirection;

// Csv writes the ids 1 for the start, 2 for the goal and 100 for a wall as literals, so they have
// to agree with the defaults of this dictionary.
const auto DefaultDictionary = std::make_shared<const TileDictionaryScriptableObject>();

/// A map drawn as text: `S` the start, `G` the goal, `#` a wall, and `.` an open cell of id 0.
std::string Csv(const std::vector<std::string>& rows) {
    std::string csv;
    for (const std::string& row : rows) {
        for (const char cell : row) {
            // Any other character counts as open too, so a drawing may mark a cell with a letter
            // such as A.
            csv += cell == 'S' ? "1," : cell == 'G' ? "2," : cell == '#' ? "100," : "0,";
        }
        // The row's last comma becomes its line break: "S." is first "1,0," and then "1,0" with a
        // newline. A row needs at least one cell, or this would overwrite the end of the row
        // before.
        csv.back() = '\n';
    }
    return csv;
}

// Gives an empty optional when the text is no rectangle of cells.
std::optional<TileGrid> Parse(std::string_view csv) {
    return TileParser().TryParseFromCSV(csv, DefaultDictionary);
}

// The optional is dereferenced unchecked, so the rows must have equal lengths. A rectangle that
// cannot be played still throws, as RefusesAMapThatCannotBePlayed relies on.
MazeMapModel Map(const std::vector<std::string>& rows) {
    return MazeMapModel(*Parse(Csv(rows)));
}

std::vector<TileLocation> LocationsOf(const std::vector<const MazeTileModel*>& tiles) {
    std::vector<TileLocation> locations;
    for (const MazeTileModel* tile : tiles) {
        locations.push_back(tile->Location());
    }
    return locations;
}

// Start dead end, three bends, goal at the corridor's end.
const std::vector<std::string> Winding{
    "#######", "#S..#G#", "###.#.#", "###...#", "#######",
};

// The start sits on a ring. Eastwards is one long corridor to the goal; southwards is shorter but passes a junction.
const std::vector<std::string> TwoRoutes{
    "########", "#S.....#", "#.####.#", "#.####.#", "#.####.#", "#...G..#", "##.#####", "########",
};

TEST(MazeMapTest, ReadsTheSmallestMapInEveryLineFormat) {
    // The second text holds a backslash and the letter n in place of each line break, and the
    // parser has to split on that pair too. A line break at the very end adds no row.
    for (const std::string_view text :
         {"100,100,100\n100,1,100\n100,2,100", "100,100,100\\n100,1,100\\n100,2,100",
          "100,100,100\r\n100,1,100\r\n100,2,100\r\n", "100,100,100\n100,1,100\n100,2,100\n"}) {
        SCOPED_TRACE(text);
        std::optional<TileGrid> grid = Parse(text);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->Rows(), 3);
        EXPECT_EQ(grid->Columns(), 3);
        const MazeMapModel map(std::move(*grid));
        EXPECT_EQ(map.GetPlayerStartPosition(), (TileLocation{1, 1}));
        EXPECT_EQ(map.GetGoalPosition(), (TileLocation{2, 1}));
        EXPECT_EQ(map.GetTileDirections(*map.GetPlayerStartTile()), std::vector{South});
        // The start has one way out, which makes it a dead end and so a waypoint.
        EXPECT_TRUE(map.IsTileWaypoint(1, 1));
        EXPECT_TRUE(map.IsTileGoal(2, 1));
        EXPECT_EQ(map.MinWaypoints(), 1);
    }
}

TEST(MazeMapTest, RefusesTextThatIsNoRectangle) {
    // The first three texts have no cells or a single row, which is refused even when a line break
    // ends it. The others have a first row too long, a last row too short, and an empty line
    // between two good rows.
    for (const std::string_view text : {"", "100,1,2", "100,1,2\n", "100,100,100,100\n100,1,100\n100,2,100",
                                        "100,100,100\n100,1,100\n100,2", "100,100,100\n100,1,100\n\n100,2,100"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Parse(text));
    }
}

TEST(MazeMapTest, ReadsACellThatIsNoNumberAsZero) {
    // Spaces round the number, one leading plus and a trailing carriage return are accepted. A
    // cell that is a number only in part gives 0 and not its leading digits, so "1.5" is not 1,
    // and a value too large for an int gives 0 as well.
    const std::vector<std::pair<std::string_view, int>> cells{{"7", 7},  {" +7 ", 7}, {"-3", -3}, {"12\r", 12},
                                                              {"", 0},   {"abc", 0},  {"1.5", 0}, {"99999999999", 0},
                                                              {"+-2", 0}};
    for (const auto& [cell, id] : cells) {
        EXPECT_EQ(TileParser::ParseTileId(cell), id) << '"' << cell << '"';
    }
}

TEST(MazeMapTest, ClassifiesIdsByExclusiveRanges) {
    const TileDictionaryScriptableObject dictionary;
    // The ids sit on both sides of each bound. Obstacles lie strictly between 99 and 199, so 100
    // and 198 are walls while 99 and 199 belong to no range and are Void. Void tiles are walkable,
    // since Obstacle is the one type that blocks.
    const std::vector<std::pair<int, MazeTileType>> ids{{0, MazeTileType::System},     {98, MazeTileType::System},
                                                        {99, MazeTileType::Void},      {100, MazeTileType::Obstacle},
                                                        {198, MazeTileType::Obstacle}, {199, MazeTileType::Void},
                                                        {200, MazeTileType::Graphic},  {999, MazeTileType::Graphic},
                                                        {1000, MazeTileType::Void},    {-1, MazeTileType::Void}};
    for (const auto& [id, type] : ids) {
        const MazeTileModel tile(id, {}, DefaultDictionary);
        EXPECT_EQ(tile.GetTileType(), type) << id;
        EXPECT_EQ(tile.IsWalkable(), type != MazeTileType::Obstacle) << id;
    }

    // A start whose id lies among the obstacles is walked all the same.
    auto odd = std::make_shared<TileDictionaryScriptableObject>();
    odd->StartTileId = 150;
    const MazeTileModel start(150, {}, odd);
    EXPECT_EQ(start.GetTileType(), MazeTileType::Obstacle);
    EXPECT_TRUE(start.IsWalkable());
}

TEST(MazeMapTest, ReadsTheDictionaryThatTheGameShips) {
    // The text leaves out StartTileId, which keeps its default of 1. The keys of Tiles are strings
    // in JSON and are read as integers, negative ones included; a key such as "one" makes the
    // whole read throw.
    const auto dictionary = TileDictionaryScriptableObject::FromJson(ParseJson(
        R"({"GoalTileId": 5, "SurroundingSuperTileSize": [4, 4], "Tiles": {"0": "maze/tiles/path", "-7": "x"}})"));
    EXPECT_EQ(dictionary.GoalTileId, 5);
    EXPECT_EQ(dictionary.StartTileId, 1);
    EXPECT_EQ(dictionary.SurroundingSuperTileSize.Y, 4);
    EXPECT_EQ(dictionary.Tiles.at(0), "maze/tiles/path");
    EXPECT_EQ(dictionary.Tiles.at(-7), "x");
    EXPECT_THROW(TileDictionaryScriptableObject::FromJson(ParseJson(R"({"Tiles": {"one": "x"}})")), std::runtime_error);
}

TEST(MazeMapTest, NamesDirectionsFromRowsFirst) {
    const MazeTileModel here(0, {2, 2}, DefaultDictionary);
    // Locations are row, then column. A different row decides before the column is looked at: from
    // (2, 2) the tile (3, 0) is South although it also lies to the left. The same location has no
    // direction.
    const std::vector<std::pair<TileLocation, std::optional<MazeTileDirection>>> others{
        {{3, 0}, South}, {{1, 4}, North}, {{2, 5}, East}, {{2, 0}, West}, {{2, 2}, std::nullopt}};
    for (const auto& [location, direction] : others) {
        EXPECT_EQ(here.GetDirectionToTile(MazeTileModel(0, location, DefaultDictionary)), direction);
    }
    EXPECT_EQ(ToFriendlyString(West), "West");
    // 0 and 5 lie just outside the enumerators, and the conversion answers them with a word of its
    // own.
    EXPECT_EQ(ToFriendlyString(static_cast<MazeTileDirection>(0)), "None");
    EXPECT_EQ(ToFriendlyString(static_cast<MazeTileDirection>(5)), "None");
}

TEST(MazeMapTest, FindsNoNeighbourBeyondTheEdge) {
    // With no wall round it, the start lies in the corner itself, so a step north or west leaves
    // the grid.
    const MazeMapModel map(*Parse("1,0\n0,2"));
    const MazeTileModel& corner = map.Tiles().At(0, 0);
    EXPECT_EQ(map.GetNeighbor(corner, North), nullptr);
    EXPECT_EQ(map.GetNeighbor(corner, West), nullptr);
    // The addresses are compared: a neighbour is the map's own tile and not a copy.
    EXPECT_EQ(map.GetNeighbor(corner, East), &map.Tiles().At(0, 1));
    // The vectors are compared in order, so North has to come before West.
    EXPECT_EQ(map.GetTileDirections(map.Tiles().At(1, 1)), (std::vector{North, West}));
}

TEST(MazeMapTest, WalksACorridorRoundItsBendsToTheNextStop) {
    const MazeMapModel map = Map(Winding);
    const MazeTileModel& start = *map.GetPlayerStartTile();
    EXPECT_TRUE(map.IsTileWaypoint(start));
    EXPECT_FALSE(map.IsTileWaypoint(1, 3)) << "a bend";
    EXPECT_FALSE(map.IsTileWaypoint(0, 0)) << "a wall";
    EXPECT_EQ(LocationsOf(map.GetNextWaypointPath(start, East)),
              (std::vector<TileLocation>{{1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 4}, {3, 5}, {2, 5}, {1, 5}}));
    // Eight tiles and three bends are still one move, because a bend does not stop the walk.
    EXPECT_EQ(map.MinWaypoints(), 1);
    // North of the start is a wall, and a walk into a wall is an error, not an empty path.
    EXPECT_THROW(map.GetNextWaypointPath(start, North), std::invalid_argument);
}

TEST(MazeMapTest, StopsAtTheGoalInTheMiddleOfACorridor) {
    const MazeMapModel map = Map(TwoRoutes);
    const MazeTileModel& start = *map.GetPlayerStartTile();
    EXPECT_FALSE(map.IsTileWaypoint(start)) << "a start on a straight corridor";
    EXPECT_EQ(map.GetDirectionsCount(*map.GetGoalTile()), 2);
    // The goal has two ways out like any corridor tile, yet the walk has to end there and not run
    // on to the junction at (5, 2).
    EXPECT_EQ(&map.GetNextWaypoint(start, East), map.GetGoalTile());
    // This walk ends after five tiles at (5, 2), where the dead end (6, 2) branches off.
    EXPECT_EQ(LocationsOf(map.GetNextWaypointPath(start, South)),
              (std::vector<TileLocation>{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}}));
    EXPECT_TRUE(map.IsTileWaypoint(6, 2)) << "a dead end";
}

TEST(MazeMapTest, CountsMovesNotTiles) {
    // In TwoRoutes the eastern way is 11 tiles and one move, the southern 7 tiles and two moves,
    // so the count is 1. In the third map the moves are start to A, A to the lower junction, and
    // from there to the goal; between the junctions a way of 2 tiles and one of 8 cost the same
    // single move.
    const std::vector<std::pair<std::vector<std::string>, int>> maps{
        {Winding, 1},
        // The long way round is one corridor; the short one stops at a junction.
        {TwoRoutes, 1},
        // Two corridors of different lengths join the same two junctions.
        {{"#########", "#S.A...##", "###.##.##", "###....##", "###.#####", "###..G###", "#########"}, 3},
        // A wrong turn into a dead end does not change the count.
        {{"#######", "#S...G#", "###.###", "###.###", "#######"}, 2},
    };
    for (const auto& [rows, moves] : maps) {
        EXPECT_EQ(Map(rows).MinWaypoints(), moves) << Csv(rows);
    }
}

TEST(MazeMapTest, KnowsEveryCorridorOnceWhicheverWayItIsWalked) {
    const MazeMapModel map = Map({"#########", //
                                  "#S.A...##", //
                                  "###.##.##", //
                                  "###....##", //
                                  "###.#####", //
                                  "###..G###", //
                                  "#########"});
    // The three edges are start to A, A to the lower junction, and that junction to the goal.
    const std::vector<MazeEdge> edges = MazeMapDijkstra::GetGraphRepresentation(map);
    EXPECT_EQ(edges.size(), 3u) << "the two corridors between the junctions make one edge";
}

TEST(MazeMapTest, RefusesAMapThatCannotBePlayed) {
    // In the last map the start has two ways out and the ring no junction, so a walk comes back to
    // where it began. It has to end in an error and not go round for ever.
    const std::vector<std::pair<std::string, std::vector<std::string>>> maps{
        {"no goal, and a start with no way out", {"###", "#S#", "###"}},
        {"no start", {"####", "#.G#", "####"}},
        {"a goal walled off", {"#####", "#S.##", "#####", "#.G.#", "#####"}},
        {"a start on a ring without junctions", {"#####", "#S..#", "#.#.#", "#...#", "#####", "##G##"}},
    };
    for (const auto& [why, rows] : maps) {
        EXPECT_THROW(Map(rows), std::runtime_error) << why;
    }
}

} // namespace
} // namespace Brindle::Maze
