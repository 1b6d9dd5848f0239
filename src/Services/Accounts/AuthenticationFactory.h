#pragma once

#include "Data/Contracts/AppServices.h"

namespace Brindle {

class AppleAuthenticationScript;
class IAccounts;
class IAuthentication;
class IGoogleSignIn;
struct Settings;

/// Makes the provider of a sign-in option.
class AuthenticationFactory {
public:
    AuthenticationFactory(IAccounts& accounts, IGoogleSignIn& google, AppleAuthenticationScript& apple,
                          const Settings& settings)
        : _accounts(accounts), _google(google), _apple(apple), _settings(settings) {}

    /// Null for `None`.
    std::unique_ptr<IAuthentication> Create(AuthenticationOptions option) const;

private:
    IAccounts& _accounts;
    IGoogleSignIn& _google;
    AppleAuthenticationScript& _apple;
    const Settings& _settings;
};

} // namespace Brindle
