/*
 * Scores a run by comparing the moves made with the least possible: Stars() sets the grade, and
 * Coins() and ToDictionary() are worked out from it.
 */
#include "MiniGames/Maze/Play/MazeSessionResult.h"

#include <fmt/format.h>

namespace Brindle::Maze {

int MazeSessionResult::Stars() const {
    // With MinWaypoints at 10, 10 moves earn 3 stars, 11 to 15 earn 2, and 16 or more earn 1.
    if (PassedWaypoints == MinWaypoints) {
        return 3;
    }
    if (PassedWaypoints > MinWaypoints && static_cast<float>(MinWaypoints) * TwoStarsMultiplier >= PassedWaypoints) {
        return 2;
    }
    return 1;
}

int MazeSessionResult::Coins() const {
    switch (Stars()) {
    case 3: return 20;
    case 2: return 12;
    default: return 9;
    }
}

std::string MazeSessionResult::ToFriendlyString() const {
    return fmt::format("{} / {}", PassedWaypoints, MinWaypoints);
}

RunDictionary MazeSessionResult::ToDictionary() const {
    return RunDictionary{{"PassedWaypoints", PassedWaypoints},
                         {"MinWaypoints", MinWaypoints},
                         {"TotalStarsEarned", Stars()},
                         {"TotalCoinsEarned", Coins()}};
}

} // namespace Brindle::Maze
