/*
 * Takes a signed-in account id to a user held in the shared data service. Retrieve first polls
 * until the user's document exists, then fetches it and runs one of two set-ups, chosen by whether
 * the document lists a device. Both steps run under the watcher, and the fetch shares a
 * NewUserSetUp record across its repeats, so what an earlier attempt did is remembered. Analytics
 * come last, and are sent when the held user differs from the one held at the start.
 */
#include "Hub/Controller/UserRetrieval.h"

#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Data/Device/GeoDataService.h"
#include "Data/Local/UserData.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Controller/AsyncOperationWatcher.h"
#include "Hub/Controller/LogFailure.h"
#include "Hub/FirstRun/AvatarChoice.h"
#include "Learning/Core/IAppVersionService.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Device/Marketing.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Links/MarketingLink.h"
#include "Services/Links/ReferralLink.h"

namespace Brindle::Hub {

using namespace WrapperAnalyticsEvents;

Task<bool> UserRetrieval::Retrieve(Lifetime signIn, std::string userId) {
    // Taken before the set-up replaces the held user; the comparison at the end needs the old id.
    const std::string previousUserId = HeldUserId();
    const bool exists = co_await _watcher.StartWatching(
        signIn, [this, signIn, userId] { return CheckIfUserDataExistsOrAwaitForIt(signIn, userId); });
    if (!exists) {
        CDebug::Log("Couldn't retrieve user data, signing out");
        co_return false;
    }
    // Must come before the event is logged, but also has an effect of its own: it saves that an
    // account was linked.
    const AuthenticationOptions provider = GetSignInProviderParam();
    // A fetch or a set-up that fails is begun again, so that the hub never waits for a user that will not come. A
    // new user whose set-up failed after its device was saved stays new for the repeat.
    auto setUp = std::make_shared<NewUserSetUp>();
    const UserKind kind = co_await _watcher.StartWatching(
        signIn, [this, signIn, userId, setUp] { return FetchAndInitialize(signIn, userId, setUp); });
    // Does not depend on a change of user, so listeners hear this at a repeated retrieval of the
    // same user too, while the analytics event below is skipped.
    if (HasEmailAddress()) {
        EventBus::Emit(SignInSuccessful);
    }
    const std::string heldUserId = HeldUserId();
    if (heldUserId != previousUserId && !heldUserId.empty()) {
        _attribution.SetCustomerUserId(heldUserId);
        _analytics.LogEventWithParam(SignInSuccessful, {{SignInProviderParam, std::string(EnumName(provider))},
                                                        {IsNewUserParam, kind == UserKind::New},
                                                        {JoinedByInviteParam, _auth.IsInvitedByFriend()}});
    }
    co_return true;
}

// The limit is checked between rounds, so it does not cut a round short. At 14.9 seconds another
// round still begins, asks, and pauses for 0.25 seconds; the wait then stands above 15 and the
// loop ends. Running out of time gives false, not an exception, and Retrieve turns that into a
// sign-out.
Task<bool> UserRetrieval::CheckIfUserDataExistsOrAwaitForIt(Lifetime, std::string userId) {
    const double start = Time::GameTime();
    double waitedTime = 0;
    bool exists = co_await _userRepository.DoesUserExist(userId);
    while (!exists && waitedTime < MaximumWaitingTimeForUserCreation) {
        exists = co_await _userRepository.DoesUserExist(userId);
        CDebug::Log("Waiting for user creation for {}/{} seconds", waitedTime, MaximumWaitingTimeForUserCreation);
        co_await Delay(PollSeconds);
        waitedTime = Time::GameTime() - start;
    }
    co_return exists;
}

Task<UserRetrieval::UserKind> UserRetrieval::FetchAndInitialize(Lifetime signIn, std::string userId,
                                                                std::shared_ptr<NewUserSetUp> setUp) {
    const UserPtr user = co_await _watcher.StartWatching(_userRepository.GetUserById(userId));
    // Thrown rather than returned, so that the watcher in Retrieve sees a failure and begins
    // again.
    if (!user) {
        throw std::runtime_error("The user's document is empty");
    }
    // A saved device is the mark of a finished first visit. Suppose the first attempt saves the
    // device and then fails at the build number: the repeat finds one device in the document, and
    // IsNew alone keeps it on the new-user path. Past this test the device list is neither null
    // nor empty, which InitializePlayedBeforeUser relies on.
    if (setUp->IsNew || !user->UserDevicesData || user->UserDevicesData->empty()) {
        setUp->IsNew = true;
        co_await InitializeFirstTimePlayingUser(signIn, user, userId, setUp);
        co_return UserKind::New;
    }
    co_await InitializePlayedBeforeUser(signIn, user, userId);
    co_return UserKind::Returning;
}

Task<> UserRetrieval::InitializeFirstTimePlayingUser(Lifetime, UserPtr user, std::string userId,
                                                     std::shared_ptr<NewUserSetUp> setUp) {
    // The rewards go to the inviter; a repeat must not pay them twice. The other steps write the same again.
    if (_auth.IsInvitedByFriend() && !std::exchange(setUp->HasSavedReferralRewards, true)) {
        // The flag is already up when the save begins, so a save that fails is logged and not
        // tried again. The set-up waits for it to end, but goes on either way.
        co_await LogFailure(this, _referralLink.SaveReferralRewards(userId, _auth.InvitedBy),
                            "Saving referral rewards");
    }
    user->InstallLinkParams = _marketingLink.MarketingParams.value_or(std::vector<MarketingParam>{});
    // What the repository returns becomes the held user, not the object fetched earlier. It has to
    // be held before the steps below, which read it back from the shared data service.
    _sharedDataService.SetUser(co_await _userRepository.UpdateNewUserAndSave(user, userId));
    co_await _avatarChoice.CopyToNewUser();
    const std::string appVersion = co_await _appVersionService.GetAppVersion();
    const int buildNumber = co_await _appVersionService.GetBuildNumber();
    // The held user is replaced at every change of its document, so the one to write is the one held now.
    const UserPtr current = _sharedDataService.User();
    // The waits above leave time for the held user to be cleared. Failing here keeps a null user
    // from being written to.
    if (!current) {
        throw std::runtime_error("The user went away while it was being set up");
    }
    current->CreatedInAppVersion = Version::TryParse(appVersion);
    current->CreatedInAppBuildNumber = buildNumber;
    co_await _userRepository.UpdateUser(current, userId);
    // The location update that follows is not awaited: it can finish after the user counts as
    // ready, and its failure is only logged.
    _sharedDataService.SetEmail(_userData.CityWrapper.Email());
    (void)LogFailure(this, _geoDataService.UpdateUsersGeoData(), "Updating the user's location");
}

// A known device costs no write: the user is held as it was fetched. An unknown one is appended
// and saved first, and the repository's answer is held instead. The device list must not be null.
Task<> UserRetrieval::InitializePlayedBeforeUser(Lifetime, UserPtr user, std::string userId) {
    const DeviceDescription& device = _device.Description();
    const auto& devices = *user->UserDevicesData;
    if (std::ranges::none_of(devices, [&](const UserDeviceData& known) { return known.IsSameDevice(device); })) {
        user->UserDevicesData->push_back(UserDeviceData::GetUserDeviceData(device));
        user = co_await _userRepository.UpdateUser(user, userId);
    }
    _sharedDataService.SetUser(user);
    _sharedDataService.SetEmail(_userData.CityWrapper.Email());
}

// The flag is raised here and not lowered, so it outlasts the account that raised it. After an
// email sign-in, a later anonymous one on this configuration is still reported as Email.
// WrapperCityControllerScript reads the same flag to decide whether to offer the sign-in screen.
AuthenticationOptions UserRetrieval::GetSignInProviderParam() {
    auto& logIn = _abTesting.GetConfig<ABLogInScriptableObject>();
    const AuthenticationOptions option = _auth.CurrentAuthOption();
    if (option != AuthenticationOptions::Anonymous && option != AuthenticationOptions::None) {
        logIn.Data.WasAccountLinked = true;
        logIn.Save();
    }
    return logIn.Data.WasAccountLinked ? AuthenticationOptions::Email : AuthenticationOptions::Anonymous;
}

// The stored address can also be the word "Anonymous", which counts as having none.
bool UserRetrieval::HasEmailAddress() const {
    const std::string email = _userData.CityWrapper.Email();
    return !email.empty() && email != "Anonymous";
}

// No user gives an empty id, so that a first sign-in, from "" to "a1", counts as a change in
// Retrieve.
std::string UserRetrieval::HeldUserId() const {
    const UserPtr user = _sharedDataService.User();
    return user ? user->Id : "";
}

} // namespace Brindle::Hub
