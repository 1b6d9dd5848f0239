#pragma once

#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brindle {

/// Turns the compiler's description of a call site into the names in a log line.
namespace DebugUtils {
/// The short name of the class. Outside any class it is the namespace's, or else the file's.
std::string GetCleanDeclaringTypeName(std::string_view signature, std::string_view file = {});
/// With "()" after it. A lambda counts as the method that it is written in.
std::string GetCleanMethodName(std::string_view signature);
} // namespace DebugUtils

/// The app's log. Each line is stamped with the time and the calling class and method. Safe on any thread.
///
///     CDebug::Log(text);
///     CDebug::LogError("No clip for {}", word);
namespace CDebug {

using Caller = std::source_location;

/// A checked format string that remembers where it was written.
template <class... Values>
struct FormatAt {
    template <class Text>
    consteval FormatAt(const Text& text, Caller caller = Caller::current()) : Format(text), Site(caller) {}

    fmt::format_string<const Values&...> Format;
    Caller Site;
};

template <class... Values>
using Format = FormatAt<std::type_identity_t<Values>...>;

void Write(LogLevel level, std::string_view message, Caller caller);

inline void Log(std::string_view message, Caller caller = Caller::current()) {
    Write(LogLevel::Info, message, caller);
}
inline void LogWarning(std::string_view message, Caller caller = Caller::current()) {
    Write(LogLevel::Warning, message, caller);
}
inline void LogError(std::string_view message, Caller caller = Caller::current()) {
    Write(LogLevel::Error, message, caller);
}

template <class... Values>
void Log(Format<Values...> format, const Values&... values)
    requires(sizeof...(Values) > 0)
{
    Write(LogLevel::Info, fmt::format(format.Format, values...), format.Site);
}
template <class... Values>
void LogWarning(Format<Values...> format, const Values&... values)
    requires(sizeof...(Values) > 0)
{
    Write(LogLevel::Warning, fmt::format(format.Format, values...), format.Site);
}
template <class... Values>
void LogError(Format<Values...> format, const Values&... values)
    requires(sizeof...(Values) > 0)
{
    Write(LogLevel::Error, fmt::format(format.Format, values...), format.Site);
}

} // namespace CDebug

} // namespace Brindle
