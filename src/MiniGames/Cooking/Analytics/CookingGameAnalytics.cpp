/*
 * Logs the course of a cooking run. The constructor subscribes to the customers, the cutting
 * board, the blender and the tutorial, and their events are logged as they come; the game itself
 * calls the public Log methods for the start, the end, the serves and the fruit taps. Durations
 * are differences of real time readings, sent as milliseconds. StartTime has to be set before the
 * start or the tutorial's end is logged, because both are measured from it.
 */
#include "MiniGames/Cooking/Analytics/CookingGameAnalytics.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Utils/DateUtils.h"
#include "MiniGames/Cooking/Analytics/CookingAnalyticsStrings.h"
#include "MiniGames/Cooking/Customers/CustomerSpawnerScript.h"
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"
#include "MiniGames/Cooking/Tutorial/TutorialManager.h"
#include "Services/Analytics/Analytics.h"

#include <cmath>

namespace Brindle::Cooking {

using namespace CookingAnalyticsStrings;

CookingGameAnalytics::CookingGameAnalytics(Analytics& analytics, CustomerSpawnerScript& customerSpawnerScript,
                                           CuttingBoardScript& cuttingBoard, BlendingStationScript& blendingStation,
                                           TutorialManager& tutorialManager, IGameplayController& gameplayController)
    : _analytics(analytics), _gameplayController(gameplayController) {
    Subscribe(customerSpawnerScript, cuttingBoard, blendingStation, tutorialManager);
}

// Callers that read the clock subtract as doubles first, so only the short difference is narrowed
// to a float, not the ever larger reading itself. 61.5 seconds give 61500.
int CookingGameAnalytics::Milliseconds(double seconds) {
    return TimeExtensions::WholeMilliseconds(static_cast<float>(seconds));
}

void CookingGameAnalytics::Subscribe(CustomerSpawnerScript& spawner, CuttingBoardScript& board,
                                     BlendingStationScript& blender, TutorialManager& tutorial) {
    // The handlers capture this, so each is registered with this object as its owner; Unsubscribe
    // ends that lifetime and the handlers with it.
    spawner.OnCustomerArrived.Add(*this, [this] { _analytics.LogEvent(CookingCustomerArrived); });
    spawner.OnCustomerHintOpened.Add(*this, [this] {
        // One field holds the moment of opening, so a second opening before a close restarts the
        // measurement. Opened at 100 and closed at 103.5, the hint is logged with 3500.
        _hintShowedAt = Time::RealTime();
        _analytics.LogEvent(CookingHintOpened);
    });
    spawner.OnCustomerHintClosed.Add(*this, [this] {
        _analytics.LogEventWithParam(CookingHintClosed, {{RunTime, Milliseconds(Time::RealTime() - _hintShowedAt)}});
    });
    // Logged when a customer leaves because its patience has run out.
    spawner.OnCustomerLeavingUnsatisfied.Add(*this, [this] { _analytics.LogEvent(CookingPatienceMeterUp); });
    // Asking to hear the order again is counted as an interruption, of the type for a repeated
    // order.
    spawner.OnCustomerSpeakClicked.Add(*this, [this] { LogVoiceOverInterruption(RepeatOrder); });

    board.OnPrepareTapped.Add(
        *this, [this](const IngredientPtr&, bool isLegitimate) { LogCuttingBoardTapped(Prepare, isLegitimate); });
    // The board's compost event carries no flag, so the action is logged as legitimate.
    board.OnCompostTapped.Add(*this, [this](const IngredientPtr&) { LogCuttingBoardTapped(Compost, true); });
    board.OnIngredientClick.Add(*this, [this] { _analytics.LogEvent(CookingIngredientOnBoardTapped); });

    // The handlers below copy this helper, because they outlive the local variable; the copy still
    // reaches the analytics through this.
    const auto logBlenderButton = [this](const char* action) {
        _analytics.LogEventWithParam(CookingBlenderButtonTapped, {{ActionName, action}});
    };
    blender.OnServe.Add(*this, [logBlenderButton](const std::vector<BlendableElement>&) { logBlenderButton(Serve); });
    blender.OnBlend.Add(*this, [logBlenderButton] { logBlenderButton(Blend); });
    blender.OnCompost.Add(*this, [logBlenderButton] { logBlenderButton(Compost); });
    blender.OnClick.Add(*this, [this] { _analytics.LogEvent(CookingBlenderTapped); });
    blender.OnExtraIngredient.Add(*this, [this](const std::string& name) {
        _analytics.LogEventWithParam(CookingExtraIngredientTapped, {{IngredientName, name}});
    });

    tutorial.OnTutorialCompleted.Add(*this, [this] {
        // Counted from StartTime and not from LoadedTime, so the loading is part of it.
        _analytics.LogEventWithParam(CookingTutorialFinished, {{RunTime, Milliseconds(Time::RealTime() - StartTime)}});
    });
    // Other interruptions arrive by name over the bus, from senders this class need not know.
    EventBus::Listen(CookingVoiceoverInterrupted, this, &CookingGameAnalytics::OnVoiceOverInterrupted);
}

void CookingGameAnalytics::OnVoiceOverInterrupted(const BusMessage& message) {
    // A message that carries something other than a string gives null here and is ignored.
    if (const auto* type = message.Get<std::string>()) {
        LogVoiceOverInterruption(*type);
    }
}

void CookingGameAnalytics::LogCookingStart(const std::string& source) {
    // With StartTime at 12 and this reading at 14.5, the load time is logged as 2500.
    LoadedTime = Time::RealTime();
    _analytics.LogEventWithParam(CookingStarted,
                                 {{Source, source}, {UxLoadTime, Milliseconds(LoadedTime - StartTime)}});
}

// The run time comes from the caller in seconds and is not derived from LoadedTime and
// FinishedTime; the latter is only recorded here.
void CookingGameAnalytics::LogCookingEnding(int stars, int successfulOrderCount, int totalCoins, float runTime) {
    FinishedTime = Time::RealTime();
    _analytics.LogEventWithParam(CookingRunFinished, {{RunTime, Milliseconds(runTime)},
                                                      {NumberOfCorrectDrinks, successfulOrderCount},
                                                      {Coins, totalCoins},
                                                      {Stars, stars}});
}

void CookingGameAnalytics::LogSuccessfulServe() {
    _analytics.LogEvent(CookingCorrectDrinkServed);
}

void CookingGameAnalytics::LogUnsuccessfulServe() {
    _analytics.LogEvent(CookingIncorrectDrinkServed);
}

// The ingredient is read at once, so it must not be null.
void CookingGameAnalytics::LogIngredientTapped(const IngredientPtr& ingredient, bool isLegitimateAction) {
    // A text here, unlike the board's flag: stored events already read so.
    _analytics.LogEventWithParam(CookingFruitTapped, {{FruitName, ingredient->ContentIdentifier},
                                                      {IsLegitimateAction, isLegitimateAction ? "True" : "False"}});
}

void CookingGameAnalytics::LogCuttingBoardTapped(const std::string& actionName, bool isLegitimateAction) {
    _analytics.LogEventWithParam(CookingCuttingBoardButtonTapped,
                                 {{ActionName, actionName}, {IsLegitimateAction, isLegitimateAction}});
}

// Both the speak button's handler and the bus messages end here, so their events have the same
// form.
void CookingGameAnalytics::LogVoiceOverInterruption(const std::string& type) {
    _analytics.LogEventWithParam(CookingVoiceoverInterrupted, {{InterruptedVoiceoverType, type}});
}

} // namespace Brindle::Cooking
