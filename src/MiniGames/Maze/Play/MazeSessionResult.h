#pragma once

#include "Data/Runs/RunHistory.h"

#include <string>

namespace Brindle::Maze {

/// A finished run, scored by how close the child came to the fewest moves.
class MazeSessionResult {
public:
    static constexpr float TwoStarsMultiplier = 1.5f;

    MazeSessionResult(int minWaypoints, int passedWaypoints, int coinsForThreeStars)
        : MinWaypoints(minWaypoints), PassedWaypoints(passedWaypoints), CoinsForThreeStars(coinsForThreeStars) {}

    int MinWaypoints;
    int PassedWaypoints;
    /// Carried for the record; the coins are fixed by the stars.
    int CoinsForThreeStars;

    int Stars() const;
    int Coins() const;
    /// "moves / least moves".
    std::string ToFriendlyString() const;
    RunDictionary ToDictionary() const;
};

} // namespace Brindle::Maze
