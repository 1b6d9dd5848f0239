#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brindle {

/// A moment on the wall clock. It is in UTC unless it came from Time::LocalNow or Time::ToLocal.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

struct CivilTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Microsecond = 0;
};

CivilTime ToCivil(DateTime time);
DateTime FromCivil(const CivilTime& civil);
int64_t ToUnixMilliseconds(DateTime time);
DateTime FromUnixMilliseconds(int64_t milliseconds);

/// In `pattern`, a run of y, M, d, H, m or s is that field padded to the run's length, and a run of f is that many
/// digits of the second, truncated. Everything else stands for itself: "MM/dd/yyyy HH:mm:ss.fff".
std::string FormatDateTime(DateTime time, std::string_view pattern);

/// "2026-03-01T09:30:00.000000Z".
std::string FormatIso8601(DateTime time);

/// Takes a date with an optional time, fraction and offset.
std::optional<DateTime> ParseIso8601(std::string_view text);

} // namespace Brindle
