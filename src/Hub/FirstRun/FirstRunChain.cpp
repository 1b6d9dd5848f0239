/*
 * Leads a new child to the map in one coroutine that awaits its steps in turn. Slides completed
 * earlier are skipped, while the avatar and the intro come in every run. The user may appear at
 * any time meanwhile, and the chain waits only if there is none after the intro. The intro, the
 * expiry check and the map are wrapped in LogFailure, so their failures do not break the chain.
 */
#include "Hub/FirstRun/FirstRunChain.h"

#include "Data/Local/UserData.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EnumNames.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Controller/AsyncOperationWatcher.h"
#include "Hub/Controller/LoaderHold.h"
#include "Hub/Controller/LogFailure.h"
#include "Hub/Cutscenes/CutsceneControllerScript.h"
#include "Hub/Cutscenes/CutsceneLoadCommands.h"
#include "Hub/FirstRun/AvatarChoice.h"
#include "Hub/FirstRun/GenderSelectionScreenScript.h"
#include "Hub/FirstRun/OnboardingGroupDisplayerScript.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Ship/SpaceShipAnimationControllerScript.h"
#include "Hub/SignIn/SignInScreenScript.h"
#include "Learning/Entities/UserServices.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Device/ExpirationCheckerScript.h"

namespace Brindle::Hub {

using namespace WrapperAnalyticsEvents;

void FirstRunChain::Start() {
    // The exchange sets the flag and returns its old value, so a second call sees true and leaves.
    // Run clears the flag at its end, and the chain can then be started again.
    if (std::exchange(_isRunning, true)) {
        return;
    }
    Run();
}

Task<> FirstRunChain::Run() {
    co_await ShowSlides();
    co_await ChooseAvatar();
    co_await PlayIntro();
    co_await AwaitUserCreation();
    // Until here the avatar screen has stayed on, through the intro and the wait.
    _avatarScreen.Hide();
    co_await Delay(MapDelaySeconds);
    _ship.EnableAnimator();
    (void)LogFailure(this, _expirationChecker.CheckExpiration(), "The expiry check");
    ShowMap();
    _slides.Hide();
    _cutsceneView.HideCutScenesWrapper();
    _isRunning = false;
}

Task<> FirstRunChain::ShowSlides() {
    if (_userData.CityWrapper.OnboardingIsComplete()) {
        _slides.Hide();
        co_return;
    }
    // The wait is set up before the slides open, so that an event raised while they open is not
    // missed. ChooseAvatar keeps the same order.
    const Task<> closed = WaitFor(this, _slides.OnOnboardingComplete);
    _slides.Initialize();
    co_await closed;
}

Task<> FirstRunChain::ChooseAvatar() {
    const Task<> done = WaitFor(this, _avatarScreen.OnDoneButtonClick);
    _avatarScreen.Show();
    co_await done;
    // The gender logged below is read from the device's record, where the screen's selection has
    // already put it.
    co_await _avatarChoice.Confirm();
    _analytics.LogEventWithParam(OnGenderConfirmed,
                                 {{NewModelTypeParam, std::string(EnumName(_userData.CityWrapper.Gender()))}});
}

Task<> FirstRunChain::PlayIntro() {
    const auto intro =
        std::make_shared<CutsceneLoadAndPlayCommand>(IntroCutsceneId, _cutscenes, _cutscenePlayer, _analytics);
    // A cut scene that cannot play is no reason to keep the child from the map.
    co_await LogFailure(this, intro->AsTask(), "The intro");
}

Task<> FirstRunChain::AwaitUserCreation() {
    if (HasUser()) {
        co_return;
    }
    // The watcher may show its no-internet view only during this wait. The second flag tells the
    // destructor that the permission is still to be withdrawn.
    _watcher.CanShowNoInternetView = _isAwaitingUser = true;
    // The loader would hide a sign-in screen that the controller shows when the user never came.
    std::optional<LoaderHold> hold;
    int waitedSeconds = 0;
    // Looks once a second: a user who comes after 2.5 seconds is seen at the check after 3, and 3
    // is logged. The hold is dropped while the sign-in screen is up and taken again once it has
    // closed.
    while (!HasUser()) {
        if (_signInScreen.IsShown()) {
            hold.reset();
        } else if (!hold) {
            hold.emplace(_loader, UserCreationHold);
        }
        co_await Delay(1);
        ++waitedSeconds;
    }
    CDebug::Log("Done awaiting user creation in {} seconds", waitedSeconds);
    _watcher.CanShowNoInternetView = _isAwaitingUser = false;
}

FirstRunChain::~FirstRunChain() {
    // If the chain is destroyed during the wait, the end of AwaitUserCreation is not reached, so
    // the permission is withdrawn here.
    if (_isAwaitingUser) {
        _watcher.CanShowNoInternetView = false;
    }
}

void FirstRunChain::ShowMap() {
    (void)LogFailure(this, _map.ShowMapWrapperAndGenerateMapObjects(), "Showing the map");
}

bool FirstRunChain::HasUser() const {
    return _sharedDataService.User() != nullptr;
}

} // namespace Brindle::Hub
