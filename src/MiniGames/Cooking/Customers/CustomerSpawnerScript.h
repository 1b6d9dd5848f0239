#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"
#include "MiniGames/Cooking/Stations/Interactivity.h"

#include <vector>

namespace Brindle {
class IVoiceOverSystem;
class UiRect;
} // namespace Brindle

namespace Brindle::Cooking {

class CookingGameSessionOrderIngredients;
class CustomerScript;
class OrderGenerator;

/// Brings a customer to a free place at the counter about once a second, and keeps the lists of those present and
/// of those waiting.
class CustomerSpawnerScript final : public Component, public IInteractable {
public:
    CustomerSpawnerScript(UiRect& container, std::vector<CustomerTemplate> customerPrefab,
                          std::vector<Vec2> spawnPoints, std::vector<Vec2> leavePoints,
                          std::vector<Vec2> destinationPoints, float spawnDelay);

    void Init(CookingGameSessionOrderIngredients& usedIngredientsContainer, OrderGenerator& orderGenerator,
              IVoiceOverSystem& voiceOverSystem);
    void SetFixedOrderData(OrderPtr orderData) { _fixedOrderData = std::move(orderData); }
    const OrderPtr& FixedOrderData() const { return _fixedOrderData; }

    void Pause();
    void Resume();
    /// Stops new customers only; those present go on.
    void StopSpawning() { _isPaused = true; }
    bool IsPaused() const { return _isPaused; }
    void Restart();
    CustomerScript* AnyBlockingVoiceOver() const;
    /// The first waiting customer who has no drink yet; the one a served drink goes to.
    CustomerScript* FirstUnservedCustomer() const;

    /// Every customer present, also one whose order is still being made.
    const std::vector<CustomerScript*>& Customers() const { return _customers; }
    const std::vector<CustomerScript*>& WaitingCustomers() const { return _waitingCustomers; }
    int GetNextCustomer();

    bool IsInteractable() const override { return _isInteractable; }
    void SetInteractable(bool isInteractable) override;
    void DisableAllButtonsExcept(const Button* button) override;
    void EnableAllButtons() override;

    Event<> OnCustomerArrived;
    Event<> OnCustomerHintOpened;
    Event<> OnCustomerHintClosed;
    Event<> OnCustomerLeavingUnsatisfied;
    Event<> OnCustomerSpeakClicked;
    /// The customer whose hint button was tapped last.
    CustomerScript* LastHintOpener() const { return _lastHintOpener; }

    static void ShuffleCustomersIds(std::vector<int>& ids);

private:
    void Update() override;
    Task<> SpawnCustomer(Lifetime session);
    void UpdateCustomer(CustomerScript& customer) const;
    void OnCustomerDestroyed(CustomerScript& customer);

    UiRect& _container;
    std::vector<CustomerTemplate> _customerPrefab;
    std::vector<Vec2> _spawnPoints;
    std::vector<Vec2> _leavePoints;
    std::vector<Vec2> _destinationPoints;
    std::vector<Vec2> _freeDestinationPoints;
    float _spawnDelay;
    CookingGameSessionOrderIngredients* _usedIngredientsContainer = nullptr;
    OrderGenerator* _orderGenerator = nullptr;
    IVoiceOverSystem* _voiceOverSystem = nullptr;
    OrderPtr _fixedOrderData;
    bool _isPaused = true;
    bool _isInteractable = true;
    bool _isAwaiting = false;
    double _lastSpawnTime = 0;
    std::vector<int> _customersIds;
    size_t _currentIdPosition = 0;
    std::vector<CustomerScript*> _customers;
    std::vector<CustomerScript*> _waitingCustomers;
    CustomerScript* _lastHintOpener = nullptr;
    /// Ends the making of a customer when the session restarts.
    Scope _session{this};
};

} // namespace Brindle::Cooking
