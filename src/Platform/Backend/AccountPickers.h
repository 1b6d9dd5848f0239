/*
 * Declares the Google and Apple account pickers as interfaces whose sign-ins are tasks. What they
 * yield carries an identity token, which the backend's account credentials also have a field for.
 */
#pragma once

#include "Engine/Async/Task.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Brindle {

/// An account picker was closed without a choice, or refused.
class AccountPickerError : public std::runtime_error {
public:
    // The description becomes what(), while the reason stays apart for code that has to tell the
    // cases from each other.
    AccountPickerError(const std::string& description, std::string reason)
        : std::runtime_error(description), Reason(std::move(reason)) {}

    std::string Reason;
};

// Every request starts switched off, so a caller that needs the identity token has to set
// RequestIdToken.
struct GoogleSignInConfiguration {
    std::string WebClientId;
    bool RequestEmail = false;
    bool RequestIdToken = false;
    bool RequestProfile = false;
    bool RequestAuthCode = false;
    bool ForceTokenRefresh = false;
    bool UseGameSignIn = false;
};

/// Holds only what the configuration requested.
struct GoogleSignInUser {
    std::string Email;
    std::string IdToken;
};

class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;

    virtual Task<GoogleSignInUser> SignIn(GoogleSignInConfiguration configuration) = 0;
    /// Signs in again with the account picked before.
    virtual Task<GoogleSignInUser> SignInSilently(GoogleSignInConfiguration configuration) = 0;
    virtual void SignOut() = 0;
};

// The values combine as bits: 1 for the name and 2 for the email make 3 for both.
enum class AppleLoginOptions { None = 0, FullName = 1, Email = 2, FullNameAndEmail = 3 };

struct AppleIdCredential {
    struct Name {
        std::string Given;
        std::string Family;
    };

    std::string Email;
    // Empty when no name came with the credential, which differs from a name with empty parts.
    std::optional<Name> FullName;
    std::string IdentityToken;
};

class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;

    virtual bool IsSupported() const = 0;
    // Takes the hash of the nonce; the raw nonce belongs in AppleCredential, so that the backend
    // can match it against the token.
    virtual Task<AppleIdCredential> SignIn(AppleLoginOptions options, std::string hashedNonce) = 0;
    virtual Task<AppleIdCredential> QuickSignIn(std::string hashedNonce) = 0;
};

} // namespace Brindle
