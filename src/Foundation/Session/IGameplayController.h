#pragma once

#include "Engine/Core/Event.h"

namespace Brindle {

/// Runs the session of one game: measures its play time and leaves its scene.
class IGameplayController {
public:
    virtual ~IGameplayController() = default;

    virtual void StartRun() = 0;
    /// The callback is given the run's play time in seconds, before this returns.
    virtual void CompleteRun(std::function<void(float)> onTimeAggregated) = 0;
    /// The seconds played so far.
    virtual float AggregatePlayedTime() = 0;

    /// While suspended, the exits of the pause and end-of-game screens stay in the scene, for a menu to handle.
    virtual void SuspendSceneManagement() = 0;
    virtual void ContinueSceneManagement() = 0;

    Event<> OnStart;
    Event<> OnPause;
    Event<> OnResume;
    Event<> OnExit;
    Event<> OnRetry;
};

} // namespace Brindle
