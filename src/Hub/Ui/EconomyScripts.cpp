/*
 * Shows the coin total and books earned coins to the user. Earnings arrive over the event bus,
 * gather in a pending sum and are booked at once if the user's data is initialized, or else when
 * user creation completes. The label is refreshed on enabling and on request, not by the booking
 * itself.
 */
#include "Hub/Ui/EconomyScripts.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Label.h"
#include "Foundation/Games/SharedEvents.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Ui/UIElementsEvents.h"
#include "Services/Analytics/Analytics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Brindle::Hub {

namespace {

constexpr char UserCreationCompleted[] = "user_creation_completed";

} // namespace

void TotalCoinsControllerScript::OnEnable() {
    Global<HubEconomyEvents>().OnShowTotalCoins.Add(WhileEnabled(), this, &TotalCoinsControllerScript::ShowCoinsAmount);
    ShowCoinsAmount();
}

void TotalCoinsControllerScript::ShowCoinsAmount() {
    // Before the user's data is ready the label shows 0.
    const bool hasUser = _sharedUserAppDataService && _sharedUserAppDataService->Initialized();
    CoinsText.SetText(std::to_string(hasUser ? _sharedUserAppDataService->Coins() : 0));
}

void EconomyEventsProcessorScript::Construct(ISharedUserAppDataService& sharedUserAppDataService,
                                             Analytics& analytics) {
    _sharedUserAppDataService = &sharedUserAppDataService;
    _analytics = &analytics;
}

void EconomyEventsProcessorScript::OnEnable() {
    EventBus::Listen(EconomyEvents::OnCoinsEarned, WhileEnabled(), this, &EconomyEventsProcessorScript::OnCoinsEarned);
    EventBus::Listen(UserCreationCompleted, WhileEnabled(), this, &EconomyEventsProcessorScript::ApplyPendingCoins);
}

void EconomyEventsProcessorScript::OnCoinsEarned(const BusMessage& message) {
    const int* delta = message.Get<int>();
    if (!delta) {
        CDebug::LogWarning("Coins were earned without a number");
        return;
    }
    // Added in 64 bits and then clamped, since an int sum could overflow: 2147483000 + 1000 is
    // kept as 2147483647.
    _pendingCoins = std::clamp(std::int64_t{_pendingCoins} + *delta, std::int64_t{std::numeric_limits<int>::min()},
                               std::int64_t{std::numeric_limits<int>::max()});
    ApplyPendingCoins();
}

void EconomyEventsProcessorScript::ApplyPendingCoins() {
    // The sum may be negative. Earnings of 5 and -5 before there is a user cancel out, and nothing
    // is pushed.
    if (_pendingCoins == 0 || !_sharedUserAppDataService->Initialized()) {
        return;
    }
    ISharedUserAppDataService& data = *_sharedUserAppDataService;
    // The pending sum is emptied before the call runs, so the same coins can't be booked twice.
    data.IncreaseCoins(std::exchange(_pendingCoins, 0));
    _analytics->SetAttribute(EconomyEvents::TotalCoinsEarned, std::to_string(data.TotalCoinsEarned()));
    // Tied to the app's lifetime, so a failure is logged even if this component is disabled by
    // then. The coins are not put back into the pending sum, as they were already added above.
    data.PushChanges().Finally(AppLifetime(), [](const Task<>& push) {
        if (push.IsFailed()) {
            Log::Error("Saving the earned coins failed: " + Failures::Describe(push.Error()));
        }
    });
}

} // namespace Brindle::Hub
