/*
 * Turns taps on the pause screen's buttons into bus events for analytics. The constructor hooks
 * the listeners, and every event goes out through Report, which adds the launch source. A pause
 * tap outside straight-exit mode stamps the time, and a resume tap sends how long ago that stamp
 * was set.
 */
#include "MiniGameFramework/Pause/PauseComponentAnalyticsScript.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Games/SharedEvents.h"
#include "Services/Analytics/ApplicationStatesTracker.h"

namespace Brindle {

namespace {

void Report(std::string_view event, DataGroup values = {}) {
    // The source goes in front of the event's own values, so {2500} is sent as {source, 2500}.
    values.insert(values.begin(), Global<WrapperAnalyticsValues>().WrapperLaunchSource);
    EventBus::EmitGroup(event, std::move(values));
}

} // namespace

// These listen ahead of the screen, whose listeners may change StraightExit.
PauseComponentAnalyticsScript::PauseComponentAnalyticsScript(PauseButtons buttons, IPauseComponent& pauseComponent)
    : _pauseComponent(pauseComponent) {
    buttons.Left.OnClick.Add(this, &PauseComponentAnalyticsScript::OnPauseButtonClick);
    buttons.Right.OnClick.Add(this, &PauseComponentAnalyticsScript::OnPauseButtonClick);
    buttons.Home.OnClick.Add(this, [] { Report(CommonAnalyticsEvents::OnHomeButtonTapped); });
    buttons.Help.OnClick.Add(this, [] { Report(CommonAnalyticsEvents::OnHelpButtonTapped); });
    buttons.Resume.OnClick.Add(this, &PauseComponentAnalyticsScript::OnResumeButtonClick);
}

void PauseComponentAnalyticsScript::OnPauseButtonClick() {
    if (_pauseComponent.StraightExit()) {
        _applicationTracker->AddState("menu-" + _applicationTracker->LastState());
        Report(CommonAnalyticsEvents::OnMenuBackButtonTapped);
    } else {
        Report(CommonAnalyticsEvents::OnPauseLaunched);
        _timeWhenPauseSceenIsShown = Time::RealTime();
    }
}

void PauseComponentAnalyticsScript::OnResumeButtonClick() {
    // RealTime counts in seconds, so a pause of 2.5 s gives 2500; the cast drops any fraction of a
    // millisecond.
    const int milliseconds = static_cast<int>((Time::RealTime() - _timeWhenPauseSceenIsShown) * 1000);
    Report(CommonAnalyticsEvents::OnResumeButtonTapped, {milliseconds});
}

} // namespace Brindle
