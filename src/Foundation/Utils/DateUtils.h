#pragma once

#include "Engine/Core/DateTime.h"

#include <cmath>
#include <concepts>

/// Both take a time in UTC.
namespace Brindle::DateUtils {

inline int64_t ToUnixTimeMilliseconds(DateTime time) {
    return ToUnixMilliseconds(time);
}

inline int64_t ToUnixTimeSeconds(DateTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

} // namespace Brindle::DateUtils

namespace Brindle::TimeExtensions {

constexpr int SecondsToMilliseconds(float seconds) {
    return static_cast<int>(seconds * 1000.0f);
}

/// A duration as the analytics report it: whole milliseconds, cut toward zero.
template <std::floating_point Seconds>
int WholeMilliseconds(Seconds seconds) {
    return static_cast<int>(std::trunc(seconds * 1000));
}

} // namespace Brindle::TimeExtensions
