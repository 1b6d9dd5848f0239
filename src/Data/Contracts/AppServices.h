#pragma once

#include "Engine/Async/Task.h"

#include <string>

// What start-up and the QA console need of the layers above. Each is optional: a step whose service is not bound is
// skipped.
namespace Brindle {

enum class AuthenticationOptions { Anonymous, Google, Apple, Email, None };

class ISignInController {
public:
    virtual ~ISignInController() = default;

    /// Starts sign-in, which then reports its status on the event bus.
    virtual void Initialize() = 0;
    virtual void SignOut() = 0;
    virtual AuthenticationOptions CurrentAuthOption() const = 0;
};

class IPerformanceTuner {
public:
    virtual ~IPerformanceTuner() = default;

    virtual void Initialize() = 0;
};

class IReferrerIds {
public:
    virtual ~IReferrerIds() = default;

    virtual std::string GetHashedReferrerId(const std::string& userId, const std::string& email) const = 0;
};

class IRateAppCaller {
public:
    virtual ~IRateAppCaller() = default;

    virtual Task<> CallRateApp() = 0;
};

/// Covers the screen while any lock is held.
class IBlockingLoader {
public:
    virtual ~IBlockingLoader() = default;

    virtual void SetLock(const std::string& description) = 0;
    virtual void ReleaseLock(const std::string& description) = 0;
};

} // namespace Brindle
