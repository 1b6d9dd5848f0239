/*
 * Carries a game from the map to its running scene. LoadMiniGame builds a group in which the
 * optional cut scene runs beside the caching of data and the load of the scene; when both sides
 * are done, FinishLoad activates the scene. A failure or a called-off launch goes through
 * RecoverFromFailedLoad, which puts the hub back in order. Three flags guard this: `_isLaunching`
 * for the back key, `_isLoading` against a second load, and `_isActivating` for the time when the
 * launch can no longer be called off.
 */
#include "Hub/Launch/MiniGameLoadController.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Foundation/Commands/ActionCommands.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/Cutscenes/CutscenePlayCommand.h"
#include "Hub/Cutscenes/CutscenePlayerScript.h"
#include "Hub/Launch/IMiniGameDataCache.h"
#include "Hub/Launch/MiniGameLaunchCommands.h"
#include "Hub/Map/MapEvents.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

namespace {

/// Runs a command whose failure is handled elsewhere: it reports the failure instead of passing it on, and then
/// waits to be cancelled along with the rest of the load.
class ReportingFailureCommand final : public Command {
public:
    ReportingFailureCommand(CommandPtr inner, std::function<void(std::exception_ptr)> onFail)
        : _inner(std::move(inner)), _onFail(std::move(onFail)) {}

protected:
    void HandleStart() override {
        // The handlers are attached before Start, since the inner command may end while it is
        // being started.
        _inner->OnComplete.Add(WhileRunning(), [this] { Complete(); });
        _inner->OnFail.Add(WhileRunning(), [this](std::exception_ptr error) { _onFail(error); });
        _inner->Start();
    }
    void HandleCancel() override { _inner->Cancel(); }

private:
    CommandPtr _inner;
    std::function<void(std::exception_ptr)> _onFail;
};

Task<> HoldLoader(Lifetime, double seconds) {
    co_await Delay(seconds);
}

} // namespace

void MiniGameLoadController::Construct(IMiniGameDataCache& miniGameDataCache,
                                       AsyncOperationViewControllerScript& asyncOperationViewController,
                                       CutscenePlayerScript& cutscenePlayer,
                                       LaunchMiniGameCommand& launchMiniGameCommand, Analytics& analytics,
                                       CutsceneControllerScript& cutsceneController, MainMenuScript& mainMenu) {
    _miniGameDataCache = &miniGameDataCache;
    _asyncOperationViewController = &asyncOperationViewController;
    _cutscenePlayer = &cutscenePlayer;
    _launchMiniGameCommand = &launchMiniGameCommand;
    _analytics = &analytics;
    _cutsceneController = &cutsceneController;
    _mainMenu = &mainMenu;
}

void MiniGameLoadController::BeginLaunch() {
    _isLaunching = true;
    // The back key would pop the hub, or the held game, from under the launch.
    _mainMenu->SetCustomBackButtonBehaviour();
}

// Once activation has begun the call is ignored. Before any load has begun, only the back key is
// given back; during a load the whole recovery runs first.
void MiniGameLoadController::CallOffLaunch() {
    if (_isActivating) {
        return;
    }
    if (_isLoading) {
        CDebug::LogWarning("The launch of {} is called off", _launchMiniGameCommand->LaunchingMiniGameId.Value);
        RecoverFromFailedLoad();
    }
    EndLaunch();
}

void MiniGameLoadController::EndLaunch() {
    // Several paths end a launch, and some call this twice. The exchange restores the back key on
    // the first call and makes the next one do nothing.
    if (std::exchange(_isLaunching, false)) {
        _mainMenu->SetNativeBackButtonBehaviour();
    }
}

std::shared_ptr<AsyncCommand>
MiniGameLoadController::LoadMiniGame(MiniGameIdSO miniGameId, std::optional<CutsceneScriptableObject> cutsceneData) {
    const auto load = std::make_shared<ParallelCommandGroup>();
    if (_isLoading) {
        // A second scene on the stack would be popped back to, instead of the hub.
        CDebug::LogError("{} is not loaded, since {} is loading", miniGameId.Value,
                         CurrentLoadingMiniGameId ? CurrentLoadingMiniGameId->Value : "a game");
        // The caller still gets a command, but its group is empty and leaves the running load
        // untouched.
        return std::make_shared<AsyncCommand>(load);
    }
    const MiniGameLaunchCommandPtr launch = _launchMiniGameCommand->LaunchMiniGame();
    if (!launch) {
        // Thrown before `_isLoading` is set, so an unknown game does not block later loads.
        throw std::invalid_argument("No launch command serves " + _launchMiniGameCommand->LaunchingMiniGameId.Value);
    }
    _isLoading = true;
    CutsceneFrameNumber = 0;
    CurrentLoadingMiniGameId = miniGameId;
    _launchMiniGameCommand->LaunchingMiniGameId = miniGameId;
    // The cache is called while the group is still being put together; the command stands for the
    // result.
    const auto caching = std::make_shared<TaskCommand<>>(_miniGameDataCache->CacheMiniGameData(miniGameId));

    // Cleared first, so that a game without a cut scene does not make FinishLoad or the recovery
    // touch the one of an earlier launch.
    _showCutSceneCommand = nullptr;
    // Only a weak reference, which does not keep the group alive; the recovery therefore has to
    // lock it.
    _load = load;
    _launch = launch;
    if (cutsceneData) {
        _showCutSceneCommand = _cutscenePlayer->PlayCutscene(std::move(*cutsceneData), miniGameId.Value);
        // The handler holds a raw pointer to the cut scene: a shared one, stored in the command's
        // own event, would keep the command alive for good.
        _showCutSceneCommand->OnComplete.Add(this, [this, miniGameId, cutscene = _showCutSceneCommand.get()] {
            OnCutsceneFinished(miniGameId, cutscene->IsSkipped());
        });
        // The scene's load waits until the cut scene's content is in, so that the cut scene is
        // loaded first.
        _showCutSceneCommand->CutsceneLoaded.Add(this, [launch] { launch->SetLoadCanBeStarted(true); });
        load->AddCommand(_showCutSceneCommand);
    } else {
        // With no cut scene nothing else would set the flag, and the launch command would poll
        // without end.
        launch->SetLoadCanBeStarted(true);
    }

    // Consecutive, so the scene's load is not started before the data has been cached.
    const auto dataThenScene = std::make_shared<ConsecutiveCommandGroup>(std::vector<CommandPtr>{caching, launch});
    // Wrapped so that an error leads to RecoverFromFailedLoad, which cancels the group itself,
    // instead of failing the group.
    load->AddCommand(
        std::make_shared<ReportingFailureCommand>(dataThenScene, [this, miniGameId](std::exception_ptr error) {
            CDebug::LogError("The launch of {} failed: {}", miniGameId.Value, Failures::Describe(error));
            RecoverFromFailedLoad();
        }));
    load->OnComplete.Add(this, [this, miniGameId, launch] { FinishLoad(miniGameId, launch); });
    return std::make_shared<AsyncCommand>(load);
}

void MiniGameLoadController::FastForwardCutscene() {
    _cutscenePlayer->FastForward();
}

Task<> MiniGameLoadController::OnCutsceneFinished(MiniGameIdSO miniGameId, bool isSkipped) {
    using namespace WrapperAnalyticsEvents;
    _analytics->LogEventWithParam(OnWrapperCutsceneFinished, AnalyticsType::Tarvex,
                                  {{GameNameParam, miniGameId.Value}, {IsCutsceneSkippedParam, isSkipped}});
    _analytics->LogEventWithParam(OnWrapperGameLaunchLoaderShown, AnalyticsType::Tarvex,
                                  {{GameNameParam, miniGameId.Value}});
    // The loader stands between the cut scene and the game only briefly; it does not wait for the caching.
    co_await _asyncOperationViewController->LockWith(HoldLoader(this, LoaderSeconds),
                                                     AsyncOperationViewTransparencyState::SolidBackground,
                                                     "StartLoadingMiniGameData");
}

// Reached when both the cut scene and the scene's load are complete. The loader covers the view
// for LoaderSeconds before the held scene is let go.
Task<> MiniGameLoadController::FinishLoad(MiniGameIdSO miniGameId, MiniGameLaunchCommandPtr launch) {
    co_await _asyncOperationViewController->LockWith(
        EndLoadingMiniGameData(), AsyncOperationViewTransparencyState::SolidBackground, "EndLoadingMiniGameData");
    const SceneLoad operation = launch->Operation();
    // The game's own back key works from its first frame; until then the scene loader holds the key back.
    EndLaunch();
    // Set before the scene is released and cleared once it is done, so a CallOffLaunch in between
    // returns without cancelling a scene that is already starting.
    _isActivating = true;
    operation->AllowSceneActivation = true;
    co_await WaitUntil(this, [operation] { return operation->IsDone(); });
    _isActivating = false;
    _launch = nullptr;
    // This clean-up comes before the check for success, so a scene that did not start still frees
    // the cut scene and allows another load.
    if (_showCutSceneCommand) {
        _showCutSceneCommand->DisposeAsset();
    }
    _cutsceneController->HideCutScenesWrapper();
    _isLoading = false;
    const Task<> activation = operation->AsTask();
    // Being done does not mean having succeeded: a failed or cancelled activation also gets here,
    // and must not be logged as playable.
    if (!activation.IsSucceeded()) {
        CDebug::LogError("The scene of {} did not start: {}", miniGameId.Value,
                         activation.IsFailed() ? Failures::Describe(activation.Error()) : "it was cancelled");
        co_return;
    }
    Global<WrapperAnalyticsValues>().WrapperLaunchSource = miniGameId.Value;
    using namespace WrapperAnalyticsEvents;
    _analytics->LogEventWithParam(OnWrapperGameLaunchedPlayable, AnalyticsType::Tarvex,
                                  {{GameNameParam, miniGameId.Value}});
}

Task<> MiniGameLoadController::EndLoadingMiniGameData() {
    // The id is cleared as the loader appears, while `_isLoading` stays true until the scene is
    // done. That is why LoadMiniGame has a substitute text for a missing id.
    CurrentLoadingMiniGameId.reset();
    co_await Delay(LoaderSeconds);
}

void MiniGameLoadController::RecoverFromFailedLoad() {
    // Both a failed command and CallOffLaunch lead here; whichever comes second finds nothing to
    // do.
    if (!_isLoading) {
        return;
    }
    if (_showCutSceneCommand) {
        _showCutSceneCommand->Cancel();
        _showCutSceneCommand = nullptr;
    }
    _cutsceneController->HideCutScenesWrapper();
    // A load that never activates leaves the scene stack again.
    if (const SceneLoad operation = std::exchange(_launch, nullptr)->Operation()) {
        operation->Cancel();
    }
    CurrentLoadingMiniGameId.reset();
    // Cleared before the group is cancelled and the listeners are told, so anything that calls
    // back in finds the controller idle.
    _isLoading = false;
    EndLaunch();
    // The group may already be gone, and then there is nothing left to cancel.
    if (const auto load = _load.lock()) {
        load->Cancel();
    }
    OnLoadFailed.Invoke();
    // Parking the ship ends the launch on the map, and enables its buttons again.
    EventBus::Emit(MapMessages::ShowIdleAnimation);
}

} // namespace Brindle::Hub
