#pragma once

#include "MiniGames/Maze/Map/MazeMapModel.h"

#include <utility>
#include <vector>

namespace Brindle::Maze {

/// Two tiles joined by a corridor; both are the same tile for a corridor that leads back to where it began.
using MazeEdge = std::pair<const MazeTileModel*, const MazeTileModel*>;

/// The fewest moves through a map, whatever the corridors' lengths: every corridor weighs one.
class MazeMapDijkstra {
public:
    /// Throws `std::runtime_error` when the start or the goal is not among the tiles that the start leads to.
    static int GetMinMovesFromStartToEnd(const MazeMapModel& map);
    /// The corridors that the start leads to, in the order in which a depth-first walk finds them.
    static std::vector<MazeEdge> GetGraphRepresentation(const MazeMapModel& map);
    /// From the first vertex that is a start to the first that is a goal.
    static int DijkstraAlgorithm(const std::vector<MazeEdge>& graph);
    /// The unvisited vertex nearest the start; of equal ones the last.
    static std::size_t DijkstraMinimumDistance(const std::vector<int>& distances, const std::vector<bool>& visited,
                                               std::size_t verticesCount);
};

} // namespace Brindle::Maze
