/*
 * Listens to the event bus while enabled and passes what it hears to analytics. Most of its state
 * serves one measurement: a start time, set by a scene request, a press of the sign-in button or
 * the component's own start, and a list of culprits gathered until the launch. OnLaunched turns
 * both into one event and clears them, so a further launch message logs nothing until a new start
 * time is set. Construct must come before the component is enabled, as the handlers use its
 * pointers unchecked.
 */
#include "Hub/Controller/WrapperCityAnalyticsScript.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Foundation/UI/Menu/MiniGameMenuEvents.h"
#include "Hub/Launch/CheckMiniGamePermissionsCommand.h"
#include "Hub/Ui/UIElementsEvents.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/ApplicationStatesTracker.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

#include <map>

namespace Brindle::Hub {

using namespace WrapperAnalyticsEvents;

namespace {

// A message that carries no string gives an empty text instead of failing.
std::string TextOf(const BusMessage& message) {
    const auto* text = message.Get<std::string>();
    return text ? *text : "";
}

} // namespace

void WrapperCityAnalyticsScript::Construct(Analytics& analytics, ApplicationStatesTracker& applicationStatesTracker) {
    _analytics = &analytics;
    _applicationStatesTracker = &applicationStatesTracker;
}

void WrapperCityAnalyticsScript::OnEnable() {
    const Lifetime enabled = WhileEnabled();
    EventBus::Listen(TapOnTheSpaceship, enabled, [this] { _analytics->LogEvent(TapOnTheSpaceship); });
    EventBus::Listen(OnWrapperSceneRequested, enabled, [this] { OnSceneRequested(); });
    EventBus::Listen(OnCulpritRegistered, enabled, [this](const BusMessage& message) { OnCulprit(message); });
    EventBus::Listen(OnWrapperLaunched, enabled, [this] { OnLaunched(); });
    EventBus::Listen(OnSigninPageShown, enabled, [this](const BusMessage& message) { OnSignInPageShown(message); });
    EventBus::Listen(ShowGenderSelectionScreen, enabled,
                     [this] { _analytics->LogEventWithParam(OnGenderScreenShown, {}); });
    // Restarts the clock, so the time spent on the sign-in screen before the press is not counted
    // as loading. Unlike a scene request, it keeps the culprits gathered so far.
    EventBus::Listen(UIElementsEvents::SignInButtonPressed, enabled,
                     [this] { _wrapperSceneRequestedAt = Time::RealTime(); });
    EventBus::Listen(MiniGameMenuEventNames::MenuSettingsInitialized, enabled,
                     [this](const BusMessage& message) { OnMenuSettingsInitialized(message); });
    EventBus::Listen(PermissionRequestProcessed, enabled,
                     [this](const BusMessage& message) { OnPermissionRequestShown(message); });
}

void WrapperCityAnalyticsScript::StartTimer() {
    // Replaces only the initial zero. A time set by an earlier request stays, and an empty value
    // does not equal 0.0, so a launch that was already logged is not timed again.
    if (_wrapperSceneRequestedAt == 0.0) {
        _wrapperSceneRequestedAt = Time::RealTime();
    }
}

void WrapperCityAnalyticsScript::ClearCulprits() {
    _loaderCulprits.clear();
}

void WrapperCityAnalyticsScript::OnSceneRequested() {
    ClearCulprits();
    _wrapperSceneRequestedAt = Time::RealTime();
}

void WrapperCityAnalyticsScript::OnCulprit(const BusMessage& message) {
    // Kept in order of arrival, duplicates included: the launch event reports the whole list and
    // names its last entry separately.
    _loaderCulprits.push_back(TextOf(message));
}

void WrapperCityAnalyticsScript::OnLaunched() {
    if (!_wrapperSceneRequestedAt) {
        return;
    }
    // A request at 12.0 seconds and a launch at 14.5 give 2500 milliseconds.
    const int loaderTime = static_cast<int>((Time::RealTime() - *_wrapperSceneRequestedAt) * 1000);
    _analytics->LogEventWithParam(OnWrapperLaunched,
                                  {{LoadTimeParam, loaderTime},
                                   {LoadCulpritsParam, Join(_loaderCulprits, ",")},
                                   {LoaderLastCulpritParam, _loaderCulprits.empty() ? "" : _loaderCulprits.back()},
                                   {OnWrapperLaunchedSourceParam, _applicationStatesTracker->LastState()}});
    ClearCulprits();
    // Changed after the event is logged, so this launch still names the sign-up screen as its
    // source, while the state added here stands for what follows.
    if (_applicationStatesTracker->LastState() == OnWrapperLaunchedSourceSignupScreenParam) {
        _applicationStatesTracker->AddState(OnWrapperLaunchedSourceAppStartParam);
    }
    _wrapperSceneRequestedAt.reset();
}

void WrapperCityAnalyticsScript::OnSignInPageShown(const BusMessage& message) {
    // OnLaunched looks for this state to tell a launch that came by way of the sign-in page.
    _applicationStatesTracker->AddState(OnWrapperLaunchedSourceSignupScreenParam);
    _analytics->LogEventWithParam(OnSigninPageShown, {{SignInContextParam, TextOf(message)}});
}

void WrapperCityAnalyticsScript::OnMenuSettingsInitialized(const BusMessage& message) {
    // A payload of another type is ignored, and the attributes stay as they were.
    if (const auto* attributes = message.Get<AnalyticsAttributes>()) {
        _analytics->SetAttributes(*attributes);
    }
}

void WrapperCityAnalyticsScript::OnPermissionRequestShown(const BusMessage& message) {
    EventParameters parameters;
    // In the order in which the permission check put them, which the servers expect.
    if (const auto* pairs = message.Get<PermissionRequestData>()) {
        for (const auto& [name, value] : *pairs) {
            parameters.emplace_back(name, value);
        }
    }
    // Sent even when the message carried no pairs, then without parameters.
    _analytics->LogEventWithParam(PermissionRequestProcessed, parameters);
}

} // namespace Brindle::Hub
