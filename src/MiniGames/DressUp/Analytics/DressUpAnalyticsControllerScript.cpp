/*
 * Sends the wardrobe's events to analytics and keeps the session's totals. Each public Log method
 * describes one event, and those that matter for the report also update a counter first. The two
 * private Log overloads do the sending and drop the event when analytics is not available, while
 * the counters go on. LogDressUpRunFinished and SessionDataToDictionary read the same counters and
 * start time, so LogDressUpRunStarted has to come before both.
 */
#include "MiniGames/DressUp/Analytics/DressUpAnalyticsControllerScript.h"

#include "Engine/Core/Time.h"
#include "Foundation/Utils/DateUtils.h"
#include "MiniGames/DressUp/Analytics/DressUpAnalyticsEvents.h"
#include "Services/Analytics/Analytics.h"

#include <cmath>

namespace Brindle::DressUp {

using namespace DressUpAnalyticsEvents;

// Sets the zero point for every later duration. The counters are left alone, so they cover the
// component's whole life rather than the time since this call.
void DressUpAnalyticsControllerScript::LogDressUpRunStarted(const std::string& coins, int loadMilliseconds) {
    _runStartedAt = Time::RealTime();
    Log(RunStarted, EventParameter(CoinsTotalParam, coins), EventParameter(UxLoaderTimeParam, loadMilliseconds));
}

// Sends the totals as they stand and resets nothing, so SessionDataToDictionary can still be read
// afterwards.
void DressUpAnalyticsControllerScript::LogDressUpRunFinished() {
    Log(RunFinished, EventParameter(RunTimeParam, TimeExtensions::WholeMilliseconds(SecondsSinceStart())),
        EventParameter(CoinsSpentParam, _spentCoinsInSession),
        EventParameter(ItemsPurchasedParam, _itemsBoughtInSession),
        EventParameter(ItemsEquippedParam, _itemsPutOnInSession));
}

void DressUpAnalyticsControllerScript::LogDressUpTutorialFinished() {
    Log(TutorialFinished);
}

// Only this tap counts as a used hint; a tap on the hint's image is logged without being counted.
void DressUpAnalyticsControllerScript::LogDressUpHintButtonTapped(const std::string& category) {
    ++_hintsUsedInSession;
    Log(HintButtonTapped, EventParameter(CategoryParam, category));
}

void DressUpAnalyticsControllerScript::LogDressUpHintImageTapped(const std::string& itemName) {
    Log(HintImageTapped, EventParameter(ItemNameParam, itemName));
}

void DressUpAnalyticsControllerScript::LogDressUpMenuButtonTapped(const std::string& itemName,
                                                                  const std::string& itemState, int coins) {
    Log(MenuButtonTapped, EventParameter(ItemNameParam, itemName), EventParameter(ItemStateParam, itemState),
        EventParameter(CoinsTotalParam, coins));
}

void DressUpAnalyticsControllerScript::LogDressUpBackButtonTapped(const std::string& category) {
    Log(BackButtonTapped, EventParameter(CategoryParam, category));
}

void DressUpAnalyticsControllerScript::LogDressUpCoinsTapped() {
    Log(CoinsTapped);
}

void DressUpAnalyticsControllerScript::LogDressUpPolluTapped() {
    Log(PolluTapped);
}

// The only place where coins and bought items are added up. Two purchases of 120 and 80 leave 200
// coins spent and 2 items bought.
void DressUpAnalyticsControllerScript::LogDressUpPurchaseSucceeded(const std::string& itemName,
                                                                   const std::string& colour, int price) {
    _spentCoinsInSession += price;
    ++_itemsBoughtInSession;
    Log(PurchaseSucceeded, EventParameter(ItemNameParam, itemName), EventParameter(ColourParam, colour),
        EventParameter(PriceParam, price));
}

// Counts a not-enough-money screen and leaves the spent coins alone; the price is only reported.
void DressUpAnalyticsControllerScript::LogDressUpPurchaseFailed(const std::string& itemName, const std::string& colour,
                                                                int price) {
    ++_notEnoughMoneyScreensInSession;
    Log(PurchaseFailed, EventParameter(ItemNameParam, itemName), EventParameter(ColourParam, colour),
        EventParameter(PriceParam, price));
}

// A cancelled purchase changes no counter, so it shows up in the events but not in the session's
// report.
void DressUpAnalyticsControllerScript::LogDressUpPurchaseCanceled(const std::string& itemName,
                                                                  const std::string& colour, int price) {
    Log(PurchaseCanceled, EventParameter(ItemNameParam, itemName), EventParameter(ColourParam, colour),
        EventParameter(PriceParam, price));
}

// Counts each call, so putting the same item on twice adds two.
void DressUpAnalyticsControllerScript::LogDressUpItemEquipped(const std::string& itemName, const std::string& colour) {
    ++_itemsPutOnInSession;
    Log(ItemEquipped, EventParameter(ItemNameParam, itemName), EventParameter(ColourParam, colour));
}

// A snapshot that can be taken at any moment after the start. Time is in seconds here but in whole
// milliseconds in the finished event: 90.5 s is 90.5 here and 90500 there. The keys are plain
// strings that a reader of the dictionary has to match exactly.
RunDictionary DressUpAnalyticsControllerScript::SessionDataToDictionary() const {
    return RunDictionary{{"TimeSpentInSecondsPerSession", static_cast<float>(SecondsSinceStart())},
                         {"TotalCoinsSpentPerSession", _spentCoinsInSession},
                         {"NumberOfItemsBoughtPerSession", _itemsBoughtInSession},
                         {"NumberOfItemsPutOnPolluPerSession", _itemsPutOnInSession},
                         {"NumberOfNotEnoughMoneyScreensShownInSession", _notEnoughMoneyScreensInSession},
                         {"NumberOfHintInitiationsPerSession", _hintsUsedInSession}};
}

// Chosen over the template for an event without parameters, because a non-template function wins
// when both fit equally well.
void DressUpAnalyticsControllerScript::Log(const std::string& event) {
    if (Analytics* analytics = _analytics.Get()) {
        analytics->LogEvent(event);
    }
}

// Defined in the source file, which is enough as long as the private template is used only here; a
// call from another source file would not link.
template <class... Parameters>
void DressUpAnalyticsControllerScript::Log(const std::string& event, Parameters&&... parameters) {
    if (Analytics* analytics = _analytics.Get()) {
        analytics->LogEventWithParam(event, {std::forward<Parameters>(parameters)...});
    }
}

double DressUpAnalyticsControllerScript::SecondsSinceStart() const {
    return Time::RealTime() - _runStartedAt;
}

} // namespace Brindle::DressUp
