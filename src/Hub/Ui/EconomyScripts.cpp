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

namespace Brindle::Hub {

void TotalCoinsControllerScript::OnEnable() {
    Global<HubEconomyEvents>().OnShowTotalCoins.Add(WhileEnabled(), this, &TotalCoinsControllerScript::ShowCoinsAmount);
    ShowCoinsAmount();
}

void TotalCoinsControllerScript::ShowCoinsAmount() {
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
}

void EconomyEventsProcessorScript::OnCoinsEarned(const BusMessage& message) {
    const int* delta = message.Get<int>();
    if (!delta || !_sharedUserAppDataService->Initialized()) {
        CDebug::LogWarning("Coins were earned without a number or without a user");
        return;
    }
    ISharedUserAppDataService& data = *_sharedUserAppDataService;
    data.SetCoins(data.Coins() + *delta);
    data.SetTotalCoinsEarned(data.TotalCoinsEarned() + *delta);
    _analytics->SetAttribute(EconomyEvents::TotalCoinsEarned, std::to_string(data.TotalCoinsEarned()));
    data.PushChanges().Finally(AppLifetime(), [](const Task<>& push) {
        if (push.IsFailed()) {
            Log::Error("Saving the earned coins failed: " + Failures::Describe(push.Error()));
        }
    });
}

} // namespace Brindle::Hub
