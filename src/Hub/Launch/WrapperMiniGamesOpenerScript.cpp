/*
 * Turns a tap on a game into a launch. OpenMiniGame refuses while another launch is under way,
 * gives way to the sign-in screen where one is needed, and otherwise records the game, marks the
 * launch as begun, announces the flight and hands StartMiniGame to the main thread. StartMiniGame
 * sends the ship off, moves the tutorial on and lets the game start without waiting for the
 * tutorial to be saved. The recorded game links the steps: the launch command takes its scene and
 * id, and the analytics its name.
 */
#include "Hub/Launch/WrapperMiniGamesOpenerScript.h"

#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Utils/MainThread.h"
#include "Hub/Launch/MiniGameLaunchCommands.h"
#include "Hub/Launch/MiniGameLoadController.h"
#include "Hub/Ship/SpaceshipEvents.h"
#include "Hub/SignIn/SignInScreenScript.h"
#include "Learning/Entities/UserEntity.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

void WrapperMiniGamesOpenerScript::Construct(LaunchMiniGameCommand& launchMiniGameCommand, Analytics& analytics,
                                             ISharedDataService& sharedDataService, IUserRepository& userRepository,
                                             ABTestingController& abTestingController,
                                             const MiniGameIdCatalogueSO& miniGameIdCatalogue,
                                             SignInScreenScript* signInScreen,
                                             MiniGameLoadController& miniGameLoadController) {
    _launchMiniGameCommand = &launchMiniGameCommand;
    _analytics = &analytics;
    _sharedDataService = &sharedDataService;
    _userRepository = &userRepository;
    _abTestingController = &abTestingController;
    _miniGameIdCatalogue = &miniGameIdCatalogue;
    // Kept as a pointer because it may be null: a scene without a sign-in screen opens its games
    // with a warning instead.
    _signInScreen = signInScreen;
    _miniGameLoadController = &miniGameLoadController;
}

bool WrapperMiniGamesOpenerScript::IsLaunching() const {
    return _miniGameLoadController->IsLaunching();
}

void WrapperMiniGamesOpenerScript::OpenMiniGame(const std::string& miniGameName, const MiniGameIdSO& miniGameIdentifier,
                                                const std::string& gamePlaySceneName, SceneObject& miniGameItem) {
    // Tested before the fields are set, so that `_miniGameId` still names the game under way in
    // the warning.
    if (IsLaunching()) {
        CDebug::LogWarning("{} is not opened, since {} is being launched", miniGameIdentifier.Value, _miniGameId.Value);
        return;
    }
    if (IsThereAdditionalScreen(miniGameName, miniGameIdentifier, gamePlaySceneName, miniGameItem)) {
        return;
    }
    InitializeFields(miniGameName, miniGameIdentifier, gamePlaySceneName, miniGameItem);
    // Marked before the flight is announced, so that a tap or a listener that tries to open a game
    // from here on is turned away above.
    _miniGameLoadController->BeginLaunch();
    // MiniGameOpeningScript starts the cut scene's load on this event, to use the flight's time
    // for it.
    Global<SpaceshipEvents>().OnShowFlyAnimationTowardsMiniGame.Invoke(miniGameItem, miniGameIdentifier);
    MainThread::Run([this] { StartMiniGame(); });
}

bool WrapperMiniGamesOpenerScript::IsThereAdditionalScreen(const std::string& miniGameName,
                                                           const MiniGameIdSO& miniGameIdentifier,
                                                           const std::string& gamePlaySceneName,
                                                           SceneObject& miniGameItem) {
    if (ShouldShowSignIn(miniGameIdentifier)) {
        return false;
    }
    if (!_signInScreen) {
        CDebug::LogWarning("{} opens without the sign-in that it needs, since this scene has no sign-in screen",
                           miniGameIdentifier.Value);
        return false;
    }
    // The buttons stay disabled until the sign-in screen closes, which enables them.
    _signInScreen->ShowSignInScreen(
        [this, miniGameName, miniGameIdentifier, gamePlaySceneName, item = Handle<SceneObject>(miniGameItem)] {
            // The names are captured by copy because the caller's references may have ended by
            // now, and the item may have been destroyed. The whole of OpenMiniGame runs again, so
            // the launch guard and the sign-in test apply once more.
            if (item) {
                OpenMiniGame(miniGameName, miniGameIdentifier, gamePlaySceneName, *item.Get());
            }
        },
        miniGameIdentifier.Value);
    // Nothing has been recorded or begun at this point, so closing the screen without a sign-in
    // leaves no launch to undo.
    return true;
}

// A game other than Maze gives true at the first test and opens directly. Maze gives true once an
// account was linked, and false before that, which leads to the sign-in screen.
bool WrapperMiniGamesOpenerScript::ShouldShowSignIn(const MiniGameIdSO& miniGameId) const {
    return miniGameId != _miniGameIdCatalogue->Maze ||
           _abTestingController->GetConfig<ABLogInScriptableObject>().Data.WasAccountLinked;
}

void WrapperMiniGamesOpenerScript::InitializeFields(const std::string& miniGameName,
                                                    const MiniGameIdSO& miniGameIdentifier,
                                                    const std::string& gamePlaySceneName, SceneObject& miniGameItem) {
    _miniGameName = miniGameName;
    _miniGameId = miniGameIdentifier;
    _sceneName = gamePlaySceneName;
    _miniGameTransform = miniGameItem;
    _launchMiniGameCommand->LaunchingMiniGameGamePlaySceneName = gamePlaySceneName;
    _launchMiniGameCommand->LaunchingMiniGameId = miniGameIdentifier;
}

void WrapperMiniGamesOpenerScript::StartMiniGame() {
    auto& ship = Global<SpaceshipEvents>();
    const UserPtr user = _sharedDataService->User();
    // Null without a user or without hub data. The tutorial part is then skipped, while the ship's
    // events are still raised.
    const auto wrapper = user ? user->GetUserAppData<WrapperUserAppDataEntity>() : nullptr;
    ship.OnShipFlyOff.Invoke();
    // The first launch takes the step from 0 to 1, the second from 1 to 2 and finishes the
    // tutorial, and later launches skip this block.
    if (wrapper && !wrapper->TutorialFinished) {
        using namespace WrapperAnalyticsEvents;
        if (wrapper->TutorialStep == 0) {
            const auto elapsed =
                static_cast<double>(ToUnixMilliseconds(Time::LocalNow()) -
                                    ToUnixMilliseconds(Global<WrapperAnalyticsValues>().WrapperLaunchedAt));
            _analytics->LogEventWithParam(OnWrapperTutorialStep1Finished,
                                          {{GameNameParam, _miniGameName}, {WrapperTutorialStep1Time, elapsed}});
            // With step 1 and the tutorial unfinished, HandControllerScript shows its hand when
            // the hub next starts.
            wrapper->TutorialStep = 1;
        } else if (wrapper->TutorialStep == 1) {
            _analytics->LogEvent(OnWrapperTutorialStep2Finished);
            wrapper->TutorialStep = 2;
            wrapper->TutorialFinished = true;
        }
        // Not awaited, so a slow or failed save does not hold up the launch. The entity in memory
        // has already moved on.
        UpdateUserAppData(wrapper);
    }
    ship.OnCanStartGame.Invoke();
}

Task<> WrapperMiniGamesOpenerScript::UpdateUserAppData(std::shared_ptr<WrapperUserAppDataEntity> entity) {
    const UserPtr user = _sharedDataService->User();
    if (!user) {
        co_return;
    }
    const Task<UserPtr> update = _userRepository->UpdateUserAppData(std::move(entity), user->Id);
    // Settled waits for the end without throwing, so that a failure can be read and logged below.
    co_await update.Settled();
    if (update.IsFailed()) {
        CDebug::LogWarning("The hub's tutorial step was not saved: {}", Failures::Describe(update.Error()));
    }
}

} // namespace Brindle::Hub
