#pragma once

#include "Engine/Async/Task.h"

#include <optional>
#include <string>

namespace Brindle {

/// Stands for both the address and the name of an anonymous account.
inline constexpr char AnonymousAccountName[] = "Anonymous";

/// Either text may be empty.
struct AuthenticationResult {
    std::string Email;
    std::string DisplayName;
};

/// One way to sign in.
class IAuthentication : public Owner {
public:
    using Outcome = Task<std::optional<AuthenticationResult>>;

    /// Gets the service's error, or null when the attempt was cancelled or never reached the service.
    using FailureHandler = std::function<void(std::exception_ptr)>;

    /// A result may come although the handler was called; the attempt has failed all the same.
    virtual Outcome AuthorizeAsync(FailureHandler onSignInFail) = 0;
    virtual Outcome LinkAccountAsync(FailureHandler onSignInFail) = 0;
};

} // namespace Brindle
