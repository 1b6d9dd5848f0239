#pragma once

#include <array>
#include <string_view>

namespace Brindle::Maze {

/// There is no "none": a missing direction is an empty optional.
enum class MazeTileDirection : int { North = 1, South = 2, West = 3, East = 4 };

/// Every walk over directions takes them in this order, so that words, arrows and logs line up.
inline constexpr std::array AllDirections{MazeTileDirection::North, MazeTileDirection::South, MazeTileDirection::West,
                                          MazeTileDirection::East};

/// "None" for a value that is no direction.
constexpr std::string_view ToFriendlyString(MazeTileDirection direction) {
    switch (direction) {
    case MazeTileDirection::North: return "North";
    case MazeTileDirection::South: return "South";
    case MazeTileDirection::West: return "West";
    case MazeTileDirection::East: return "East";
    }
    return "None";
}

} // namespace Brindle::Maze
