#pragma once

#include "MiniGames/Maze/Map/MazeTileDirection.h"
#include "MiniGames/Maze/Map/TileDictionary.h"

#include <memory>
#include <optional>

namespace Brindle::Maze {

/// A cell of the map: X is the row (the line of the map text), Y the column.
struct TileLocation {
    int X = 0;
    int Y = 0;

    bool operator==(const TileLocation&) const = default;
};

/// One cell of a map, never changed once parsed. What it is follows from its id and the shared dictionary.
class MazeTileModel {
public:
    MazeTileModel(int tileId, TileLocation location, std::shared_ptr<const TileDictionaryScriptableObject> dictionary)
        : _tileId(tileId), _location(location), _tileDictionary(std::move(dictionary)) {}

    int TileId() const { return _tileId; }
    TileLocation Location() const { return _location; }

    MazeTileType GetTileType() const { return _tileDictionary->TypeOf(_tileId); }
    bool IsStartTile() const { return _tileId == _tileDictionary->StartTileId; }
    bool IsGoal() const { return _tileId == _tileDictionary->GoalTileId; }
    /// Only obstacles block, and the start never does, whatever range its id is in.
    bool IsWalkable() const { return IsStartTile() || GetTileType() != MazeTileType::Obstacle; }

    /// Rows are compared first; the tiles need not be neighbours. Nothing for the same cell.
    std::optional<MazeTileDirection> GetDirectionToTile(const MazeTileModel& other) const;

private:
    int _tileId;
    TileLocation _location;
    std::shared_ptr<const TileDictionaryScriptableObject> _tileDictionary;
};

} // namespace Brindle::Maze
