#pragma once

#include "Services/Accounts/AuthenticationProviders.h"

namespace Brindle {

class IBackendFunctions;

/// Talks to the system's Apple account picker. Where there is none, every request fails at once.
class AppleAuthenticationScript : public Owner {
public:
    struct SignInPayload {
        std::string Email;
        std::string IdToken;
        std::string Name;
    };

    class AppleSignInException : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    explicit AppleAuthenticationScript(IAppleSignIn& picker) : _picker(picker) {}

    Task<SignInPayload> SignIn(AppleLoginOptions options, std::string hashedNonce);
    Task<SignInPayload> QuickSignIn(std::string hashedNonce);

private:
    Task<SignInPayload> Request(std::function<Task<AppleIdCredential>()> send);

    IAppleSignIn& _picker;
};

/// Proves the Apple account to the backend with the picker's token and the nonce that it was issued for.
class AppleAuthentication final : public AuthenticationProvider {
public:
    AppleAuthentication(IAccounts& accounts, AppleAuthenticationScript& appleAuth)
        : AuthenticationProvider(accounts), _appleAuth(appleAuth) {}

    Outcome AuthorizeAsync(FailureHandler onSignInFail) override;
    Outcome LinkAccountAsync(FailureHandler onSignInFail) override;

    static std::string GetRandomNonce(int length);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

private:
    struct PickedAccount {
        AppleCredential Proof;
        AuthenticationResult Result;
    };

    Task<std::optional<PickedAccount>> PickAccount(FailureHandler onSignInFail);
    Task<bool> IsNewAccount(std::string email);

    AppleAuthenticationScript& _appleAuth;
};

/// Has a backend function exchange the picker's token for a custom one. The sign-in controller does not use it.
class AppleCustomAuthentication final : public AuthenticationProvider {
public:
    AppleCustomAuthentication(IAccounts& accounts, AppleAuthenticationScript& appleAuth, IBackendFunctions& functions)
        : AuthenticationProvider(accounts), _appleAuth(appleAuth), _functions(functions) {}

    Outcome AuthorizeAsync(FailureHandler onSignInFail) override;
    Outcome LinkAccountAsync(FailureHandler onSignInFail) override;

private:
    /// Nothing when the function refuses.
    Task<std::optional<std::string>> GetCustomAuthToken(std::string idToken, std::string nonce);

    AppleAuthenticationScript& _appleAuth;
    IBackendFunctions& _functions;
};

} // namespace Brindle
