/*
 * Fills the free places at the counter with customers and passes on what they report as events of
 * its own. Update starts one SpawnCustomer at a time, and that coroutine takes a place, picks a
 * look, creates the customer and waits for its order to be set. A customer joins _waitingCustomers
 * when it reports the start of its wait; its destruction takes it off both lists and returns its
 * place. The spawner starts paused, so both Init and Resume must run before anyone comes.
 */
#include "MiniGames/Cooking/Customers/CustomerSpawnerScript.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/UiRect.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGames/Cooking/Customers/CustomerScript.h"
#include "MiniGames/Cooking/Orders/OrderGenerator.h"
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"

#include <algorithm>
#include <numeric>

namespace Brindle::Cooking {

// _freeDestinationPoints is copied from the member, since the parameter has already been moved
// from; this relies on _destinationPoints being declared before it in the class.
CustomerSpawnerScript::CustomerSpawnerScript(UiRect& container, std::vector<CustomerTemplate> customerPrefab,
                                             std::vector<Vec2> spawnPoints, std::vector<Vec2> leavePoints,
                                             std::vector<Vec2> destinationPoints, float spawnDelay)
    : _container(container), _customerPrefab(std::move(customerPrefab)), _spawnPoints(std::move(spawnPoints)),
      _leavePoints(std::move(leavePoints)), _destinationPoints(std::move(destinationPoints)),
      _freeDestinationPoints(_destinationPoints), _spawnDelay(spawnDelay) {}

void CustomerSpawnerScript::Init(CookingGameSessionOrderIngredients& usedIngredientsContainer,
                                 OrderGenerator& orderGenerator, IVoiceOverSystem& voiceOverSystem) {
    _usedIngredientsContainer = &usedIngredientsContainer;
    _orderGenerator = &orderGenerator;
    _voiceOverSystem = &voiceOverSystem;
}

void CustomerSpawnerScript::Update() {
    if (_isAwaiting || _isPaused || !_orderGenerator) {
        return;
    }
    // The delay counts from the end of the last SpawnCustomer, not from its start: with a delay of
    // 1 and an order set at 5.0, the next customer can come once the time is past 6.0.
    if (Time::GameTime() - _lastSpawnTime > _spawnDelay && !_freeDestinationPoints.empty() &&
        !_usedIngredientsContainer->UsedIngredientsLimitReached()) {
        SpawnCustomer(_session);
    }
}

Task<> CustomerSpawnerScript::SpawnCustomer(Lifetime) {
    _isAwaiting = true;
    const size_t placeIndex = static_cast<size_t>(Random::Range(0, static_cast<int>(_freeDestinationPoints.size())));
    const Vec2 place = _freeDestinationPoints[placeIndex];
    const CustomerTemplate& customerTemplate = _customerPrefab.at(static_cast<size_t>(GetNextCustomer()));
    const Vec2 spawn = _spawnPoints[static_cast<size_t>(Random::Range(0, static_cast<int>(_spawnPoints.size())))];
    CustomerScript& customer = AddCustomer(_container, customerTemplate, spawn);

    // It counts as present from its creation, so that pause, restart and the end of the run reach it too.
    _customers.push_back(&customer);
    _freeDestinationPoints.erase(_freeDestinationPoints.begin() + static_cast<std::ptrdiff_t>(placeIndex));
    if (_isPaused) {
        customer.Pause();
    }
    customer.OnWaitStart.Add(this, [this](CustomerScript& arrived) {
        _waitingCustomers.push_back(&arrived);
        OnCustomerArrived.Invoke();
    });
    customer.OnWaitEnd.Add(this, [this](CustomerScript& left) { std::erase(_waitingCustomers, &left); });
    customer.OnDestroyed.Add(this, &CustomerSpawnerScript::OnCustomerDestroyed);
    customer.OnLeavingUnsatisfied.Add(this, [this](CustomerScript&) { OnCustomerLeavingUnsatisfied.Invoke(); });
    customer.OnHintOpened.Add(this, [this, &customer] {
        _lastHintOpener = &customer;
        OnCustomerHintOpened.Invoke();
    });
    customer.OnHintClosed.Add(this, [this] { OnCustomerHintClosed.Invoke(); });
    customer.OnSpeakClicked.Add(this, [this](CustomerScript&) { OnCustomerSpeakClicked.Invoke(); });

    // Has to be set before the wait below, because OnCustomerDestroyed reads it to free the place,
    // even for a customer deleted while its order is still being set.
    customer.SetDestinationPosition(place);
    customer.SetLeavingPosition(
        _leavePoints[static_cast<size_t>(Random::Range(0, static_cast<int>(_leavePoints.size())))]);
    customer.SetVoiceOverSystem(*_voiceOverSystem);
    const OrderPtr order = _fixedOrderData ? _fixedOrderData : _orderGenerator->Generate();
    co_await customer.SetOrderData(order);
    UpdateCustomer(customer);
    _isAwaiting = false;
    _lastSpawnTime = Time::GameTime();
}

void CustomerSpawnerScript::OnCustomerDestroyed(CustomerScript& customer) {
    std::erase(_customers, &customer);
    std::erase(_waitingCustomers, &customer);
    // Without this, LastHintOpener would go on returning a customer that no longer exists.
    if (_lastHintOpener == &customer) {
        _lastHintOpener = nullptr;
    }
    _freeDestinationPoints.push_back(customer.DestinationPosition());
}

void CustomerSpawnerScript::UpdateCustomer(CustomerScript& customer) const {
    customer.SetInteractable(_isInteractable);
    customer.SetHasTimeout(!_fixedOrderData);
}

// The first round follows the order of the templates, later rounds a shuffled one. With three
// templates the first calls return 0, 1 and 2; the fourth shuffles, returns slot 0 and leaves the
// position at 1 for the fifth. Restart does not rewind this.
int CustomerSpawnerScript::GetNextCustomer() {
    const int count = static_cast<int>(_customerPrefab.size());
    if (_customersIds.empty()) {
        _customersIds.resize(static_cast<size_t>(count));
        std::iota(_customersIds.begin(), _customersIds.end(), 0);
        if (count < 2) {
            CDebug::LogError("The drink bar has fewer than two customer looks; the one it has comes every time");
        }
    }
    if (_currentIdPosition < _customersIds.size()) {
        return _customersIds[_currentIdPosition++];
    }
    if (count >= 2) {
        ShuffleCustomersIds(_customersIds);
    }
    _currentIdPosition = 1;
    return _customersIds[0];
}

void CustomerSpawnerScript::ShuffleCustomersIds(std::vector<int>& ids) {
    const int count = static_cast<int>(ids.size());
    if (count < 2) {
        return;
    }
    for (int index = 0; index <= count - 2; ++index) {
        std::swap(ids[static_cast<size_t>(index)], ids[static_cast<size_t>(Random::Range(0, count - 1))]);
    }
    // The last one never stays last, so no template comes twice in a row across a shuffle.
    std::swap(ids[static_cast<size_t>(count - 1)], ids[static_cast<size_t>(Random::Range(1, count))]);
}

void CustomerSpawnerScript::Pause() {
    _isPaused = true;
    for (CustomerScript* customer : _customers) {
        customer->Pause();
    }
}

void CustomerSpawnerScript::Resume() {
    // Also lifts StopSpawning, which uses the same flag.
    _isPaused = false;
    for (CustomerScript* customer : _customers) {
        customer->Resume();
    }
}

// Resetting the session first ends a SpawnCustomer that is still waiting, so it cannot resume with
// a deleted customer. Its closing lines then never run, so _isAwaiting is cleared here; otherwise
// Update would stay blocked.
void CustomerSpawnerScript::Restart() {
    _session.Reset();
    _isAwaiting = false;
    // The loop walks a copy because a deletion can lead to OnCustomerDestroyed, which erases from
    // _customers.
    const std::vector<CustomerScript*> present = _customers;
    for (CustomerScript* customer : present) {
        customer->ForceDelete();
    }
    _customers.clear();
    _waitingCustomers.clear();
}

CustomerScript* CustomerSpawnerScript::AnyBlockingVoiceOver() const {
    const auto found = std::ranges::find_if(_waitingCustomers, &CustomerScript::IsBlockingCommandRun);
    return found == _waitingCustomers.end() ? nullptr : *found;
}

// A customer in AskingToCookAgain still qualifies, as IsServed leaves that state out. Customers
// are listed in the order their waits began, so the earliest one wins.
CustomerScript* CustomerSpawnerScript::FirstUnservedCustomer() const {
    const auto found = std::ranges::find_if(_waitingCustomers, [](const CustomerScript* customer) {
        return !customer->IsServed() && customer->IsOrderDataSet();
    });
    return found == _waitingCustomers.end() ? nullptr : *found;
}

void CustomerSpawnerScript::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    for (CustomerScript* customer : _customers) {
        // This refreshes the timeout too, so customers already present follow a fixed order set or
        // removed since they came; SetFixedOrderData alone does not reach them.
        UpdateCustomer(*customer);
    }
}

void CustomerSpawnerScript::DisableAllButtonsExcept(const Button* button) {
    for (CustomerScript* customer : _customers) {
        customer->DisableAllButtonsExcept(button);
    }
}

void CustomerSpawnerScript::EnableAllButtons() {
    for (CustomerScript* customer : _customers) {
        customer->EnableAllButtons();
    }
}

} // namespace Brindle::Cooking
