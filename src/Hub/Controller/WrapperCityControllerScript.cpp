/*
 * Steers the hub by the sign-in status: Start handles the status it finds, and the bus listener
 * each later change. An authorized status starts a retrieval, which ends in the map or the first
 * run. With no account the first run starts at once, an anonymous sign-in may go on behind it, and
 * _userWasUnauthorized tells the retrieval that follows not to disturb the child. Work for an
 * account runs in the _signIn scope, which signing out resets, and retrievals are chained so that
 * they don't overlap.
 */
#include "Hub/Controller/WrapperCityControllerScript.h"

#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Hub/Controller/AsyncOperationWatcher.h"
#include "Hub/Controller/LoaderHold.h"
#include "Hub/Controller/LogFailure.h"
#include "Hub/Controller/RemoteDataCacheController.h"
#include "Hub/Controller/UserRetrieval.h"
#include "Hub/FirstRun/AvatarChoice.h"
#include "Hub/FirstRun/FirstRunChain.h"
#include "Hub/FirstRun/OnboardingGroupDisplayerScript.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/SignIn/SignInScreenScript.h"
#include "Learning/Entities/UserServices.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Device/ExpirationCheckerScript.h"

namespace Brindle::Hub {

namespace {

constexpr char EnableMiniGamesButtons[] = "enable_mini-games_buttons";
constexpr char UserCreationCompleted[] = "user_creation_completed";

} // namespace

void WrapperCityControllerScript::Construct(FirebaseAuthController& auth, ISharedDataService& sharedDataService,
                                            UserRetrieval& userRetrieval, AvatarChoice& avatarChoice,
                                            ABTestingController& abTesting, AsyncOperationWatcher& watcher,
                                            RemoteDataCacheController& remoteDataCache,
                                            AsyncOperationViewControllerScript& loader,
                                            ExpirationCheckerScript& expirationChecker, FirstRunChain& firstRun,
                                            SignInScreenScript& signInScreen, LocationMapGeneratorScript& map,
                                            OnboardingGroupDisplayerScript& slides) {
    _auth = &auth;
    _sharedDataService = &sharedDataService;
    _userRetrieval = &userRetrieval;
    _avatarChoice = &avatarChoice;
    _abTesting = &abTesting;
    _watcher = &watcher;
    _remoteDataCache = &remoteDataCache;
    _loader = &loader;
    _expirationChecker = &expirationChecker;
    _firstRun = &firstRun;
    _signInScreen = &signInScreen;
    _map = &map;
    _slides = &slides;
}

void WrapperCityControllerScript::ShowSignInScreen(std::function<void()> onSuccessfulSignIn, std::string context) {
    _signInScreen->ShowSignInScreen(std::move(onSuccessfulSignIn), std::move(context));
}

void WrapperCityControllerScript::CloseSignInScreen() {
    _signInScreen->CloseProcessingScreen();
    _signInScreen->CloseSignInScreen();
}

void WrapperCityControllerScript::EnableMiniGameButtons() {
    EventBus::Emit(EnableMiniGamesButtons);
}

void WrapperCityControllerScript::OnEnable() {
    // Bound to the enabled state, so a disabled hub does not react to sign-in changes.
    EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, WhileEnabled(),
                     [this] { OnAuthenticationStatusChange(); });
}

void WrapperCityControllerScript::Start() {
    // A link that failed in an earlier visit left a failure status, to which this hub would answer with no map.
    _auth->RestoreStatusAfterFailure();
    _signInScreen->CloseSignInScreen();
    // The listener hears only changes, so a status that was settled before the hub opened has to
    // be handled here.
    OnAuthenticationStatusChange();
}

void WrapperCityControllerScript::OnAuthenticationStatusChange() {
    using enum AuthenticationStatus;
    switch (_auth->Status()) {
    // Nothing to decide yet; the next status change comes back here.
    case IsAuthorizing:
    case None: return;
    case RecentlyAuthorized:
    case WasAlreadyAuthorized: return StartRetrieval();
    case SignedOut: return OnSignedOut();
    case NotAuthorized: return ProcessNotAuthorizedState();
    case AuthFailed: return OnAuthFailed();
    case AuthCanceled: return OnAuthCanceled();
    }
    throw std::out_of_range("Unknown sign-in status");
}

void WrapperCityControllerScript::OnSignedOut() {
    // Nothing that was begun for the account that left may reach the next one.
    _signIn.Reset();
    _retrieval = {};
    _remoteDataCache->ForgetCommonData();
    _avatarChoice->Forget();
    _signInScreen->CloseProcessingScreen();
    _signInScreen->ShowSignInScreen({}, SignedOutContext);
}

void WrapperCityControllerScript::OnAuthFailed() {
    // The anonymous sign-in runs behind the first run without the child having asked for it, so
    // its failure shows no error.
    if (_auth->CurrentAuthOption() == AuthenticationOptions::Anonymous) {
        return;
    }
    _signInScreen->CloseProcessingScreen();
    // A failure that was already handled elsewhere closes the processing screen and adds no second
    // message.
    if (!_auth->IsLastExceptionHandled()) {
        _signInScreen->ShowUnknownError();
    }
}

void WrapperCityControllerScript::OnAuthCanceled() {
    _signInScreen->CloseProcessingScreen();
    _signInScreen->ShowAuthCancelledError();
}

void WrapperCityControllerScript::ProcessNotAuthorizedState() {
    // Set before Play, which chooses its path by this flag. The sign-in screen is opened after
    // Play for a similar reason: Play closes it.
    _userWasUnauthorized = true;
    Play(_signIn);
    if (WasAccountLinked()) {
        _signInScreen->ShowSignInScreen({}, NotAuthorizedContext);
    }
}

void WrapperCityControllerScript::StartRetrieval() {
    // The previous task is passed in before the new one takes its place, which makes the chain.
    _retrieval = RetrieveUserData(_signIn, _retrieval);
}

Task<> WrapperCityControllerScript::RetrieveUserData(Lifetime signIn, Task<> earlierRetrieval) {
    // Settled, so that a failed earlier retrieval does not stop this one. The flag is read after
    // the wait because the earlier retrieval may have cleared it.
    co_await earlierRetrieval.Settled();
    const bool isFirstRun = _userWasUnauthorized;
    // Optional, so that the lock can be given up before the flow ends. During a first run it stays
    // empty, as the loader would cover what the child is doing; on an early return or a failure
    // its destructor releases the lock.
    std::optional<LoaderHold> hold;
    if (isFirstRun) {
        _signInScreen->CloseSignInScreen();
    } else {
        hold.emplace(*_loader, RetrievalHold);
    }
    const auto& account = _auth->CurrentUser();
    if (!account) {
        co_return;
    }
    if (!co_await _userRetrieval->Retrieve(signIn, account->UserId)) {
        hold.reset();
        // Signing out ends this flow's scope, so it happens after the flow has returned.
        After(this, 0, [this] { _auth->SignOut(); });
        co_return;
    }
    // In a first run the child is already busy, so the read goes on in the background and Play is
    // not called a second time.
    if (isFirstRun) {
        // Only now is there a user whose node states can be read.
        (void)CacheCommonData(signIn);
    } else {
        // The retrieval's lock ends here because Play takes its own for the common data; holding
        // both would keep the loader up while the map is being built.
        hold.reset();
        co_await Play(signIn);
    }
    // Reached only when the retrieval succeeded. The event below is sent for returning users too,
    // after Play has finished.
    _userWasUnauthorized = false;
    EventBus::Emit(UserCreationCompleted);
}

// Picks one of three paths. Without an account it starts the first run and perhaps an anonymous
// sign-in. With a confirmed avatar the first run counts as done, and the map follows. Otherwise
// there is a user who has yet to choose, so the first run starts and the common data is read under
// the loader.
Task<> WrapperCityControllerScript::Play(Lifetime signIn) {
    _signInScreen->CloseSignInScreen();
    if (_userWasUnauthorized) {
        co_await PlayUnauthorized(signIn);
    } else if (_avatarChoice->IsConfirmedForUser()) {
        _slides->Hide();
        // The map is generated after this read, so its data is at hand by then. The expiry check
        // that follows is not awaited and can't hold up the map.
        co_await _loader->LockWith(CacheCommonData(signIn), AsyncOperationViewTransparencyState::SolidBackground,
                                   CommonDataHold);
        (void)LogFailure(this, _expirationChecker->CheckExpiration(), "The expiry check");
        co_await _map->ShowMapWrapperAndGenerateMapObjects();
    } else {
        StartFirstRun();
        co_await _loader->LockWith(CacheCommonData(signIn), AsyncOperationViewTransparencyState::SolidBackground,
                                   CommonDataHold);
    }
}

Task<> WrapperCityControllerScript::PlayUnauthorized(Lifetime signIn) {
    const bool wasAccountLinked = WasAccountLinked();
    StartFirstRun();
    // Where an account was linked before, no anonymous user is created; ProcessNotAuthorizedState
    // offers the sign-in screen instead. Otherwise the status change after a successful
    // authorization starts the retrieval.
    if (!wasAccountLinked) {
        FirebaseAuthController& auth = *_auth;
        co_await _watcher->StartWatching(
            signIn, [&auth] { return auth.Authorize(AuthenticationOptions::Anonymous); }, true);
    }
}

// Shared by the paths with and without an account. It also closes the sign-in screens, so a caller
// that wants one shown must open it afterwards.
void WrapperCityControllerScript::StartFirstRun() {
    EnableMiniGameButtons();
    _firstRun->Start();
    CloseSignInScreen();
}

Task<> WrapperCityControllerScript::CacheCommonData(Lifetime signIn) {
    RemoteDataCacheController& cache = *_remoteDataCache;
    // Each repeat calls the cache anew, which works because the cache lowers its flag when a read
    // fails. If the data was already read, this ends without another read. The lambda holds the
    // cache itself, not this component.
    co_await _watcher->StartWatching(signIn, [&cache] { return cache.CacheCommonData(); });
}

bool WrapperCityControllerScript::WasAccountLinked() const {
    // Read from the saved configuration, so it can be true while nobody is signed in.
    // UserRetrieval sets it.
    return _abTesting->GetConfig<ABLogInScriptableObject>().Data.WasAccountLinked;
}

} // namespace Brindle::Hub
