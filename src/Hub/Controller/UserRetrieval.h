#pragma once

#include "Engine/Async/Task.h"
#include "Learning/Entities/UserEntity.h"

namespace Brindle {
class ABTestingController;
class Analytics;
class FirebaseAuthController;
class IAppVersionService;
class IAttribution;
class IDeviceInformation;
class IGeoDataService;
class IMarketingLink;
class IReferralLink;
class ISharedDataService;
class IUserRepository;
class UserData;
enum class AuthenticationOptions;
} // namespace Brindle

namespace Brindle::Hub {

class AsyncOperationWatcher;
class AvatarChoice;

/// Turns the signed-in account into the app's user: waits for its document, completes a new user or records this
/// device for a returning one, and logs the sign-in.
class UserRetrieval final : public Owner {
public:
    static constexpr double MaximumWaitingTimeForUserCreation = 15;

    UserRetrieval(UserData& userData, FirebaseAuthController& auth, ISharedDataService& sharedDataService,
                  IUserRepository& userRepository, AvatarChoice& avatarChoice, AsyncOperationWatcher& watcher,
                  ABTestingController& abTesting, IReferralLink& referralLink, IMarketingLink& marketingLink,
                  IAppVersionService& appVersionService, IGeoDataService& geoDataService, IDeviceInformation& device,
                  IAttribution& attribution, Analytics& analytics)
        : _userData(userData), _auth(auth), _sharedDataService(sharedDataService), _userRepository(userRepository),
          _avatarChoice(avatarChoice), _watcher(watcher), _abTesting(abTesting), _referralLink(referralLink),
          _marketingLink(marketingLink), _appVersionService(appVersionService), _geoDataService(geoDataService),
          _device(device), _attribution(attribution), _analytics(analytics) {}

    /// Repeats whatever fails, for as long as the sign-in lasts. False when the document never appeared.
    Task<bool> Retrieve(Lifetime signIn, std::string userId);

    /// How often the document is asked for while it is missing.
    static constexpr double PollSeconds = 0.25;

private:
    enum class UserKind { New, Returning };

    /// What one retrieval has done for a new user, for the repeats after a failure.
    struct NewUserSetUp {
        bool IsNew = false;
        bool HasSavedReferralRewards = false;
    };

    Task<bool> CheckIfUserDataExistsOrAwaitForIt(Lifetime signIn, std::string userId);
    Task<UserKind> FetchAndInitialize(Lifetime signIn, std::string userId, std::shared_ptr<NewUserSetUp> setUp);
    Task<> InitializeFirstTimePlayingUser(Lifetime signIn, UserPtr user, std::string userId,
                                          std::shared_ptr<NewUserSetUp> setUp);
    Task<> InitializePlayedBeforeUser(Lifetime signIn, UserPtr user, std::string userId);
    AuthenticationOptions GetSignInProviderParam();
    bool HasEmailAddress() const;
    std::string HeldUserId() const;

    UserData& _userData;
    FirebaseAuthController& _auth;
    ISharedDataService& _sharedDataService;
    IUserRepository& _userRepository;
    AvatarChoice& _avatarChoice;
    AsyncOperationWatcher& _watcher;
    ABTestingController& _abTesting;
    IReferralLink& _referralLink;
    IMarketingLink& _marketingLink;
    IAppVersionService& _appVersionService;
    IGeoDataService& _geoDataService;
    IDeviceInformation& _device;
    IAttribution& _attribution;
    Analytics& _analytics;
};

} // namespace Brindle::Hub
