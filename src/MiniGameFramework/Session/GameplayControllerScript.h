#pragma once

#include "Engine/Injection/Container.h"
#include "Foundation/Games/MiniGameId.h"
#include "MiniGameFramework/Session/GameplayControllerBaseScript.h"

namespace Brindle {

class AsyncOperationViewControllerScript;
class IScenesNavigation;
class ISharedUserAppDataService;
enum class AsyncOperationViewTransparencyState;
struct MiniGameGameplayStatsData;
struct RunsHistoryDataScriptableObject;

/// A game's session controller inside the app. It stores each run's play time with the user, and leaves the scene
/// for the hub. Games ask for it as IGameplayController.
class GameplayControllerScript final : public GameplayControllerBaseScript {
public:
    void Construct(Named<MiniGameIdSO, "MiniGameId"> miniGameId,
                   RunsHistoryDataScriptableObject& runsHistoryDataScriptableObject,
                   AsyncOperationViewControllerScript& asyncOperationViewController,
                   IScenesNavigation& scenesNavigation, IPauseComponent& pauseScreenScript,
                   IEndGameComponent& endGameComponent, ISharedUserAppDataService& sharedUserAppDataService,
                   ITimeIntervalController& timeIntervalController);

    void StartRun() override;
    void CompleteRun(std::function<void(float)> onTimeAggregated) override;

private:
    Task<> ExitFromPauseScreen() override;
    Task<> WinExitRun() override;
    Task<> WinRetryRun() override;
    void OnDestroy() override;

    /// Waits under the loader for the save that CompleteRun began.
    Task<> SaveTimeSpent(AsyncOperationViewTransparencyState transparency);
    Task<> SaveTimeSpentIfNecessary();
    /// A failure is only logged, so that it never keeps the child in the game.
    Task<> SaveStatistics(std::function<void(MiniGameGameplayStatsData&)> change);
    void ClearRunHistoryData();
    void LeaveScene(const std::string& description);

    MiniGameIdSO _miniGameId;
    RunsHistoryDataScriptableObject* _runsHistoryDataScriptableObject = nullptr;
    AsyncOperationViewControllerScript* _asyncOperationViewController = nullptr;
    IScenesNavigation* _scenesNavigation = nullptr;
    ISharedUserAppDataService* _sharedUserAppDataService = nullptr;
    Task<> _saveTimeSpentTask;
    int _runsStarted = 0;
    bool _isLeaving = false;
};

} // namespace Brindle
