#pragma once

#include "MiniGames/Maze/Map/TileGrid.h"

#include <functional>
#include <vector>

namespace Brindle::Maze {

/// A map being played: where one can go from each tile, and the fewest moves to the goal. A move is one walk along a
/// corridor from a waypoint (a dead end, a junction or a crossing) to the next waypoint or the goal. Tiles are
/// handed out by address, and live as long as the map.
class MazeMapModel {
public:
    /// Throws `std::runtime_error` for a map that cannot be played: no start, a start with no way out, or a goal that
    /// cannot be reached.
    explicit MazeMapModel(TileGrid grid);
    MazeMapModel(const MazeMapModel&) = delete;
    MazeMapModel& operator=(const MazeMapModel&) = delete;

    const TileGrid& Tiles() const { return _grid; }
    int Rows() const { return _grid.Rows(); }
    int Columns() const { return _grid.Columns(); }
    /// The fewest moves from the start to the goal.
    int MinWaypoints() const { return _minWaypoints; }
    void InitMinWaypointsNumber();

    const MazeTileModel* GetNeighbor(const MazeTileModel& tile, MazeTileDirection direction) const;
    bool TileHasPath(const MazeTileModel& tile, MazeTileDirection direction) const;
    /// In the order North, South, West, East.
    std::vector<MazeTileDirection> GetTileDirections(const MazeTileModel& tile) const;
    int GetDirectionsCount(const MazeTileModel& tile) const;
    /// A walkable tile with one, three or four ways out: where the child has to choose.
    bool IsTileWaypoint(const MazeTileModel& tile) const;
    bool IsTileWaypoint(int row, int column) const;
    bool IsTileGoal(int row, int column) const;
    std::vector<const MazeTileModel*> Neighbors(const MazeTileModel& tile) const;

    /// The tiles entered when walking from `tile` in an open `direction`, up to and including the next waypoint or the
    /// goal; also up to `tile` itself when the corridor leads round to it. Throws `std::invalid_argument` for a closed
    /// direction.
    std::vector<const MazeTileModel*> GetNextWaypointPath(const MazeTileModel& tile, MazeTileDirection direction) const;
    const MazeTileModel& GetNextWaypoint(const MazeTileModel& tile, MazeTileDirection direction) const;

    /// The first in reading order, or null.
    const MazeTileModel* FindTile(const std::function<bool(const MazeTileModel&)>& predicate) const;
    /// (-1, -1) when there is none.
    TileLocation FindTilePosition(const std::function<bool(const MazeTileModel&)>& predicate) const;
    const MazeTileModel* GetPlayerStartTile() const;
    const MazeTileModel* GetGoalTile() const;
    TileLocation GetPlayerStartPosition() const;
    TileLocation GetGoalPosition() const;

private:
    TileGrid _grid;
    int _minWaypoints = 0;
};

} // namespace Brindle::Maze
