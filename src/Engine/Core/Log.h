#pragma once

#include "Engine/Core/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace Brindle {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. It may be written from any thread; listeners are always called on the main one.
namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

/// While nobody listens, warnings and errors go to standard error.
Event<LogLevel, std::string_view>& OnLine();

} // namespace Log

/// Where exceptions end up that no caller was there to catch. They are logged and reported, and the app goes on.
namespace Failures {

void Report(std::exception_ptr error);
Event<std::exception_ptr>& OnReported();
std::string Describe(std::exception_ptr error);

/// Runs `action` and reports what it throws.
template <class F>
void Guard(F&& action) noexcept {
    try {
        action();
    } catch (...) {
        Report(std::current_exception());
    }
}

} // namespace Failures

} // namespace Brindle
