#include "Hub/Controller/AsyncOperationWatcher.h"

#include "Engine/Core/Log.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Overlays/NoInternetViewScript.h"
#include "Services/Device/Connectivity.h"

namespace Brindle::Hub {

namespace {

// A tenth of a second, summed as a double: the timer reaches 5 s at the 51st step and 15 s at the 151st.
constexpr double StepSeconds = 1'000'000 * 1e-7;

} // namespace

Task<> AsyncOperationWatcher::StartTimeoutTracking(Task<> task) {
    while (true) {
        const double timeout = GetTimeout();
        double timer = 0;
        while (true) {
            if (task.IsDone()) {
                _noInternetViewScript.HidePopup();
                co_return;
            }
            co_await Delay(StepSeconds);
            timer += StepSeconds;
            if (timer >= timeout && CanShowNoInternetView) {
                _noInternetViewScript.ShowPopup();
                break;
            }
        }
    }
}

double AsyncOperationWatcher::GetTimeout() const {
    return ConnectivityExtensions::IsOffline(_connectivity) ? OfflineTimeout : DefaultTimeout;
}

void AsyncOperationWatcher::LogFailedAttempt(std::exception_ptr error, CDebug::Caller repeater) {
    CDebug::LogError(error ? Failures::Describe(error) : "The operation was cancelled", repeater);
}

} // namespace Brindle::Hub
