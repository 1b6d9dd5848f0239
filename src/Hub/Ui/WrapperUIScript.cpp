/*
 * Connects the main buttons with their actions and decides when they are visible. The map's event
 * or a direct call asks for the buttons, which appear once the shared data has a user. Showing and
 * hiding share the `_showing` scope, so the latest request replaces any wait still pending.
 */
#include "Hub/Ui/WrapperUIScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Learning/Entities/UserServices.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

// Has to come before `Awake`, which reads `_map` to decide whether to subscribe. A null map is
// allowed; the buttons then wait for a direct call of `ShowMainUIElements`.
void WrapperUIScript::Construct(Analytics& analytics, ISharedDataService& sharedDataService,
                                LocationMapGeneratorScript* map) {
    _analytics = &analytics;
    _sharedDataService = &sharedDataService;
    _map = map;
}

void WrapperUIScript::Awake() {
    _buttons.Settings.OnClick.Add(this, &WrapperUIScript::ShowSettings);
    _buttons.Coins.OnClick.Add(this, &WrapperUIScript::ShowShop);
    _buttons.NextLocation.OnClick.Add(this, &WrapperUIScript::GoToNextLocation);
    if (_map) {
        _map->OnLaterEntryShown.Add(this, &WrapperUIScript::ShowMainUIElements);
    }
}

void WrapperUIScript::ShowMainUIElements() {
    // Drops an earlier wait, so repeated calls leave one pending wait instead of several.
    _showing.Reset();
    WaitUntil(_showing, [this] { return _sharedDataService->User() != nullptr; }).Then(_showing, [this] {
        _buttons.MainElements.SetActive(true);
    });
}

void WrapperUIScript::HideMainUIElements() {
    // Without this reset, a wait begun earlier would turn the buttons on again as soon as a user
    // appeared.
    _showing.Reset();
    _buttons.MainElements.SetActive(false);
}

bool WrapperUIScript::AreMainUIElementsShown() const {
    // Also false when the box itself is on but an object above it is inactive.
    return _buttons.MainElements.IsActiveInHierarchy();
}

void WrapperUIScript::ShowSettings() {
    _analytics->LogEvent(WrapperAnalyticsEvents::OnSettingsOpened);
    // Runs the template function, which builds a new popup for this click.
    Object().Instantiate(_settingsPopup);
}

void WrapperUIScript::ShowShop() {
    _analytics->LogEvent(WrapperAnalyticsEvents::OnWrapperCoinsTapped);
}

void WrapperUIScript::GoToNextLocation() {
    _analytics->LogEvent(WrapperAnalyticsEvents::OnWrapperNextLocationTapped);
}

} // namespace Brindle::Hub
