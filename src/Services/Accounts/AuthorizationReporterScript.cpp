#include "Services/Accounts/AuthorizationReporterScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Foundation/Logging/ExceptionThrowerScript.h"
#include "Services/Accounts/FirebaseAuthController.h"

#include <fmt/format.h>

namespace Brindle {

bool AuthorizationReporterScript::IsAuthorizing() const {
    return _authController->Status() == AuthenticationStatus::IsAuthorizing ||
           Global<UserDataRetrieval>().RetrievingUserData;
}

void AuthorizationReporterScript::OnEnable() {
    EventBus::Listen(FirebaseAuthEvents::OnAuthenticationStatusChange, WhileEnabled(), [this] {
        if (IsAuthorizing() && !std::exchange(_alreadyReporting, true)) {
            Watch();
        }
    });
}

Task<> AuthorizationReporterScript::Watch() {
    const DateTime start = Time::UtcNow();
    DateTime nextReport = start + DurationThreshold;
    for (co_await Delay(1); IsAuthorizing(); co_await Delay(1)) {
        if (const DateTime now = Time::UtcNow(); nextReport < now) {
            nextReport = now + DurationThreshold;
            Report(now - start);
        }
    }
    if (const auto duration = Time::UtcNow() - start; duration > DurationThreshold) {
        Report(duration);
    }
}

void AuthorizationReporterScript::Report(std::chrono::microseconds duration) const {
    ExceptionThrowerScript::ThrowExceptionInCoroutine(std::make_exception_ptr(
        std::runtime_error(fmt::format("Long authorization detected. Duration: {} seconds. Status: {}.",
                                       duration / std::chrono::seconds(1), EnumName(_authController->Status())))));
}

} // namespace Brindle
