/*
 * Times a run as a list of intervals and passes the signals of the pause and end screens on to the
 * derived controller. A subclass must call Connect before Start runs, since Start uses the
 * pointers that Connect sets. Starting, pausing, resuming and ending a run all go through
 * StartClock and StopClock, which keep at most one interval open.
 */
#include "MiniGameFramework/Session/GameplayControllerBaseScript.h"

#include "Engine/Core/Time.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IPauseComponent.h"
#include "MiniGameFramework/Session/TimeIntervalController.h"

namespace Brindle {

void GameplayControllerBaseScript::Connect(IPauseComponent& pauseScreenScript, IEndGameComponent& endGameComponent,
                                           ITimeIntervalController& timeIntervalController) {
    _pauseScreenScript = &pauseScreenScript;
    _endGameComponent = &endGameComponent;
    _timeIntervalController = &timeIntervalController;
    // The list may still hold what an earlier game left in it.
    _timeIntervalController->ClearIntervals();
}

void GameplayControllerBaseScript::Start() {
    using Self = GameplayControllerBaseScript;
    _pauseScreenScript->OnPause.Add(this, &Self::PauseRun);
    _pauseScreenScript->OnResume.Add(this, &Self::ResumeRun);
    _pauseScreenScript->OnExit.Add(this, &Self::ExitFromPauseScreen);
    _endGameComponent->OnExitButtonTapped.Add(this, &Self::WinExitRun);
    _endGameComponent->OnRetryButtonTapped.Add(this, &Self::WinRetryRun);
}

void GameplayControllerBaseScript::StartRun() {
    // OnStart comes before the clock starts, so what its listeners do at once is not counted as
    // play.
    OnStart.Invoke();
    _timeIntervalController->ClearIntervals();
    _isRunUnderway = true;
    StartClock();
}

void GameplayControllerBaseScript::CompleteRun(std::function<void(float)> onTimeAggregated) {
    // The run ends first, so its last interval is closed before the time is added up.
    EndRun();
    if (onTimeAggregated) {
        onTimeAggregated(AggregatePlayedTime());
    }
}

float GameplayControllerBaseScript::AggregatePlayedTime() {
    return _timeIntervalController->AggregatePlayedTime();
}

void GameplayControllerBaseScript::EndRun() {
    StopClock();
    _isRunUnderway = false;
}

void GameplayControllerBaseScript::PauseRun() {
    StopClock();
    OnPause.Invoke();
}

void GameplayControllerBaseScript::ResumeRun() {
    StartClock();
    OnResume.Invoke();
}

void GameplayControllerBaseScript::StartClock() {
    // A resume after the run has ended starts nothing, and a second start while the clock runs
    // adds no stamp.
    if (_isRunUnderway && !_timeIntervalController->HasOpenInterval()) {
        // The same call opens and closes an interval: a run started at 10 s, paused at 25, resumed
        // at 40 and completed at 50 makes intervals of 15 s and 10 s.
        _timeIntervalController->AddTimeInterval(static_cast<float>(Time::RealTime()));
    }
}

void GameplayControllerBaseScript::StopClock() {
    if (_timeIntervalController->HasOpenInterval()) {
        _timeIntervalController->AddTimeInterval(static_cast<float>(Time::RealTime()));
    }
}

} // namespace Brindle
