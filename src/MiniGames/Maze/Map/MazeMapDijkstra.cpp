/*
 * Finds the fewest moves from a maze's start to its goal. The map is first walked from the start
 * into a list of edges, and a shortest path search then runs over the tiles that those edges name,
 * each edge costing one move. Tiles that the walk does not meet never enter the graph, so a goal
 * cut off from the start shows up as a missing vertex and throws.
 */
#include "MiniGames/Maze/Map/MazeMapDijkstra.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace Brindle::Maze {
namespace {

constexpr int Unreached = std::numeric_limits<int>::max();

// Edges have no direction: one stored as A, B also joins B to A.
bool Joins(const MazeEdge& edge, const MazeTileModel* one, const MazeTileModel* other) {
    const auto holds = [&](const MazeTileModel* tile) { return edge.first == tile || edge.second == tile; };
    return holds(one) && holds(other);
}

bool AnyJoins(const std::vector<MazeEdge>& edges, const MazeTileModel* one, const MazeTileModel* other) {
    return std::ranges::any_of(edges, [&](const MazeEdge& edge) { return Joins(edge, one, other); });
}

// Walks depth first and stores an edge before following it, so the way back from B to A is already
// known and the recursion ends. It checks edges and not tiles, because in a ring of A, B and C the
// edge from C to A must still be recorded.
void ProcessNodeGraphRepresentation(const MazeMapModel& map, std::vector<MazeEdge>& edges,
                                    const MazeTileModel* current) {
    for (const MazeTileDirection direction : map.GetTileDirections(*current)) {
        // Tiles are told apart by address, so the map must outlive the edges.
        const MazeTileModel* next = &map.GetNextWaypoint(*current, direction);
        if (!AnyJoins(edges, current, next)) {
            edges.emplace_back(current, next);
            ProcessNodeGraphRepresentation(map, edges, next);
        }
    }
}

/// Each tile once, in the order in which the edges name them.
std::vector<const MazeTileModel*> VerticesOf(const std::vector<MazeEdge>& graph) {
    std::vector<const MazeTileModel*> vertices;
    for (const auto& [first, second] : graph) {
        for (const MazeTileModel* tile : {first, second}) {
            if (std::ranges::find(vertices, tile) == vertices.end()) {
                vertices.push_back(tile);
            }
        }
    }
    return vertices;
}

template <typename Predicate>
std::size_t IndexOf(const std::vector<const MazeTileModel*>& vertices, Predicate predicate, const char* missing) {
    const auto found =
        std::ranges::find_if(vertices, [&](const MazeTileModel* tile) { return std::invoke(predicate, *tile); });
    if (found == vertices.end()) {
        throw std::runtime_error(missing);
    }
    return static_cast<std::size_t>(found - vertices.begin());
}

} // namespace

int MazeMapDijkstra::GetMinMovesFromStartToEnd(const MazeMapModel& map) {
    return DijkstraAlgorithm(GetGraphRepresentation(map));
}

std::vector<MazeEdge> MazeMapDijkstra::GetGraphRepresentation(const MazeMapModel& map) {
    std::vector<MazeEdge> edges;
    // Without a start tile the list stays empty, and DijkstraAlgorithm then throws for the missing
    // start.
    if (const MazeTileModel* start = map.GetPlayerStartTile()) {
        ProcessNodeGraphRepresentation(map, edges, start);
    }
    return edges;
}

int MazeMapDijkstra::DijkstraAlgorithm(const std::vector<MazeEdge>& graph) {
    const std::vector<const MazeTileModel*> vertices = VerticesOf(graph);
    const std::size_t count = vertices.size();
    std::vector<int> distances(count, Unreached);
    std::vector<bool> visited(count, false);
    distances[IndexOf(vertices, &MazeTileModel::IsStartTile, "the map has no start with a way out")] = 0;
    const std::size_t goal = IndexOf(vertices, &MazeTileModel::IsGoal, "the goal cannot be reached from the start");

    // One round fewer than there are tiles is enough, as the last one left has no unvisited
    // neighbour to improve.
    for (std::size_t round = 1; round < count; ++round) {
        const std::size_t nearest = DijkstraMinimumDistance(distances, visited, count);
        visited[nearest] = true;
        // No known path leads here, and adding 1 to Unreached would overflow.
        if (distances[nearest] == Unreached) {
            continue;
        }
        for (std::size_t other = 0; other < count; ++other) {
            // A tile at distance 2 offers its neighbours 3, which replaces Unreached but not a 3
            // or less. The search through the edges comes last, as it costs the most.
            if (!visited[other] && distances[nearest] + 1 < distances[other] &&
                AnyJoins(graph, vertices[nearest], vertices[other])) {
                distances[other] = distances[nearest] + 1;
            }
        }
    }
    // Catches a graph in separate parts, where the goal has an edge but no path from the start.
    if (distances[goal] == Unreached) {
        throw std::runtime_error("the goal cannot be reached from the start");
    }
    return distances[goal];
}

std::size_t MazeMapDijkstra::DijkstraMinimumDistance(const std::vector<int>& distances,
                                                     const std::vector<bool>& visited, std::size_t verticesCount) {
    std::size_t nearest = 0;
    int least = Unreached;
    bool found = false;
    for (std::size_t index = 0; index < verticesCount; ++index) {
        // The flag lets an Unreached tile be chosen when nothing nearer is left. Ties go to the
        // later index: unvisited distances 3, 1, 1 give index 2.
        if (!visited[index] && (!found || distances[index] <= least)) {
            least = distances[index];
            nearest = index;
            found = true;
        }
    }
    return nearest;
}

} // namespace Brindle::Maze
