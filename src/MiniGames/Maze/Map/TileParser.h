#pragma once

#include "MiniGames/Maze/Map/TileGrid.h"

#include <optional>
#include <string_view>

namespace Brindle::Maze {

/// Reads a map: lines of comma-separated tile ids, with real line feeds or the two characters "\n".
class TileParser {
public:
    /// Nothing when the text is no map. A final empty line is dropped; any other line shorter or longer than the
    /// second one fails, so that every cell holds a tile.
    std::optional<TileGrid> TryParseFromCSV(std::string_view csvString,
                                            std::shared_ptr<const TileDictionaryScriptableObject> tileDictionary) const;

    /// A cell that is no 32-bit number, the empty one included, is id 0.
    static int ParseTileId(std::string_view cell);
};

} // namespace Brindle::Maze
