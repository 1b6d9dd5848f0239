#pragma once

#include "Platform/Backend/AccountPickers.h"
#include "Platform/Backend/Accounts.h"
#include "Services/Accounts/IAuthentication.h"

namespace Brindle {

/// What the providers share: the account service, and how the end of a call to it is told.
class AuthenticationProvider : public IAuthentication {
public:
    explicit AuthenticationProvider(IAccounts& accounts) : _accounts(accounts) {}

protected:
    enum class LogName { No, Yes };

    /// The signed-in user, or null after the handler has heard of the failure.
    Task<IAccounts::User> Conclude(Task<IAccounts::User> call, FailureHandler onSignInFail,
                                   LogName logName = LogName::No);

    /// Gives `result` if the credential could be linked. It throws when nobody is signed in.
    Outcome Link(Credential credential, AuthenticationResult result, FailureHandler onSignInFail);

    IAccounts& _accounts;
};

class AnonymousAuthentication final : public AuthenticationProvider {
public:
    using AuthenticationProvider::AuthenticationProvider;

    Outcome AuthorizeAsync(FailureHandler onSignInFail) override;
    Outcome LinkAccountAsync(FailureHandler onSignInFail) override;
};

/// Signing in always creates an account, so it fails for an address that has one.
class EmailAuthentication final : public AuthenticationProvider {
public:
    using AuthenticationProvider::AuthenticationProvider;

    void UpdateParams(std::string email, std::string password);

    Outcome AuthorizeAsync(FailureHandler onSignInFail) override;
    Outcome LinkAccountAsync(FailureHandler onSignInFail) override;

private:
    EmailCredential _credential;
};

/// Asks the picker twice: aloud for the address, then silently for the token.
class GoogleAuthentication final : public AuthenticationProvider {
public:
    GoogleAuthentication(IAccounts& accounts, IGoogleSignIn& picker, std::string webClientId);

    Outcome AuthorizeAsync(FailureHandler onSignInFail) override;
    Outcome LinkAccountAsync(FailureHandler onSignInFail) override;

private:
    Task<std::optional<GoogleSignInUser>> GetTokenAndEmailFromGoogle(FailureHandler onSignInFail);

    IGoogleSignIn& _picker;
    GoogleSignInConfiguration _configuration;
};

} // namespace Brindle
