#pragma once

#include "Foundation/Commands/CommandGroups.h"
#include "Foundation/Commands/WrapperCommands.h"
#include "Foundation/Games/MiniGameId.h"
#include "Hub/Cutscenes/CutsceneData.h"

namespace Brindle {
class Analytics;
class AsyncOperationViewControllerScript;
class MainMenuScript;
} // namespace Brindle

namespace Brindle::Hub {

class CutsceneControllerScript;
class CutscenePlayCommand;
class CutscenePlayerScript;
class IMiniGameDataCache;
class IMiniGameLaunchCommand;
class LaunchMiniGameCommand;

/// Takes a launch from the ship's arrival to the running game: plays the game's cut scene while its learning data is
/// read and its scene loads, and lets the scene in once both are done. It lives as long as the app, since the end of a
/// launch outlasts the hub.
class MiniGameLoadController final : public Owner {
public:
    static constexpr double LoaderSeconds = 0.1;

    void Construct(IMiniGameDataCache& miniGameDataCache,
                   AsyncOperationViewControllerScript& asyncOperationViewController,
                   CutscenePlayerScript& cutscenePlayer, LaunchMiniGameCommand& launchMiniGameCommand,
                   Analytics& analytics, CutsceneControllerScript& cutsceneController, MainMenuScript& mainMenu);

    /// The game whose cut scene or data is loading.
    std::optional<MiniGameIdSO> CurrentLoadingMiniGameId;
    /// The frames shown of the present launch's cut scene.
    int CutsceneFrameNumber = 0;

    /// From the start of a load until its scene has taken over, or the load has failed.
    bool IsLoading() const { return _isLoading; }
    /// Also from the flight's start: nothing may start another launch, and the back key leaves nothing meanwhile.
    bool IsLaunching() const { return _isLaunching || _isLoading; }
    /// For when the ship takes off to a game.
    void BeginLaunch();
    /// For when the hub ends before the game's scene may take over, as at a sign-out: the launch stops as a failed
    /// one does, so that the next hub can launch again.
    void CallOffLaunch();

    /// Not started yet. Without a description the game has no cut scene. While another load runs, the command only
    /// fails, so that no second scene is pushed.
    std::shared_ptr<AsyncCommand> LoadMiniGame(MiniGameIdSO miniGameId,
                                               std::optional<CutsceneScriptableObject> cutsceneData);
    void FastForwardCutscene();

    /// Raised after a failed load has put the hub back as it was before the tap.
    Event<> OnLoadFailed;

private:
    Task<> OnCutsceneFinished(MiniGameIdSO miniGameId, bool isSkipped);
    Task<> FinishLoad(MiniGameIdSO miniGameId, std::shared_ptr<IMiniGameLaunchCommand> launch);
    Task<> EndLoadingMiniGameData();
    void EndLaunch();
    void RecoverFromFailedLoad();

    IMiniGameDataCache* _miniGameDataCache = nullptr;
    AsyncOperationViewControllerScript* _asyncOperationViewController = nullptr;
    CutscenePlayerScript* _cutscenePlayer = nullptr;
    LaunchMiniGameCommand* _launchMiniGameCommand = nullptr;
    Analytics* _analytics = nullptr;
    CutsceneControllerScript* _cutsceneController = nullptr;
    MainMenuScript* _mainMenu = nullptr;

    std::shared_ptr<CutscenePlayCommand> _showCutSceneCommand;
    std::weak_ptr<ParallelCommandGroup> _load;
    std::shared_ptr<IMiniGameLaunchCommand> _launch;
    bool _isLoading = false;
    bool _isLaunching = false;
    bool _isActivating = false;
};

} // namespace Brindle::Hub
