/*
 * Reads the current time in UTC and works out the local offset for a given moment.
 */
#pragma once

#include "Engine/Core/Time.h"

#include <ctime>

namespace Brindle {

/// The machine's clock and time zone.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override {
        return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    }

    std::chrono::seconds UtcOffset(DateTime at) const override {
        // The offset belongs to the given moment, not to now: in New York it is -18000 in January
        // and -14400 in July.
        const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
        std::tm local{};
        return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
    }
};

} // namespace Brindle
