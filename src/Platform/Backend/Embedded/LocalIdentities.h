#pragma once

#include "Platform/Backend/AccountPickers.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Backend/Embedded/AccountTable.h"

#include <map>

namespace Brindle {

/// The tokens that the local account pickers have handed out. The backend believes no others.
class IdentityTokens {
public:
    std::string IssueGoogleToken(const std::string& email, const std::string& displayName);
    std::string IssueAppleToken(const std::string& email, const std::string& displayName,
                                const std::string& hashedNonce);
    /// Exchanges an Apple token for one that `IAccounts::SignInWithCustomToken` takes.
    std::string IssueCustomToken(const std::string& appleToken, const std::string& hashedNonce);

    /// These throw `BackendError` for a token that was not issued for that purpose and nonce.
    Login Verify(const GoogleCredential& credential) const;
    Login Verify(const AppleCredential& credential) const;
    Login VerifyCustomToken(const std::string& token) const;

private:
    enum class Purpose { Google, Apple, Custom };

    struct Grant {
        Purpose IssuedFor;
        Login Proven;
        std::string HashedNonce;
    };

    std::string Issue(Grant grant);
    Login Check(const std::string& token, Purpose purpose, const std::string& hashedNonce = {}) const;

    std::map<std::string, Grant> _grants;
};

/// What somebody would do in an account picker.
struct PickerScript {
    /// The chosen account. While it is empty, the picker is closed without a choice.
    std::string Email;
    std::string GivenName;
    std::string FamilyName;
    /// When set, each request faults with this instead.
    std::exception_ptr Failure;
};

/// A picker without a screen, which follows its script.
class LocalGoogleSignIn final : public Owner, public IGoogleSignIn {
public:
    explicit LocalGoogleSignIn(IdentityTokens& tokens) : _tokens(tokens) {}

    Task<GoogleSignInUser> SignIn(GoogleSignInConfiguration configuration) override;
    Task<GoogleSignInUser> SignInSilently(GoogleSignInConfiguration configuration) override;
    void SignOut() override { _picked.reset(); }
    bool IsSignedIn() const { return _picked.has_value(); }

    PickerScript Script;
    bool FailsSilentSignIn = false;
    /// The configuration of each request so far.
    std::vector<GoogleSignInConfiguration> Requests;

private:
    GoogleSignInUser Describe(const GoogleSignInConfiguration& configuration);

    IdentityTokens& _tokens;
    std::optional<PickerScript> _picked;
};

/// A picker without a screen, which follows its script.
class LocalAppleSignIn final : public Owner, public IAppleSignIn {
public:
    explicit LocalAppleSignIn(IdentityTokens& tokens) : _tokens(tokens) {}

    bool IsSupported() const override { return IsAvailable; }
    Task<AppleIdCredential> SignIn(AppleLoginOptions options, std::string hashedNonce) override;
    Task<AppleIdCredential> QuickSignIn(std::string hashedNonce) override;

    PickerScript Script;
    bool IsAvailable = true;
    /// A repeated authorisation tells neither address nor name.
    bool IsRepeatedAuthorization = false;

private:
    IdentityTokens& _tokens;
};

} // namespace Brindle
