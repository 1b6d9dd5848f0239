/*
 * Declares the component that both reports the wardrobe's events and holds the session's totals.
 * Callers announce what happened through the public methods; the counters start at zero, change
 * only inside those methods and are never reset.
 */
#pragma once

#include "Data/Runs/RunHistory.h"
#include "Engine/Injection/LazyIfBound.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {
class Analytics;
}

namespace Brindle::DressUp {

/// Logs the wardrobe's analytics and counts what the session's report needs. Without analytics it only counts.
class DressUpAnalyticsControllerScript final : public Component {
public:
    // Keeps the lazy handle, not the service itself; the handle is asked again for each event.
    void Construct(LazyIfBound<Analytics> analytics) { _analytics = analytics; }

    void LogDressUpRunStarted(const std::string& coins, int loadMilliseconds);
    void LogDressUpRunFinished();
    void LogDressUpTutorialFinished();
    void LogDressUpHintButtonTapped(const std::string& category);
    void LogDressUpHintImageTapped(const std::string& itemName);
    void LogDressUpMenuButtonTapped(const std::string& itemName, const std::string& itemState, int coins);
    void LogDressUpBackButtonTapped(const std::string& category);
    void LogDressUpCoinsTapped();
    void LogDressUpPolluTapped();
    void LogDressUpPurchaseSucceeded(const std::string& itemName, const std::string& colour, int price);
    void LogDressUpPurchaseFailed(const std::string& itemName, const std::string& colour, int price);
    void LogDressUpPurchaseCanceled(const std::string& itemName, const std::string& colour, int price);
    void LogDressUpItemEquipped(const std::string& itemName, const std::string& colour);

    /// The session's report for the learning core and the run history.
    RunDictionary SessionDataToDictionary() const;

private:
    // For events without parameters.
    void Log(const std::string& event);
    template <class... Parameters>
    void Log(const std::string& event, Parameters&&... parameters);
    // Meaningful only after LogDressUpRunStarted; before that it measures from the clock's own
    // zero.
    double SecondsSinceStart() const;

    LazyIfBound<Analytics> _analytics;
    // A reading of Time::RealTime() in seconds, not a date.
    double _runStartedAt = 0;
    int _spentCoinsInSession = 0;
    int _itemsBoughtInSession = 0;
    int _itemsPutOnInSession = 0;
    // Raised by LogDressUpPurchaseFailed, not by a cancelled purchase.
    int _notEnoughMoneyScreensInSession = 0;
    int _hintsUsedInSession = 0;
};

} // namespace Brindle::DressUp
