#include "Services/Accounts/AuthenticationProviders.h"

#include "Foundation/Logging/CDebug.h"

namespace Brindle {

Task<IAccounts::User> AuthenticationProvider::Conclude(Task<IAccounts::User> call, FailureHandler onSignInFail,
                                                       LogName logName) {
    co_await call.Settled();
    if (!call.IsSucceeded()) {
        onSignInFail(call.Error());
        co_return nullptr;
    }
    const IAccounts::User user = call.Result();
    CDebug::Log("User signed in successfully: {}{}", user->UserId,
                logName == LogName::Yes ? " - DisplayName - " + user->DisplayName : "");
    co_return user;
}

IAuthentication::Outcome AuthenticationProvider::Link(Credential credential, AuthenticationResult result,
                                                      FailureHandler onSignInFail) {
    if (!_accounts.CurrentUser()) {
        throw std::logic_error("There is no signed-in user to link");
    }
    const IAccounts::User user = co_await Conclude(_accounts.Link(std::move(credential)), std::move(onSignInFail));
    co_return user ? std::optional(std::move(result)) : std::nullopt;
}

IAuthentication::Outcome AnonymousAuthentication::AuthorizeAsync(FailureHandler onSignInFail) {
    co_await Conclude(_accounts.SignInAnonymously(), std::move(onSignInFail));
    co_return AuthenticationResult{AnonymousAccountName, AnonymousAccountName};
}

IAuthentication::Outcome AnonymousAuthentication::LinkAccountAsync(FailureHandler) {
    return FailedTask<std::optional<AuthenticationResult>>(std::logic_error("Can't link anonymous account"));
}

void EmailAuthentication::UpdateParams(std::string email, std::string password) {
    _credential = {std::move(email), std::move(password)};
}

IAuthentication::Outcome EmailAuthentication::AuthorizeAsync(FailureHandler onSignInFail) {
    const AuthenticationResult result{.Email = _credential.Email};
    const IAccounts::User user = co_await Conclude(_accounts.CreateUser(_credential), std::move(onSignInFail));
    co_return user ? std::optional(result) : std::nullopt;
}

IAuthentication::Outcome EmailAuthentication::LinkAccountAsync(FailureHandler onSignInFail) {
    return Link(_credential, {.Email = _credential.Email}, std::move(onSignInFail));
}

GoogleAuthentication::GoogleAuthentication(IAccounts& accounts, IGoogleSignIn& picker, std::string webClientId)
    : AuthenticationProvider(accounts), _picker(picker),
      _configuration{.WebClientId = std::move(webClientId), .RequestEmail = true} {}

IAuthentication::Outcome GoogleAuthentication::AuthorizeAsync(FailureHandler onSignInFail) {
    const auto picked = co_await GetTokenAndEmailFromGoogle(onSignInFail);
    if (!picked) {
        co_return std::nullopt;
    }
    const IAccounts::User user = co_await Conclude(_accounts.SignIn(GoogleCredential{picked->IdToken}), onSignInFail);
    co_return AuthenticationResult{picked->Email, user ? user->DisplayName : ""};
}

IAuthentication::Outcome GoogleAuthentication::LinkAccountAsync(FailureHandler onSignInFail) {
    const auto picked = co_await GetTokenAndEmailFromGoogle(onSignInFail);
    if (!picked) {
        co_return std::nullopt;
    }
    auto result = co_await Link(GoogleCredential{picked->IdToken}, {.Email = picked->Email}, onSignInFail);
    if (const IAccounts::User user = _accounts.CurrentUser(); result && user) {
        result->DisplayName = user->DisplayName;
    }
    co_return result;
}

Task<std::optional<GoogleSignInUser>> GoogleAuthentication::GetTokenAndEmailFromGoogle(FailureHandler onSignInFail) {
    GoogleSignInUser picked;
    try {
        picked = co_await _picker.SignIn(_configuration);
    } catch (const AccountPickerError&) {
        onSignInFail(nullptr);
        CDebug::Log("Getting of email failed");
        co_return std::nullopt;
    }
    _configuration.RequestEmail = false;
    _configuration.RequestIdToken = true;
    _configuration.ForceTokenRefresh = true;
    picked.IdToken = (co_await _picker.SignInSilently(_configuration)).IdToken;
    co_return picked;
}

} // namespace Brindle
