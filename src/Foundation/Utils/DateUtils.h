#pragma once

#include "Engine/Core/DateTime.h"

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

} // namespace Brindle::TimeExtensions
