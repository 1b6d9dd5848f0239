#pragma once

#include "Data/Contracts/AppServices.h"
#include "Platform/Backend/Accounts.h"
#include "Services/Accounts/IAuthentication.h"

namespace Brindle {

class ABTestingController;
class Analytics;
class AuthenticationFactory;
class IAttribution;
class IMarketingLink;
class IReferralLink;
class PushMessaging;
class UserData;

enum class AuthenticationStatus {
    IsAuthorizing,
    /// Seen only during its own event. Afterwards it reads WasAlreadyAuthorized.
    RecentlyAuthorized,
    WasAlreadyAuthorized,
    SignedOut,
    /// Nobody was signed in at the start.
    NotAuthorized,
    AuthFailed,
    AuthCanceled,
    None,
};

namespace FirebaseAuthEvents {
/// Has no data: listeners read `FirebaseAuthController::Status`, and may sign in or out from inside it.
inline constexpr char OnAuthenticationStatusChange[] = "authentication_status_changed";
} // namespace FirebaseAuthEvents

/// Signs the child in and out, links the account to a provider, and announces each change of status on the bus.
/// Start one attempt at a time.
class FirebaseAuthController final : public Owner, public ISignInController {
public:
    void Construct(IAccounts& accounts, AuthenticationFactory& providers, IReferralLink& referralLink,
                   IMarketingLink& marketingLink, UserData& userData, Analytics& analytics, IAttribution& attribution,
                   ABTestingController& abTesting, PushMessaging& messaging);

    void Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

    /// For `Email`, both of these take the address and the password from the hub's save section.
    Task<bool> Authorize(AuthenticationOptions option);
    /// The user keeps the id. The status tells how it went.
    Task<> LinkAccount(AuthenticationOptions option);
    void SignOut() override;

    AuthenticationStatus Status() const { return _status; }
    void SetAuthenticationStatusSilently(AuthenticationStatus status) { _status = status; }
    /// After a failed or cancelled link the user is still signed in. This makes the status say so again, silently.
    void RestoreStatusAfterFailure();

    /// Null when nobody is signed in.
    const IAccounts::User& CurrentUser() const { return _currentUser; }
    AuthenticationOptions CurrentAuthOption() const override { return _selectedAuthOption; }
    bool IsInvitedByFriend() const { return !InvitedBy.empty(); }

    /// Whether the last failure was a taken address, of which OnEmailAlreadyUsedException has told.
    bool IsLastExceptionHandled() const;

    /// Subscribes to push messages, if this run has signed in and notifications are allowed.
    void InitializeMessaging();

    /// The referrer id from a received referral link.
    std::string InvitedBy;
    Event<> OnEmailAlreadyUsedException;
    Event<> OnAccountLinked;

private:
    void Publish(AuthenticationStatus status);
    void CheckForSignedInUser();
    void AuthStateChanged();
    /// Takes the service's current user, and announces it if it changed. True when it did.
    bool HoldServiceUser();
    std::shared_ptr<IAuthentication> SelectProvider(AuthenticationOptions option);
    void StoreAccount(const AuthenticationResult& result);
    Task<> SetReferralLink();
    void OnAuthorizeFailOrCancel(std::exception_ptr error);
    void LogFailedSignIn(const std::string& reason);
    void LogSuccessfulSignUp();
    std::string CurrentUserId() const { return _currentUser ? _currentUser->UserId : ""; }

    IAccounts* _accounts = nullptr;
    AuthenticationFactory* _providers = nullptr;
    IReferralLink* _referralLink = nullptr;
    IMarketingLink* _marketingLink = nullptr;
    UserData* _userData = nullptr;
    Analytics* _analytics = nullptr;
    IAttribution* _attribution = nullptr;
    ABTestingController* _abTesting = nullptr;
    PushMessaging* _messaging = nullptr;

    /// The option of the attempt under way, and otherwise of the last one that succeeded: a failed link must not
    /// later count as a linked account.
    AuthenticationOptions _selectedAuthOption = AuthenticationOptions::None;
    std::shared_ptr<IAuthentication> _provider;
    AuthenticationOptions _providerOption = AuthenticationOptions::None;
    IAccounts::User _currentUser;
    AuthenticationStatus _status = AuthenticationStatus::None;
    /// How the latest Authorize went.
    std::optional<bool> _isSuccess;
    std::exception_ptr _latestException;
    bool _isInitialized = false;
};

} // namespace Brindle
