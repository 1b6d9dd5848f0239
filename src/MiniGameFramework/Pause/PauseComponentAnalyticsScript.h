#pragma once

#include "Engine/Injection/Container.h"
#include "MiniGameFramework/Pause/PauseScreenScript.h"

namespace Brindle {

class ApplicationStatesTracker;

/// Reports the taps of the pause screen on the event bus.
class PauseComponentAnalyticsScript final : public Component {
public:
    PauseComponentAnalyticsScript(PauseButtons buttons, IPauseComponent& pauseComponent);
    void Construct(Lazy<ApplicationStatesTracker> applicationTracker) { _applicationTracker = applicationTracker; }

private:
    void OnPauseButtonClick();
    void OnResumeButtonClick();

    IPauseComponent& _pauseComponent;
    Lazy<ApplicationStatesTracker> _applicationTracker;
    double _timeWhenPauseSceenIsShown = 0;
};

} // namespace Brindle
