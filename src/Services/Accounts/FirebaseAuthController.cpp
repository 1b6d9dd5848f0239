#include "Services/Accounts/FirebaseAuthController.h"

#include "Data/Configuration/ABTestingController.h"
#include "Data/Local/UserData.h"
#include "Engine/Core/EventBus.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Logging/Crashlytics.h"
#include "Platform/Device/Marketing.h"
#include "Services/Accounts/AuthenticationFactory.h"
#include "Services/Accounts/AuthenticationProviders.h"
#include "Services/Accounts/PushMessaging.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Links/MarketingLink.h"
#include "Services/Links/ReferralLink.h"

namespace Brindle {

using enum AuthenticationStatus;
using namespace WrapperAnalyticsEvents;

void FirebaseAuthController::Construct(IAccounts& accounts, AuthenticationFactory& providers,
                                       IReferralLink& referralLink, IMarketingLink& marketingLink, UserData& userData,
                                       Analytics& analytics, IAttribution& attribution, ABTestingController& abTesting,
                                       PushMessaging& messaging) {
    _accounts = &accounts;
    _providers = &providers;
    _referralLink = &referralLink;
    _marketingLink = &marketingLink;
    _userData = &userData;
    _analytics = &analytics;
    _attribution = &attribution;
    _abTesting = &abTesting;
    _messaging = &messaging;
}

void FirebaseAuthController::Initialize() {
    _referralLink->RegisterListener(this, [this](const std::string& referrerId) {
        InvitedBy = referrerId;
        CDebug::Log("Invited by - {}", referrerId);
    });
    _marketingLink->RegisterMarketingLinkListener();
    EventBus::Listen(SignUpSuccessful, this, &FirebaseAuthController::LogSuccessfulSignUp);
    _accounts->StateChanged.Add(this, &FirebaseAuthController::AuthStateChanged);
    CheckForSignedInUser();
    _isInitialized = true;
    _analytics->LogEvent(OnAppAuthCheckRequested);
}

Task<bool> FirebaseAuthController::Authorize(AuthenticationOptions option) {
    Publish(IsAuthorizing);
    _isSuccess.reset();
    const AuthenticationOptions held = _selectedAuthOption;
    const auto provider = SelectProvider(option);
    std::optional<AuthenticationResult> result;
    try {
        result = co_await provider->AuthorizeAsync([this](std::exception_ptr error) {
            _isSuccess = false;
            OnAuthorizeFailOrCancel(error);
        });
    } catch (...) {
        _selectedAuthOption = held;
        throw;
    }
    if (!result || _isSuccess == false) {
        _selectedAuthOption = held;
        co_return false;
    }
    _isSuccess = true;
    StoreAccount(*result);
    CDebug::Log("SignInOption is set to - {}", EnumName(_selectedAuthOption));
    _userData->CityWrapper.SetSignInOption(std::string(EnumName(_selectedAuthOption)));
    // The service announces only a change of user, and only to an initialized controller. Either way the user is
    // held before any listener hears that somebody signed in.
    if (!HoldServiceUser() && _currentUser && _status == IsAuthorizing) {
        Publish(RecentlyAuthorized);
    }
    co_await SetReferralLink();
    InitializeMessaging();
    co_return true;
}

Task<> FirebaseAuthController::LinkAccount(AuthenticationOptions option) {
    Publish(IsAuthorizing);
    const AuthenticationOptions held = _selectedAuthOption;
    const auto provider = SelectProvider(option);
    std::optional<AuthenticationResult> result;
    try {
        result =
            co_await provider->LinkAccountAsync([this](std::exception_ptr error) { OnAuthorizeFailOrCancel(error); });
    } catch (...) {
        _selectedAuthOption = held;
        throw;
    }
    if (!result) {
        Publish(AuthFailed);
        _selectedAuthOption = held;
        co_return;
    }
    StoreAccount(*result);
    auto& logIn = _abTesting->GetConfig<ABLogInScriptableObject>();
    logIn.Data.WasAccountLinked = true;
    logIn.Save();
    co_await SetReferralLink();
    if (!HoldServiceUser() && _currentUser) {
        Publish(RecentlyAuthorized);
    }
    OnAccountLinked.Invoke();
}

void FirebaseAuthController::SignOut() {
    _userData->CityWrapper.SetEmail("");
    _analytics->ResetAnonymousId();
    _accounts->SignOut();
    // The service's own notice comes later, and must not then interrupt a sign-in that a listener has begun.
    if (_currentUser) {
        AuthStateChanged();
    } else {
        Publish(SignedOut);
    }
}

void FirebaseAuthController::RestoreStatusAfterFailure() {
    if (_currentUser && (_status == AuthFailed || _status == AuthCanceled)) {
        _status = WasAlreadyAuthorized;
    }
}

bool FirebaseAuthController::IsLastExceptionHandled() const {
    try {
        if (_latestException) {
            std::rethrow_exception(_latestException);
        }
        return false;
    } catch (const BackendError& error) {
        return error.Code() == BackendErrorCode::EmailAlreadyInUse;
    } catch (...) {
        return false;
    }
}

void FirebaseAuthController::InitializeMessaging() {
    if (_isSuccess == true && _userData->CityWrapper.NotificationDialogResult() == true) {
        _messaging->Subscribe();
    }
}

void FirebaseAuthController::Publish(AuthenticationStatus status) {
    if (std::exchange(_status, status) == status) {
        return;
    }
    EventBus::Emit(FirebaseAuthEvents::OnAuthenticationStatusChange);
    if (_status == RecentlyAuthorized) {
        _status = WasAlreadyAuthorized;
    }
}

void FirebaseAuthController::CheckForSignedInUser() {
    _currentUser = _accounts->CurrentUser();
    if (_currentUser) {
        CDebug::Log("WasAlreadyAuthorized User - {} - ID - {}", _currentUser->DisplayName, _currentUser->UserId);
    }
    Publish(_currentUser ? WasAlreadyAuthorized : NotAuthorized);
}

void FirebaseAuthController::AuthStateChanged() {
    HoldServiceUser();
}

bool FirebaseAuthController::HoldServiceUser() {
    const IAccounts::User user = _accounts->CurrentUser();
    if (std::exchange(_currentUser, user) == user) {
        return false;
    }
    CDebug::Log("Signed {} - {}", user ? "in" : "out", CurrentUserId());
    Publish(user ? RecentlyAuthorized : SignedOut);
    return true;
}

std::shared_ptr<IAuthentication> FirebaseAuthController::SelectProvider(AuthenticationOptions option) {
    // None goes on with the provider that is held, under its own option.
    if (option != AuthenticationOptions::None && (option != _providerOption || !_provider)) {
        _provider = _providers->Create(option);
        _providerOption = option;
    }
    if (!_provider) {
        throw std::logic_error("No sign-in provider has been chosen");
    }
    _selectedAuthOption = _providerOption;
    if (auto* email = dynamic_cast<EmailAuthentication*>(_provider.get())) {
        email->UpdateParams(_userData->CityWrapper.Email(), _userData->CityWrapper.Password());
    }
    return _provider;
}

void FirebaseAuthController::StoreAccount(const AuthenticationResult& result) {
    if (!result.Email.empty()) {
        CDebug::Log("Email is set to - {}", result.Email);
        _userData->CityWrapper.SetEmail(result.Email);
    }
    if (!result.DisplayName.empty()) {
        CDebug::Log("DisplayName is set to - {}", result.DisplayName);
        _userData->CityWrapper.SetDisplayName(result.DisplayName);
    }
}

Task<> FirebaseAuthController::SetReferralLink() {
    const IAccounts::User user = _currentUser;
    const Task<std::string> link = _referralLink->GetReferralLink(CurrentUserId(), _userData->CityWrapper.Email());
    co_await link.Settled();
    // A user who signed out or was deleted meanwhile must not leave a link in the save of whoever comes next.
    if (_currentUser != user) {
        CDebug::LogWarning("The referral link is dropped, as its user is no longer signed in");
        co_return;
    }
    // The sign-in has succeeded by now, and a missing link is no reason to undo that.
    if (!link.IsSucceeded()) {
        const std::exception_ptr error = link.Error();
        CDebug::LogWarning("The referral link stays as it was: {}", error ? Failures::Describe(error) : "canceled");
        co_return;
    }
    _userData->CityWrapper.SetReferralLink(link.Result());
    _analytics->SetAttribute("referral_link", link.Result());
    CDebug::Log("Referral link is set to - {}", link.Result());
}

void FirebaseAuthController::OnAuthorizeFailOrCancel(std::exception_ptr error) {
    if (!error) {
        constexpr char Canceled[] = "Authentication was canceled.";
        Publish(AuthCanceled);
        CDebug::LogWarning(Canceled);
        LogFailedSignIn(Canceled);
        return;
    }
    _latestException = error;
    Publish(AuthFailed);
    CDebug::LogError("Authentication encountered an error: {}", Crashlytics::Describe(error));
    LogFailedSignIn(Failures::Describe(error));
    if (IsLastExceptionHandled()) {
        OnEmailAlreadyUsedException.Invoke();
    }
}

void FirebaseAuthController::LogFailedSignIn(const std::string& reason) {
    _analytics->LogEventWithParam(OnSigninFailed,
                                  {{SignInProviderParam, EnumName(_selectedAuthOption)}, {ReasonParam, reason}});
}

void FirebaseAuthController::LogSuccessfulSignUp() {
    _analytics->LogEventWithParam(SignUpSuccessful, {{SignInProviderParam, EnumName(_selectedAuthOption)},
                                                     {JoinedByInviteParam, IsInvitedByFriend() ? "True" : "False"}});
    _attribution->SendEvent("af_complete_registration", {{"af_customer_user_id", CurrentUserId()}});
}

} // namespace Brindle
