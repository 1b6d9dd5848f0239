/*
 * Rethrows exceptions where nothing in this code catches them: in a coroutine of the registered
 * instance, or on a background thread. Those meant for the coroutine wait in global state while no
 * instance is registered, and Awake sends them on in the order they came.
 */
#include "Foundation/Logging/ExceptionThrowerScript.h"

#include "Engine/Async/Threads.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Global.h"

namespace Brindle {

namespace {

struct ThrowerState {
    Handle<ExceptionThrowerScript> Instance;
    std::vector<std::exception_ptr> QueuedExceptions;
};

} // namespace

void ExceptionThrowerScript::ThrowExceptionInCoroutine(std::exception_ptr exception) {
    if (auto& state = Global<ThrowerState>(); state.Instance) {
        state.Instance->ExceptionRoutine(exception, When::Now);
    } else {
        state.QueuedExceptions.push_back(exception);
    }
}

void ExceptionThrowerScript::ThrowExceptionInNewThread(std::exception_ptr exception) {
    RunInBackground([exception] { std::rethrow_exception(exception); });
}

Task<> ExceptionThrowerScript::ExceptionRoutine(std::exception_ptr exception, When when) {
    if (when == When::NextFrame) {
        co_await NextFrame();
    }
    std::rethrow_exception(exception);
}

void ExceptionThrowerScript::Awake() {
    auto& state = Global<ThrowerState>();
    state.Instance = this;
    // The instance is registered above first, or these calls would only queue the exceptions
    // again. The exchange empties the queue before the loop.
    for (const auto& exception : std::exchange(state.QueuedExceptions, {})) {
        ThrowExceptionInCoroutine(exception);
    }
}

} // namespace Brindle
