#pragma once

#include "Engine/Core/Fields.h"

#include <map>
#include <string>

namespace Brindle::Maze {

enum class MazeTileType : int { System = 0, Obstacle = 1, Graphic = 2, Void = 3 };

/// A size in cells.
struct TileBlockSize {
    int X = 0;
    int Y = 0;
};

/// How tile ids are classified and drawn; one for every map. Every upper bound is exclusive. Pictures are sprite names.
struct TileDictionaryScriptableObject {
    int SystemMinTileId = 0;
    int SystemMaxTileId = 99;
    int GraphicsMinTileId = 200;
    int GraphicsMaxTileId = 1000;
    int ObstacleMinTileId = 100;
    int ObstacleMaxTileId = 199;
    int StartTileId = 1;
    int GoalTileId = 2;
    /// Under cells that cannot be walked, and the line round the maze.
    std::string DefaultGroundTile;
    std::string DefaultWaypointTile;
    /// Under cells that can be walked.
    std::string DefaultPathTile;
    /// The scenery round the maze, in blocks of `SurroundingSuperTileSize` cells.
    std::string SurroundingSuperTile;
    TileBlockSize SurroundingSuperTileSize;
    /// The picture of each id that has its own.
    std::map<int, std::string> Tiles;

    MazeTileType TypeOf(int tileId) const;

    /// Reads the fields by name; `Tiles` is an object keyed by the ids as text. Throws `std::runtime_error`.
    static TileDictionaryScriptableObject FromJson(const Json& json);
    /// The one that the game ships with.
    static TileDictionaryScriptableObject Load();

    static constexpr char File[] = "maze/tiles.json";
};

} // namespace Brindle::Maze
