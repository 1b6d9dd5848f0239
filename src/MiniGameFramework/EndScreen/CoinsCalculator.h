#pragma once

#include <algorithm>
#include <cmath>

namespace Brindle::CoinsCalculator {

inline constexpr int MaxNumOfStars = 3;

/// The coins for a run's stars: their share of the reward, rounded up.
inline int CalculateNumberOfCoins(int maxReward, int score) {
    const float coinsPerStar = static_cast<float>(maxReward) / MaxNumOfStars;
    return std::min(maxReward, static_cast<int>(std::ceil(coinsPerStar * static_cast<float>(score))));
}

} // namespace Brindle::CoinsCalculator
