#pragma once

#include "Platform/Backend/BackendServices.h"

#include <array>

namespace Brindle {

enum class BackendCall { Readiness, Read, Write, Account, Function, Fetch, ShortLink };

enum class CallOutcome { Succeed, Fail, Cancel };

struct CallBehaviour {
    /// Unscaled seconds until the task ends. A slow write still commits at once.
    double DelaySeconds = 0;
    /// A call that fails or is cancelled changes nothing.
    CallOutcome Outcome = CallOutcome::Succeed;
};

/// Makes the embedded backend misbehave, for tests: `controls[BackendCall::Read].Outcome = CallOutcome::Fail`. A call
/// follows what was set when it was issued. `NetworkSwitch` takes the backend offline.
class BackendControls {
public:
    CallBehaviour& operator[](BackendCall call) { return _calls[static_cast<std::size_t>(call)]; }

    DependencyStatus CheckResult = DependencyStatus::Available;
    DependencyStatus FixResult = DependencyStatus::Available;

    /// How long after a new account its user document appears.
    double UserDocumentDelaySeconds = 0;
    bool WithholdsUserDocument = false;

    /// Functions run nothing and answer with no value.
    bool FunctionsAnswerNothing = false;
    std::vector<std::string> ShortLinkWarnings;

    /// What a fetch brings. The garden and the music game are reached only through the micro-games menu.
    RemoteValueMap ServedValues = {
        {"are_microgames_enabled", {"true"}},
        {"is_review_enabled", {"false"}},
        {"onboarding_slides_config", {""}},
    };

private:
    std::array<CallBehaviour, static_cast<std::size_t>(BackendCall::ShortLink) + 1> _calls;
};

} // namespace Brindle
