#pragma once

#include "Engine/Core/Lifetime.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"

#include <string>

namespace Brindle {
class Analytics;
class IGameplayController;
struct BusMessage;
} // namespace Brindle

namespace Brindle::Cooking {

class BlendingStationScript;
class CustomerSpawnerScript;
class CuttingBoardScript;
class TutorialManager;

/// Turns what happens at the drink bar into analytics events. It listens for as long as it lives.
class CookingGameAnalytics final : public Owner {
public:
    CookingGameAnalytics(Analytics& analytics, CustomerSpawnerScript& customerSpawnerScript,
                         CuttingBoardScript& cuttingBoard, BlendingStationScript& blendingStation,
                         TutorialManager& tutorialManager, IGameplayController& gameplayController);

    /// Seconds of real time since start-up.
    double StartTime = 0;
    double LoadedTime = 0;
    double FinishedTime = 0;

    void Unsubscribe() { EndLifetime(); }

    void LogCookingStart(const std::string& source);
    void LogCookingEnding(int stars, int successfulOrderCount, int totalCoins, float runTime);
    void LogSuccessfulServe();
    void LogUnsuccessfulServe();
    void LogIngredientTapped(const IngredientPtr& ingredient, bool isLegitimateAction);
    void LogCuttingBoardTapped(const std::string& actionName, bool isLegitimateAction);
    void LogVoiceOverInterruption(const std::string& type);

    /// Seconds as whole milliseconds, as a float holds them.
    static int Milliseconds(double seconds);

private:
    void Subscribe(CustomerSpawnerScript& spawner, CuttingBoardScript& board, BlendingStationScript& blender,
                   TutorialManager& tutorial);
    void OnVoiceOverInterrupted(const BusMessage& message);

    Analytics& _analytics;
    IGameplayController& _gameplayController;
    double _hintShowedAt = 0;
};

} // namespace Brindle::Cooking
