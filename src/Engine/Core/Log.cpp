/*
 * Passes log lines and uncaught exceptions to listeners on the main thread. Write and Report post
 * themselves there when called from elsewhere, and touch the shared state only after that. Report
 * logs a description first, then raises Failure.
 */
#include "Engine/Core/Log.h"

#include "Engine/Async/Threads.h"
#include "Engine/Core/Global.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

struct LogState {
    Event<LogLevel, std::string_view> Line;
    Event<std::exception_ptr> Failure;
    bool IsReporting = false;
};

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!Dispatcher::IsMainThread()) {
        // The text is copied, since the caller's view may be gone by the time the post runs.
        Dispatcher::PostLasting([level, line = std::string(text)] { Write(level, line); });
    } else if (OnLine().HasListeners()) {
        OnLine().Invoke(level, text);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}\n", text);
    }
}

Event<LogLevel, std::string_view>& Log::OnLine() {
    return Global<LogState>().Line;
}

void Failures::Report(std::exception_ptr error) {
    if (!Dispatcher::IsMainThread()) {
        Dispatcher::Post([error] { Report(error); });
        return;
    }
    LogState& state = Global<LogState>();
    const std::string line = "Unhandled failure: " + Describe(error);
    // A failure that arises during reporting, such as one Guard catches below, comes back here
    // with the flag set and is only printed, which stops endless recursion.
    if (std::exchange(state.IsReporting, true)) {
        fmt::print(stderr, "{}\n", line);
        return;
    }
    Guard([&] {
        Log::Error(line);
        state.Failure.Invoke(error);
    });
    state.IsReporting = false;
}

Event<std::exception_ptr>& Failures::OnReported() {
    return Global<LogState>().Failure;
}

std::string Failures::Describe(std::exception_ptr error) {
    // std::rethrow_exception must not be given null.
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (const TaskCancelled&) {
        return "The task was cancelled";
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Brindle
