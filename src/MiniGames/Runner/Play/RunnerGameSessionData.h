/*
 * Collects the figures of one run in memory: time is added piece by piece, items are counted per
 * content identifier, and coins and stars are set from outside. Totals are summed from the maps on
 * demand, so no separate counter has to be kept in step with them.
 */
#pragma once

#include "Data/Runs/RunHistory.h"

#include <map>
#include <string>

namespace Brindle::Runner {

/// What a run achieved. The stored run history reads its keys and units.
class RunnerGameSessionData {
public:
    static constexpr char TotalRunTimeInSecondsKey[] = "TotalRunTimeInSeconds";
    static constexpr char TotalStarsEarnedKey[] = "TotalStarsEarned";
    static constexpr char TotalCoinsEarnedKey[] = "TotalCoinsEarned";
    static constexpr char TotalFailedItemsKey[] = "TotalFailedItems";
    static constexpr char SystemDeltaTimeKey[] = "SystemDeltaTime";

    void AddTime(float seconds) { _sessionTime += seconds; }
    float SessionTime() const { return _sessionTime; }
    int CoinsRewardCount() const { return _coinsRewardCount; }
    void SetCoinsRewardCount(int coins) { _coinsRewardCount = coins; }

    // operator[] inserts a missing identifier with 0, so its first failure gives 1 and its third
    // gives 3.
    void RegisterFailedItem(const std::string& contentIdentifier) { ++_failedItemCounts[contentIdentifier]; }
    void RegisterSuccessfulItem(const std::string& contentIdentifier) { ++_successfulItemCounts[contentIdentifier]; }
    int CalculateFailedItemsCount() const;
    int CalculateSuccessfulItemsCount() const;
    const std::map<std::string, int>& FailedItemCounts() const { return _failedItemCounts; }

    /// The run time goes in whole milliseconds, although its key names seconds.
    RunDictionary ToDictionary() const;

    int MillisecondsSinceCreated = 0;
    // Starts at the highest count that RunnerRewards gives, so a run that nobody rates goes out
    // with 3.
    int StarsCount = 3;

private:
    float _sessionTime = 0;
    int _coinsRewardCount = 0;
    std::map<std::string, int> _failedItemCounts;
    std::map<std::string, int> _successfulItemCounts;
};

} // namespace Brindle::Runner
