/*
 * Adds up a run's item counts when asked and packs its results into the dictionary of the run
 * history.
 */
#include "MiniGames/Runner/Play/RunnerGameSessionData.h"

#include "Foundation/Utils/DateUtils.h"
#include <cmath>
#include <numeric>

namespace Brindle::Runner {

namespace {

// Adds the counts, not the keys: {"cat": 2, "dog": 1} gives 3, and an empty map gives 0.
int Sum(const std::map<std::string, int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

} // namespace

int RunnerGameSessionData::CalculateFailedItemsCount() const {
    return Sum(_failedItemCounts);
}

int RunnerGameSessionData::CalculateSuccessfulItemsCount() const {
    return Sum(_successfulItemCounts);
}

RunDictionary RunnerGameSessionData::ToDictionary() const {
    return {{TotalRunTimeInSecondsKey, TimeExtensions::WholeMilliseconds(_sessionTime)},
            {TotalStarsEarnedKey, StarsCount},
            {TotalCoinsEarnedKey, _coinsRewardCount},
            {TotalFailedItemsKey, CalculateFailedItemsCount()},
            {SystemDeltaTimeKey, MillisecondsSinceCreated}};
}

} // namespace Brindle::Runner
