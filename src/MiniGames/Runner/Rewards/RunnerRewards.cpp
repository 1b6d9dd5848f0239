/*
 * Turns a run's time into stars, a progress value and coins, all from one list of time bands.
 * Stars and progress use the first band that fits, while coins fall in a straight line between the
 * shortest and the longest band.
 */
#include "MiniGames/Runner/Rewards/RunnerRewards.h"

#include <algorithm>
#include <cmath>

namespace Brindle::Runner {

// Must stay in ascending order of MaxTime, as the lookups stop at the first fit: with 90 in front,
// a 50 s run would get 1 star.
RunnerRewards::RunnerRewards() : _starsTimeMatches{{60, 3}, {75, 2}, {90, 1}} {}

std::optional<RunnerRewards::StarsTimeMatch> RunnerRewards::GetBestMatchForSessionTime(float sessionTime) const {
    const auto found = std::ranges::find_if(_starsTimeMatches,
                                            [&](const StarsTimeMatch& match) { return sessionTime <= match.MaxTime; });
    return found == _starsTimeMatches.end() ? std::nullopt : std::optional(*found);
}

int RunnerRewards::CalculateStarsForSessionTime(float sessionTime) const {
    const auto match = GetBestMatchForSessionTime(sessionTime);
    return match ? match->StarsCount : 1;
}

float RunnerRewards::CalculateCurrentProgressForSessionTime(float sessionTime) const {
    for (size_t index = 0; index < _starsTimeMatches.size(); ++index) {
        if (sessionTime <= _starsTimeMatches[index].MaxTime) {
            const float start = index == 0 ? 0.0f : _starsTimeMatches[index - 1].MaxTime;
            // At 66 s the band is 60 to 75, so this gives 1 - 6 / 15 = 0.6. Exactly 75 s gives 0,
            // and just after that the next band starts again near 1.
            return 1 - (sessionTime - start) / (_starsTimeMatches[index].MaxTime - start);
        }
    }
    return 0;
}

int RunnerRewards::CalculateCoinsCountForSessionTime(float sessionTime) const {
    const auto [lowest, highest] = std::ranges::minmax(_starsTimeMatches, {}, &StarsTimeMatch::MaxTime);
    const float low = lowest.MaxTime;
    const float high = highest.MaxTime;
    if (sessionTime < low) {
        return _maxCoinsReward;
    }
    if (sessionTime > high) {
        return 0;
    }
    // Each step is rounded to single precision: in double, 66 s, 75 s and 84 s each pay a coin too few.
    const float perSecond = static_cast<float>(_maxCoinsReward) / (high - low);
    const float over = sessionTime - low;
    const float lost = over * perSecond;
    float coins = static_cast<float>(_maxCoinsReward) - lost;
    // Shortly before the end the line falls below one coin, as at 89 s with 10 - 9.67 = 0.33, and
    // is lifted to 1. Exactly 90 s is left out and pays 0.
    if (coins < 1 && sessionTime < high) {
        coins = 1;
    }
    return static_cast<int>(std::floor(coins));
}

} // namespace Brindle::Runner
