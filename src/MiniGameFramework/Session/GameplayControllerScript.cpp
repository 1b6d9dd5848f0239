/*
 * Manages a game's runs up to the exit from its scene: it counts them, saves the played time and
 * leaves after a win or from the pause screen. CompleteRun starts a save and keeps its task, and
 * the win-screen handlers wait for that task before they go on. While scene management is
 * suspended, the exit handlers do their part but leave the scene in place. Both exits meet in
 * LeaveScene.
 */
#include "MiniGameFramework/Session/GameplayControllerScript.h"

#include "Data/Runs/RunHistory.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Log.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IPauseComponent.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Session/TimeIntervalController.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle {

using enum AsyncOperationViewTransparencyState;

void GameplayControllerScript::Construct(Named<MiniGameIdSO, "MiniGameId"> miniGameId,
                                         RunsHistoryDataScriptableObject& runsHistoryDataScriptableObject,
                                         AsyncOperationViewControllerScript& asyncOperationViewController,
                                         IScenesNavigation& scenesNavigation, IPauseComponent& pauseScreenScript,
                                         IEndGameComponent& endGameComponent,
                                         ISharedUserAppDataService& sharedUserAppDataService,
                                         ITimeIntervalController& timeIntervalController) {
    _miniGameId = *miniGameId;
    _runsHistoryDataScriptableObject = &runsHistoryDataScriptableObject;
    _asyncOperationViewController = &asyncOperationViewController;
    _scenesNavigation = &scenesNavigation;
    _sharedUserAppDataService = &sharedUserAppDataService;
    Connect(pauseScreenScript, endGameComponent, timeIntervalController);
}

void GameplayControllerScript::OnDestroy() {
    const std::string& id = _miniGameId.Value;
    // The bundle is named after the part of the id before the first '-': "maze-2" gives "maze". An
    // id without '-' is used whole, since find then returns npos.
    AssetBundlesManager::UnloadBundle(GameSceneBundleName(id.substr(0, id.find('-'))));
}

void GameplayControllerScript::StartRun() {
    // Counted first, so that a save still waiting from the last run can tell that a new one has
    // begun.
    ++_runsStarted;
    GameplayControllerBaseScript::StartRun();
    SaveStatistics([](MiniGameGameplayStatsData& statistics) {
        const DateTime now = Time::LocalNow();
        if (std::chrono::floor<std::chrono::days>(statistics.LastPlayedDateTime) < now) {
            statistics.InGameSeconds = 0;
        }
        statistics.LastPlayedDateTime = now;
    });
}

void GameplayControllerScript::CompleteRun(std::function<void(float)> onTimeAggregated) {
    GameplayControllerBaseScript::CompleteRun(std::move(onTimeAggregated));
    // The callback has already had its time; the intervals are cleared later, inside this task.
    _saveTimeSpentTask = SaveTimeSpentIfNecessary();
}

Task<> GameplayControllerScript::WinExitRun() {
    co_await SaveTimeSpent(TransaprentBackground);
    // Read once, after the wait, so that both checks below agree even if a listener or Hide
    // changes the flag.
    const bool suspended = _sceneLogicSuspended;
    if (!suspended) {
        EventBus::Emit(WrapperAnalyticsEvents::OnWrapperSceneRequested);
        ClearRunHistoryData();
    }
    _endGameComponent->Hide();
    if (!suspended) {
        LeaveScene("WinExitRun");
    }
}

Task<> GameplayControllerScript::WinRetryRun() {
    co_await SaveTimeSpent(SolidBackground);
    _endGameComponent->Hide();
    // No run is started here: that is left to whoever listens to OnRetry.
    OnRetry.Invoke();
}

Task<> GameplayControllerScript::ExitFromPauseScreen() {
    // A run that was won, or already left for the level menu, has been reported; leaving the menu reports no other.
    const bool endsARun = IsRunUnderway();
    EndRun();
    const Task<> save = SaveTimeSpentIfNecessary();
    if (_sceneLogicSuspended) {
        // The level menu takes over, and may start the next session before the save has ended.
        if (endsARun) {
            EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished);
        }
        co_return;
    }
    co_await save;
    _pauseScreenScript->SetPauseButtonActive(false, PauseButtonPosition::Both);
    EventBus::Emit(WrapperAnalyticsEvents::OnWrapperSceneRequested);
    // The flag was false above but may have been set during the wait. It is cleared before
    // ForceExit, because OnExit brings control back into this method, and a set flag would send
    // that call down the level-menu branch.
    if (_sceneLogicSuspended) {
        ContinueSceneManagement();
        _pauseScreenScript->ForceExit();
    }
    if (endsARun) {
        EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished);
    }
    LeaveScene("ExitFromPauseScreen");
}

void GameplayControllerScript::LeaveScene(const std::string& description) {
    // Exits can overlap, for instance when ForceExit re-enters ExitFromPauseScreen. Only the first
    // may raise OnExit and pop the scene.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    OnExit.Invoke();
    _asyncOperationViewController->LockWith(_scenesNavigation->PopAsync(), SolidBackground, description);
}

void GameplayControllerScript::ClearRunHistoryData() {
    _runsHistoryDataScriptableObject->MiniGameId.clear();
    _runsHistoryDataScriptableObject->RunStart.reset();
}

Task<> GameplayControllerScript::SaveTimeSpent(AsyncOperationViewTransparencyState transparency) {
    // With no save running there is nothing to wait for, and the overlay is not shown.
    if (!_saveTimeSpentTask.IsDone()) {
        co_await _asyncOperationViewController->LockWith(_saveTimeSpentTask, transparency, "_saveTimeSpentTask");
    }
}

Task<> GameplayControllerScript::SaveTimeSpentIfNecessary() {
    // Fractions are dropped: 59.9 becomes 59, and a run of less than a second saves nothing.
    const int seconds = static_cast<int>(AggregatePlayedTime());
    if (seconds == 0) {
        co_return;
    }
    const int run = _runsStarted;
    const Task<> push =
        SaveStatistics([seconds](MiniGameGameplayStatsData& statistics) { statistics.InGameSeconds = seconds; });
    // A game may read the played time straight after CompleteRun.
    co_await (push.IsDone() ? NextFrame() : push);
    // If StartRun was called during the wait, the intervals now belong to the new run, and
    // clearing them would lose its opening stamp.
    if (run == _runsStarted) {
        _timeIntervalController->ClearIntervals();
    }
}

Task<> GameplayControllerScript::SaveStatistics(std::function<void(MiniGameGameplayStatsData&)> change) {
    // A failure ends here: it is logged and the task completes normally, so a failed save does not
    // keep the player from leaving or retrying.
    try {
        MiniGameGameplayStatsData statistics =
            _sharedUserAppDataService->GetMiniGameGameplayStatsData(_miniGameId.Value);
        change(statistics);
        _sharedUserAppDataService->UpdateMiniGameGameplayStatsData(std::move(statistics), _miniGameId.Value);
        co_await _sharedUserAppDataService->PushChanges();
    } catch (const std::exception& failure) {
        Log::Error(std::string("The play time could not be saved: ") + failure.what());
    }
}

} // namespace Brindle
