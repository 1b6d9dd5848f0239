#pragma once

#include "Engine/Core/DateTime.h"

#include <nlohmann/ordered_map.hpp>
#include <string>
#include <variant>

namespace Brindle {

/// A mask of analytics sinks.
enum class AnalyticsType { CustomerIO = 1, Firebase = 2, Tarvex = 4, ReviewTracker = 8 };

constexpr AnalyticsType operator|(AnalyticsType left, AnalyticsType right) {
    return static_cast<AnalyticsType>(static_cast<int>(left) | static_cast<int>(right));
}

using AnalyticsAttribute = std::variant<std::string, DateTime, bool>;
/// In the order in which they were first set.
using AnalyticsAttributes = nlohmann::ordered_map<std::string, AnalyticsAttribute>;

/// What the data layer needs of the analytics facade.
class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;

    virtual void LogEvent(const std::string& eventId, AnalyticsType analyticsType) = 0;
    virtual void SetAttributes(const AnalyticsAttributes& attributes) = 0;
};

} // namespace Brindle
