// A maze map as the game reads it: the tile grid, then the model that finds the ways to the goal.
#include "FuzzTarget.h"
#include "MiniGames/Maze/Map/MazeMapModel.h"
#include "MiniGames/Maze/Map/TileDictionary.h"
#include "MiniGames/Maze/Map/TileParser.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle::Maze;
    // The shipped dictionary's ranges are these defaults; only its pictures differ.
    static const auto dictionary = std::make_shared<const TileDictionaryScriptableObject>();
    std::optional<TileGrid> grid = TileParser().TryParseFromCSV(Brindle::Fuzz::AsText(data, size), dictionary);
    if (!grid) {
        return 0;
    }
    try {
        const MazeMapModel model(std::move(*grid));
        (void)model.MinWaypoints();
    } catch (const std::exception&) {
        // The game refuses such a map and leaves.
    }
    return 0;
}
