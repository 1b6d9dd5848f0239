/*
 * Signs a launch scene in by reacting to the status of the authentication controller. Start
 * subscribes to status changes and handles the present status at once. A user who is not
 * authorized is signed in anonymously, which brings the next status back to the same handler. An
 * authorized one leads to a wait for the user's record, which then goes to the shared data service
 * before listeners are told.
 */
#include "MiniGameFramework/Development/Launch/DevelopmentSignInScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Services/Accounts/AuthorizationReporterScript.h"
#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle {
namespace {

/// It outlives the launch scene, so that a game that is launched early still gets its user.
Task<> RetrieveUser(Lifetime, std::string userId, IUserRepository* users, ISharedDataService* sharedData) {
    // The account can exist before its user record does, so this asks once a second, with no limit
    // on the number of tries.
    constexpr double PollSeconds = 1;
    // The flag covers the whole wait and is cleared only after SetUser, so code that sees it go
    // false finds the user in place.
    Global<UserDataRetrieval>().RetrievingUserData = true;
    while (!co_await users->DoesUserExist(userId)) {
        co_await Delay(PollSeconds);
    }
    sharedData->SetUser(co_await users->GetUserById(userId));
    Global<UserDataRetrieval>().RetrievingUserData = false;
}

} // namespace

void DevelopmentSignInScript::Construct(FirebaseAuthController& firebaseAuthController,
                                        ISharedDataService& sharedDataService, IUserRepository& userRepository) {
    _firebaseAuthController = &firebaseAuthController;
    _sharedDataService = &sharedDataService;
    _userRepository = &userRepository;
}

void DevelopmentSignInScript::Start() {
    // Subscribing alone is not enough: someone who is already signed in may cause no further
    // change, hence the direct call below.
    EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, this,
                     &DevelopmentSignInScript::OnAuthenticationStatusChange);
    OnAuthenticationStatusChange();
}

void DevelopmentSignInScript::OnAuthenticationStatusChange() {
    switch (_firebaseAuthController->Status()) {
    case AuthenticationStatus::IsAuthorizing: CDebug::Log("IsAuthorizing"); break;
    case AuthenticationStatus::RecentlyAuthorized:
    case AuthenticationStatus::WasAlreadyAuthorized: RetrieveUserData(); break;
    case AuthenticationStatus::NotAuthorized: Authorize(); break;
    // A failed or canceled sign-in is logged and not tried again.
    case AuthenticationStatus::AuthFailed: CDebug::LogError("Auth failed, reload scene"); break;
    case AuthenticationStatus::AuthCanceled: CDebug::LogError("Auth canceled, reload scene"); break;
    case AuthenticationStatus::None: break;
    case AuthenticationStatus::SignedOut:
        throw std::out_of_range("A launch scene cannot sign in again after a sign-out");
    }
}

void DevelopmentSignInScript::Authorize() {
    _firebaseAuthController->Authorize(AuthenticationOptions::Anonymous);
}

Task<> DevelopmentSignInScript::RetrieveUserData() {
    co_await RetrieveUser(AppLifetime(), _firebaseAuthController->CurrentUser()->UserId, _userRepository,
                          _sharedDataService);
    // Raised only after the user has been set, so listeners can read it straight away.
    OnUserRetrieved.Invoke();
}

} // namespace Brindle
