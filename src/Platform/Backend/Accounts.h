#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Platform/Backend/BackendError.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Brindle {

struct AccountUser {
    std::string UserId;
    std::string DisplayName;
};

struct EmailCredential {
    std::string Email;
    std::string Password;
};

struct GoogleCredential {
    std::string IdToken;
};

/// For the provider "apple.com".
struct AppleCredential {
    std::string IdToken;
    std::string RawNonce;
};

using Credential = std::variant<EmailCredential, GoogleCredential, AppleCredential>;

/// The backend's accounts. Tasks end on a later frame: completed, cancelled, or faulted with `BackendError`. All of
/// them fail while offline.
class IAccounts {
public:
    using User = std::shared_ptr<const AccountUser>;

    virtual ~IAccounts() = default;

    /// Null when nobody is signed in. It is restored at start, and stays the same object until another user signs in.
    virtual User CurrentUser() const = 0;

    /// Keeps the current user if that is an anonymous one.
    virtual Task<User> SignInAnonymously() = 0;
    /// A taken address faults with `EmailAlreadyInUse`, as it does in `Link`.
    virtual Task<User> CreateUser(EmailCredential credential) = 0;
    /// A provider's credential that no account has yet makes a new one.
    virtual Task<User> SignIn(Credential credential) = 0;
    virtual Task<User> SignInWithCustomToken(std::string token) = 0;
    /// Adds a way to sign in to the current user, who keeps the id.
    virtual Task<User> Link(Credential credential) = 0;
    /// Of "apple.com", "google.com" and "password".
    virtual Task<std::vector<std::string>> SignInMethods(std::string email) = 0;

    /// `CurrentUser` is null at once; `StateChanged` follows on a later frame.
    virtual void SignOut() = 0;
    /// Removes the current account with its documents, and signs out.
    virtual Task<> DeleteCurrentUser() = 0;

    /// The current user has changed. It comes before the sign-in's task completes, and not on linking.
    Event<> StateChanged;
};

} // namespace Brindle
