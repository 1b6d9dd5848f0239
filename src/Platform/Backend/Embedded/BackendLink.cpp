/*
 * Stands between a caller and the embedded backend: `Reach` waits for the set delay and then
 * returns or throws, while `Commit` performs a write first and lets `Reach` decide when and how
 * its end is reported.
 */
#include "Platform/Backend/Embedded/BackendLink.h"

#include "Engine/Async/Waits.h"
#include "Platform/Device/NetworkSwitch.h"

namespace Brindle {

Task<> BackendLink::Reach(BackendCall call) {
    // Copied before the wait, so changing the controls during the delay does not affect this call.
    const CallBehaviour behaviour = _controls[call];
    const bool wasOnline = _network.IsOnline();
    co_await Delay(behaviour.DelaySeconds, TimeBase::Real);

    if (behaviour.Outcome == CallOutcome::Cancel) {
        throw TaskCancelled();
    }
    if (behaviour.Outcome == CallOutcome::Fail) {
        throw BackendError(BackendErrorCode::Internal, "The backend rejected the request");
    }
    const bool needsNetwork = call != BackendCall::Write && call != BackendCall::Readiness;
    // The network must be on both before and after the delay; coming online halfway is not enough.
    if (needsNetwork && !(wasOnline && _network.IsOnline())) {
        throw BackendError(BackendErrorCode::Unavailable, "The backend cannot be reached while offline");
    }
}

Task<> BackendLink::Commit(std::function<void()> write) {
    std::exception_ptr failure;
    if (_controls[BackendCall::Write].Outcome == CallOutcome::Succeed) {
        try {
            write();
        } catch (const BackendError&) {
            // Kept until the delay is over, so a failed write is reported as late as a successful
            // one. Other exceptions are not held back.
            failure = std::current_exception();
        }
    }
    co_await Reach(BackendCall::Write);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Brindle
