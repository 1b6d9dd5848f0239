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
class RemoteDataCacheController;
class SignInScreenScript;
class UserRetrieval;

/// The hub's conductor. At the hub's start, and at each change of the sign-in status, it decides what the child sees:
/// the sign-in screen, the first run or the map.
class WrapperCityControllerScript final : public Component {
public:
    void Construct(FirebaseAuthController& auth, ISharedDataService& sharedDataService, UserRetrieval& userRetrieval,
                   AvatarChoice& avatarChoice, ABTestingController& abTesting, AsyncOperationWatcher& watcher,
                   RemoteDataCacheController& remoteDataCache, AsyncOperationViewControllerScript& loader,
                   ExpirationCheckerScript& expirationChecker, FirstRunChain& firstRun,
                   SignInScreenScript& signInScreen, LocationMapGeneratorScript& map);

    /// The callback may be empty. What it refers to must last as long as the hub scene.
    void ShowSignInScreen(std::function<void()> onSuccessfulSignIn, std::string context);

private:
    void Start() override;

    void OnAuthenticationStatusChange();
    void OnSignedOut();
    void OnSignInClosed();
    void ProcessNotAuthorizedState();
    void PlayUnauthorized();
    void SignInAnonymously();

    Task<> RetrieveUserData(Lifetime signIn, Task<> earlierRetrieval);
    Task<> Play(Lifetime signIn);
    void StartFirstRun();
    Task<> CacheCommonData();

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

    /// Ends when the account signs out.
    Scope _signIn{this};
    Task<> _retrieval;
    Task<> _anonymousSignIn;
    /// The first run began before there was an account, and the user is being set up behind it.
    bool _userWasUnauthorized = false;
};

} // namespace Brindle::Hub
