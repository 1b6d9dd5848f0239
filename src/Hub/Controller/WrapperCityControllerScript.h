#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <string>

namespace Brindle {
class ABTestingController;
class AsyncOperationViewControllerScript;
class ExpirationCheckerScript;
class FirebaseAuthController;
class ISharedDataService;
} // namespace Brindle

namespace Brindle::Hub {

class AsyncOperationWatcher;
class AvatarChoice;
class FirstRunChain;
class LocationMapGeneratorScript;
class OnboardingGroupDisplayerScript;
class RemoteDataCacheController;
class SignInScreenScript;
class UserRetrieval;

/// The hub's conductor. At the hub's start, and at each change of the sign-in status, it decides what the child sees:
/// the sign-in screen, the first run or the map.
class WrapperCityControllerScript final : public Component {
public:
    static constexpr char SignedOutContext[] = "SignedOut";
    static constexpr char NotAuthorizedContext[] = "ProcessNotAuthorizedState";
    static constexpr char RetrievalHold[] = "RetrieveUserData";
    static constexpr char CommonDataHold[] = "LoadCommonData";

    void Construct(FirebaseAuthController& auth, ISharedDataService& sharedDataService, UserRetrieval& userRetrieval,
                   AvatarChoice& avatarChoice, ABTestingController& abTesting, AsyncOperationWatcher& watcher,
                   RemoteDataCacheController& remoteDataCache, AsyncOperationViewControllerScript& loader,
                   ExpirationCheckerScript& expirationChecker, FirstRunChain& firstRun,
                   SignInScreenScript& signInScreen, LocationMapGeneratorScript& map,
                   OnboardingGroupDisplayerScript& slides);

    /// The callback may be empty. What it refers to must last as long as the hub scene.
    void ShowSignInScreen(std::function<void()> onSuccessfulSignIn, std::string context);
    void CloseSignInScreen();
    static void EnableMiniGameButtons();

private:
    void OnEnable() override;
    void Start() override;

    void OnAuthenticationStatusChange();
    void OnSignedOut();
    void OnAuthFailed();
    void OnAuthCanceled();
    void ProcessNotAuthorizedState();
    void StartRetrieval();

    Task<> RetrieveUserData(Lifetime signIn, Task<> earlierRetrieval);
    Task<> Play(Lifetime signIn);
    Task<> PlayUnauthorized(Lifetime signIn);
    void StartFirstRun();
    /// Repeats the read until it succeeds.
    Task<> CacheCommonData(Lifetime signIn);
    bool WasAccountLinked() const;

    FirebaseAuthController* _auth = nullptr;
    ISharedDataService* _sharedDataService = nullptr;
    UserRetrieval* _userRetrieval = nullptr;
    AvatarChoice* _avatarChoice = nullptr;
    ABTestingController* _abTesting = nullptr;
    AsyncOperationWatcher* _watcher = nullptr;
    RemoteDataCacheController* _remoteDataCache = nullptr;
    AsyncOperationViewControllerScript* _loader = nullptr;
    ExpirationCheckerScript* _expirationChecker = nullptr;
    FirstRunChain* _firstRun = nullptr;
    SignInScreenScript* _signInScreen = nullptr;
    LocationMapGeneratorScript* _map = nullptr;
    OnboardingGroupDisplayerScript* _slides = nullptr;

    /// Ends when the account signs out, and with it whatever was done for that account.
    Scope _signIn{this};
    /// Retrievals run one after another, so that a user is never set up twice at once.
    Task<> _retrieval;
    /// The first run began before there was an account, and the user is being set up behind it.
    bool _userWasUnauthorized = false;
};

} // namespace Brindle::Hub
