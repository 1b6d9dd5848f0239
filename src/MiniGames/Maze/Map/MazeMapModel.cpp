/*
 * Answers where one can go in a tile grid and how corridors run between waypoints. The constructor
 * takes the grid and has the fewest moves counted once, which calls back into these same queries
 * on the finished grid. GetNeighbor knows the edges of the map, TileHasPath adds walkability, and
 * the queries about ways out and waypoints build on those two. Pointers handed out lead into the
 * grid itself.
 */
#include "MiniGames/Maze/Map/MazeMapModel.h"

#include "MiniGames/Maze/Map/MazeMapDijkstra.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Brindle::Maze {
namespace {

constexpr TileLocation Nowhere{-1, -1};

TileLocation LocationOf(const MazeTileModel* tile) {
    return tile ? tile->Location() : Nowhere;
}

} // namespace

// The body runs after both fields are initialised, so the move count can already query the map.
// What the count throws leaves the constructor, and no map comes into being.
MazeMapModel::MazeMapModel(TileGrid grid) : _grid(std::move(grid)) {
    InitMinWaypointsNumber();
}

void MazeMapModel::InitMinWaypointsNumber() {
    _minWaypoints = MazeMapDijkstra::GetMinMovesFromStartToEnd(*this);
}

// Location().X is the row, so North lowers X and West lowers Y. Blocked tiles are returned too;
// null means only that the step leaves the grid.
const MazeTileModel* MazeMapModel::GetNeighbor(const MazeTileModel& tile, MazeTileDirection direction) const {
    auto [row, column] = tile.Location();
    switch (direction) {
    case MazeTileDirection::North: --row; break;
    case MazeTileDirection::South: ++row; break;
    case MazeTileDirection::West: --column; break;
    case MazeTileDirection::East: ++column; break;
    }
    return _grid.Contains(row, column) ? &_grid.At(row, column) : nullptr;
}

bool MazeMapModel::TileHasPath(const MazeTileModel& tile, MazeTileDirection direction) const {
    const MazeTileModel* neighbor = GetNeighbor(tile, direction);
    return neighbor && neighbor->IsWalkable();
}

std::vector<MazeTileDirection> MazeMapModel::GetTileDirections(const MazeTileModel& tile) const {
    std::vector<MazeTileDirection> directions;
    for (const MazeTileDirection direction : AllDirections) {
        if (TileHasPath(tile, direction)) {
            directions.push_back(direction);
        }
    }
    return directions;
}

int MazeMapModel::GetDirectionsCount(const MazeTileModel& tile) const {
    return static_cast<int>(GetTileDirections(tile).size());
}

// Two ways out make a corridor or a bend, which asks for no choice, and none makes an isolated
// tile. A dead end has one, a junction three.
bool MazeMapModel::IsTileWaypoint(const MazeTileModel& tile) const {
    const int count = GetDirectionsCount(tile);
    return tile.IsWalkable() && count != 0 && count != 2;
}

bool MazeMapModel::IsTileWaypoint(int row, int column) const {
    return _grid.Contains(row, column) && IsTileWaypoint(_grid.At(row, column));
}

bool MazeMapModel::IsTileGoal(int row, int column) const {
    return _grid.Contains(row, column) && _grid.At(row, column).IsGoal();
}

std::vector<const MazeTileModel*> MazeMapModel::Neighbors(const MazeTileModel& tile) const {
    std::vector<const MazeTileModel*> neighbors;
    for (const MazeTileDirection direction : GetTileDirections(tile)) {
        neighbors.push_back(GetNeighbor(tile, direction));
    }
    return neighbors;
}

// Between dead ends (1, 1) and (1, 4), East from the first gives (1, 2), (1, 3), (1, 4).
std::vector<const MazeTileModel*> MazeMapModel::GetNextWaypointPath(const MazeTileModel& tile,
                                                                    MazeTileDirection direction) const {
    if (!TileHasPath(tile, direction)) {
        throw std::invalid_argument(fmt::format("no way leads {} from ({}, {})", ToFriendlyString(direction),
                                                tile.Location().X, tile.Location().Y));
    }
    const MazeTileModel* previous = &tile;
    const MazeTileModel* current = GetNeighbor(tile, direction);
    std::vector<const MazeTileModel*> path{current};
    // A start on a ring without a junction would otherwise be walked round for ever; coming back ends the walk.
    while (!IsTileWaypoint(*current) && !current->IsGoal() && current != &tile) {
        const MazeTileModel* next = nullptr;
        // From a walkable start, a tile reached here has exactly two ways, one of them back to
        // `previous`, so the other is the way on.
        for (const MazeTileModel* neighbor : Neighbors(*current)) {
            if (neighbor != previous) {
                next = neighbor;
                break;
            }
        }
        previous = current;
        current = next;
        path.push_back(current);
    }
    return path;
}

const MazeTileModel& MazeMapModel::GetNextWaypoint(const MazeTileModel& tile, MazeTileDirection direction) const {
    // The path holds at least the first tile entered, so back() has something to return.
    return *GetNextWaypointPath(tile, direction).back();
}

const MazeTileModel* MazeMapModel::FindTile(const std::function<bool(const MazeTileModel&)>& predicate) const {
    for (const MazeTileModel& tile : _grid.All()) {
        if (predicate(tile)) {
            return &tile;
        }
    }
    return nullptr;
}

TileLocation MazeMapModel::FindTilePosition(const std::function<bool(const MazeTileModel&)>& predicate) const {
    return LocationOf(FindTile(predicate));
}

const MazeTileModel* MazeMapModel::GetPlayerStartTile() const {
    // std::function accepts a pointer to a const member function and calls it on each tile in
    // turn.
    return FindTile(&MazeTileModel::IsStartTile);
}

const MazeTileModel* MazeMapModel::GetGoalTile() const {
    return FindTile(&MazeTileModel::IsGoal);
}

TileLocation MazeMapModel::GetPlayerStartPosition() const {
    return LocationOf(GetPlayerStartTile());
}

TileLocation MazeMapModel::GetGoalPosition() const {
    return LocationOf(GetGoalTile());
}

} // namespace Brindle::Maze
