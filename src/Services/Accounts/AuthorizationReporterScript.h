#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class FirebaseAuthController;

/// Set by a launch scene for as long as it fetches the user, which counts as part of signing in. Reach it through
/// `Global<UserDataRetrieval>()`.
struct UserDataRetrieval {
    bool RetrievingUserData = false;
};

/// Tells crash reporting when the first sign-in takes too long.
class AuthorizationReporterScript final : public Component {
public:
    static constexpr std::chrono::seconds DurationThreshold{10};

    void Construct(FirebaseAuthController& authController) { _authController = &authController; }

    bool IsAuthorizing() const;

private:
    void OnEnable() override;
    Task<> Watch();
    void Report(std::chrono::microseconds duration) const;

    FirebaseAuthController* _authController = nullptr;
    bool _alreadyReporting = false;
};

} // namespace Brindle
