#pragma once

#include <optional>
#include <vector>

namespace Brindle::Runner {

/// The faster the run, the more stars and coins.
class RunnerRewards {
public:
    struct StarsTimeMatch {
        float MaxTime = 0;
        int StarsCount = 0;
    };

    RunnerRewards();

    /// The first band that the time fits, or none past the last.
    std::optional<StarsTimeMatch> GetBestMatchForSessionTime(float sessionTime) const;
    /// A finished run earns at least one star.
    int CalculateStarsForSessionTime(float sessionTime) const;
    /// Runs from 1 to 0 within each band, towards the loss of the next star.
    float CalculateCurrentProgressForSessionTime(float sessionTime) const;
    int CalculateCoinsCountForSessionTime(float sessionTime) const;

private:
    std::vector<StarsTimeMatch> _starsTimeMatches;
    int _maxCoinsReward = 10;
};

} // namespace Brindle::Runner
