#pragma once

#include "MiniGames/Maze/Map/MazeTileModel.h"

#include <vector>

namespace Brindle::Maze {

/// The cells of a map, row by row; every cell holds a tile.
class TileGrid {
public:
    TileGrid(int rows, int columns, std::vector<MazeTileModel> tiles)
        : _rows(rows), _columns(columns), _tiles(std::move(tiles)) {}

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    bool Contains(int row, int column) const { return row >= 0 && row < _rows && column >= 0 && column < _columns; }
    /// The cell must be in the grid.
    const MazeTileModel& At(int row, int column) const {
        return _tiles[static_cast<std::size_t>(row * _columns + column)];
    }
    const std::vector<MazeTileModel>& All() const { return _tiles; }

private:
    int _rows;
    int _columns;
    std::vector<MazeTileModel> _tiles;
};

} // namespace Brindle::Maze
