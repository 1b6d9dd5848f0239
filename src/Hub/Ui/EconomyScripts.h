#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Analytics;
class ISharedUserAppDataService;
class Label;
struct BusMessage;
} // namespace Brindle

namespace Brindle::Hub {

/// The coins of the current user, as they were when it was shown.
class TotalCoinsControllerScript final : public Component {
public:
    explicit TotalCoinsControllerScript(Label& coinsText) : CoinsText(coinsText) {}
    void Construct(ISharedUserAppDataService& sharedUserAppDataService) {
        _sharedUserAppDataService = &sharedUserAppDataService;
    }

    void ShowCoinsAmount();

    Label& CoinsText;

private:
    void OnEnable() override;

    ISharedUserAppDataService* _sharedUserAppDataService = nullptr;
};

/// Adds the coins that a game reports to the user. It lives as long as the app, since games end in their own scenes.
class EconomyEventsProcessorScript final : public Component {
public:
    void Construct(ISharedUserAppDataService& sharedUserAppDataService, Analytics& analytics);

private:
    void OnEnable() override;
    void OnCoinsEarned(const BusMessage& message);
    void ApplyPendingCoins();

    ISharedUserAppDataService* _sharedUserAppDataService = nullptr;
    Analytics* _analytics = nullptr;
    /// Coins earned before a user is held, kept until one is.
    int _pendingCoins = 0;
};

} // namespace Brindle::Hub
