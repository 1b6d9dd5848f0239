/*
 * Runs builds with `AddMaze` over one small map, its list and its tile dictionary. The constructor
 * writes a set that works; the mistake tests then break one of the three files and expect the
 * exception to name that file and the reason, so the blame must fall on the right source.
 */
#include "ContentBuilder/ContentFixture.h"
#include "Engine/Core/Text.h"
#include "Maze/MazeStep.h"

namespace Brindle {
namespace {

using namespace testing;

// Id 7 is left out, which a case below needs. The sprites named here are the two that the
// constructor draws.
constexpr char Tiles[] = R"({"DefaultGroundTile": "maze/t/ground", "DefaultWaypointTile": "maze/t/ground",
    "DefaultPathTile": "maze/t/ground", "SurroundingSuperTile": "maze/t/ground",
    "Tiles": {"0": "maze/t/ground", "1": "maze/t/ground", "2": "maze/t/ground", "100": "maze/t/wall"}})";
// Start 1, path 0 and goal 2 lie in the middle column between walls of 100. The final newline must
// not count as a short fifth row, since rows of unequal length are refused.
constexpr char Solvable[] = "100,100,100\n100,1,100\n100,0,100\n100,2,100\n";

class MazeStep : public ContentFixture {
protected:
    MazeStep() {
        Write("maze/t/ground.svg", Svg(16, 8, Fill("#3DD07A")));
        Write("maze/t/wall.svg", Svg(16, 16, Fill("#2FB869")));
        Write("maze/tiles.json", Tiles);
        WriteMaps(R"({"Name": "csv_lvl_1", "CSVMap": "maze/maps/one.csv", "MapType": "Tutorial"})");
        Write("maze/maps/one.csv", Solvable);
    }

    void WriteMaps(std::string_view maps) {
        Write("maze/maps.json", fmt::format(R"({{"MapAssetsItems": [{}]}})", maps));
    }

    void ExpectMistake(std::string_view file, std::string_view reason) {
        EXPECT_THAT([&] { Build(AddMaze); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr(std::string(file)), HasSubstr(std::string(reason)))));
    }
};

TEST_F(MazeStep, ShipsMapsThatCanBeDrawnAndSolved) {
    Build(AddMaze);
    EXPECT_EQ(Assets::GetText("maze/maps/one.csv"), Solvable);
    EXPECT_EQ(Assets::GetJson("maze/maps.json").at("MapAssetsItems").size(), 1u);
}

TEST_F(MazeStep, NamesTheMapAndReasonOfEachMistake) {
    // In the second map the start has a way out that ends after one step, with the goal behind a
    // wall. The fourth has rows of 4 and 3 cells. Positions count from 0, so (1, 1) is the middle
    // of a map of 3 by 3.
    const std::pair<const char*, const char*> maps[] = {
        {"100,100,100\n100,1,100\n100,100,100\n100,2,100", "cannot be solved: the map has no start with a way out"},
        {"100,100,100,100\n100,1,0,100\n100,100,100,100\n100,0,2,100", "cannot be solved: the goal cannot be reached"},
        // A start on a ring without junctions, which must end and not be walked round for ever.
        {"100,100,100,100\n100,1,0,100\n100,0,0,100\n100,100,100,100\n100,2,0,100", "the goal cannot be reached"},
        {"100,1,0,100\n100,2,100", "not a rectangle"},
        {"100,1,100\n100,7,100\n100,2,100", "tile id 7 at (1, 1) has no sprite in maze/tiles.json"},
    };
    for (const auto& [map, reason] : maps) {
        SCOPED_TRACE(map);
        Write("maze/maps/one.csv", map);
        ExpectMistake("maze/maps/one.csv", reason);
    }
}

TEST_F(MazeStep, NamesTheListOrTheDictionaryWhenTheyAreAtFault) {
    WriteMaps(
        R"({"Name": "csv_lvl_1", "CSVMap": "maze/maps/one.csv"}, {"Name": "csv_lvl_1", "CSVMap": "maze/maps/one.csv"})");
    ExpectMistake("maze/maps.json", "two maps are called csv_lvl_1");
    WriteMaps(R"({"Name": "csv_lvl_1", "CSVMap": "maze/maps/two.csv"})");
    ExpectMistake("maze/maps.json", "csv_lvl_1 has no map text maze/maps/two.csv");
    WriteMaps(R"({"Name": "csv_lvl_1", "CSVMap": "maze/maps/one.csv", "MapType": "Bonus"})");
    ExpectMistake("maze/maps.json", "unknown value");

    // A good list again, so that the missing hedge picture is the only mistake.
    WriteMaps(R"({"Name": "csv_lvl_1", "CSVMap": "maze/maps/one.csv"})");
    Write("maze/tiles.json", ReplaceAll(Tiles, "maze/t/wall", "maze/t/hedge"));
    ExpectMistake("maze/tiles.json", "maze/t/hedge");
}

} // namespace
} // namespace Brindle
