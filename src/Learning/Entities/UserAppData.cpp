/*
 * Changes the shared record in place: coin sums that saturate instead of wrapping, and a list with
 * play statistics for each game. The list may be absent, and both statistics methods create it
 * when needed.
 */
#include "Learning/Entities/UserAppData.h"

#include "Engine/Core/Time.h"

#include <algorithm>
#include <limits>

namespace Brindle {
namespace {

// The builtin reports when the exact sum does not fit Number. With 2147483000 coins, adding 1000
// passes the int limit, so the sum becomes 2147483647; a negative delta that overflows gives the
// lowest value.
template <typename Number>
void AddSaturating(Number& sum, std::int64_t delta) {
    if (__builtin_add_overflow(sum, delta, &sum)) {
        sum = delta > 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
    }
}

} // namespace

std::vector<MiniGameGameplayStatsData> SharedUserAppDataEntity::GetDefaultDataContainerList() {
    return {{.LastPlayedDateTime = FromCivil({.Year = 1})}};
}

void SharedUserAppDataEntity::IncreaseCoins(int delta) {
    AddSaturating(Coins, delta);
    AddSaturating(TotalCoinsEarned, delta);
}

void SharedUserAppDataEntity::DecreaseCoins(int delta) {
    // Widened before negating, because the negative of the lowest int does not fit an int.
    AddSaturating(Coins, -std::int64_t{delta});
}

MiniGameGameplayStatsData SharedUserAppDataEntity::GetMiniGameGameplayStatusData(const std::string& miniGameId) {
    // The local wall clock, as the start of a run writes it, because the day it falls on is compared with today's.
    const MiniGameGameplayStatsData fresh{miniGameId, 0, Time::LocalNow()};
    if (!GameplayDataContainer) {
        GameplayDataContainer = std::vector{fresh};
    }
    const auto entry = std::ranges::find(*GameplayDataContainer, miniGameId, &MiniGameGameplayStatsData::GameId);
    return entry == GameplayDataContainer->end() ? fresh : *entry;
}

void SharedUserAppDataEntity::UpdateMiniGameGameplayStatusData(MiniGameGameplayStatsData data,
                                                               const std::string& miniGameId) {
    auto& entries = GameplayDataContainer ? *GameplayDataContainer : GameplayDataContainer.emplace();
    // Searches by miniGameId but stores data as it is, so data.GameId must equal miniGameId for
    // later lookups to find it.
    const auto entry = std::ranges::find(entries, miniGameId, &MiniGameGameplayStatsData::GameId);
    if (entry != entries.end()) {
        *entry = std::move(data);
        return;
    }
    // The default list's nameless entry gives way to the first real game.
    if (!entries.empty() && entries.front().GameId.empty()) {
        entries.erase(entries.begin());
    }
    entries.push_back(std::move(data));
}

} // namespace Brindle
