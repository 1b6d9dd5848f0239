#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Session/IGameplayController.h"

namespace Brindle {

class IEndGameComponent;
class IPauseComponent;
class ITimeIntervalController;

/// What every gameplay controller does: it times a run, and hears the pause screen and the end-of-game screen. The
/// clock runs only between StartRun and the run's end, and never while the game is paused.
class GameplayControllerBaseScript : public Component, public IGameplayController {
public:
    void StartRun() override;
    void CompleteRun(std::function<void(float)> onTimeAggregated) override;
    float AggregatePlayedTime() override;
    void SuspendSceneManagement() override { _sceneLogicSuspended = true; }
    void ContinueSceneManagement() override { _sceneLogicSuspended = false; }

protected:
    void Connect(IPauseComponent& pauseScreenScript, IEndGameComponent& endGameComponent,
                 ITimeIntervalController& timeIntervalController);
    void EndRun();
    bool IsRunUnderway() const { return _isRunUnderway; }

    virtual Task<> ExitFromPauseScreen() = 0;
    virtual Task<> WinExitRun() = 0;
    virtual Task<> WinRetryRun() = 0;

    IPauseComponent* _pauseScreenScript = nullptr;
    IEndGameComponent* _endGameComponent = nullptr;
    ITimeIntervalController* _timeIntervalController = nullptr;
    bool _sceneLogicSuspended = false;

private:
    void Start() override;
    void PauseRun();
    void ResumeRun();
    void StartClock();
    void StopClock();

    bool _isRunUnderway = false;
};

} // namespace Brindle
