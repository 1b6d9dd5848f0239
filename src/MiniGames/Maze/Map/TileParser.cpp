/*
 * Turns map text into a TileGrid, or into nothing when its rows do not fit together. The text is
 * split into lines and cells, and each cell becomes a tile that shares the one dictionary.
 */
#include "MiniGames/Maze/Map/TileParser.h"

#include "Engine/Core/Text.h"

namespace Brindle::Maze {
namespace {

std::vector<std::string> LinesOf(std::string_view csvString) {
    // Written-out "\n" pairs become line feeds before the split, so both spellings give the same
    // rows.
    std::vector<std::string> lines = Split(ReplaceAll(csvString, "\\n", "\n"), '\n');
    // An editor's final line feed is no row of its own.
    if (lines.size() > 1 && Trim(lines.back()).empty()) {
        lines.pop_back();
    }
    return lines;
}

} // namespace

std::optional<TileGrid>
TileParser::TryParseFromCSV(std::string_view csvString,
                            std::shared_ptr<const TileDictionaryScriptableObject> tileDictionary) const {
    const std::vector<std::string> lines = LinesOf(csvString);
    if (lines.size() < 2) {
        return std::nullopt;
    }
    // The second line sets the width, as maps have always been read.
    const std::size_t columns = Split(lines[1], ',').size();
    std::vector<MazeTileModel> tiles;
    tiles.reserve(lines.size() * columns);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::vector<std::string> cells = Split(lines[row], ',');
        // TileGrid finds a cell by row * columns + column, so one uneven row would shift all later
        // ones.
        if (cells.size() != columns) {
            return std::nullopt;
        }
        for (std::size_t column = 0; column < columns; ++column) {
            tiles.emplace_back(ParseTileId(cells[column]),
                               TileLocation{static_cast<int>(row), static_cast<int>(column)}, tileDictionary);
        }
    }
    return TileGrid(static_cast<int>(lines.size()), static_cast<int>(columns), std::move(tiles));
}

int TileParser::ParseTileId(std::string_view cell) {
    cell = Trim(cell);
    // A plus goes only when a digit follows: "+5" is read as 5, while "+-5" does not become -5.
    if (cell.size() > 1 && cell[0] == '+' && cell[1] >= '0' && cell[1] <= '9') {
        cell.remove_prefix(1);
    }
    return ParseNumber<int>(cell).value_or(0);
}

} // namespace Brindle::Maze
