#pragma once

#include "Data/Contracts/IAppAnalytics.h"
#include "Services/Analytics/EventParameter.h"

namespace Brindle {

/// Receives analytics events and user attributes. A sink never fails its caller over storage or transport.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEventWithParam(const std::string& eventId, const EventParameters& parameters) = 0;
    virtual void SetAttribute(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void SetAttributes(const AnalyticsAttributes& attributes) = 0;
};

/// A time is written in UTC, and a flag as "True" or "False".
std::string AttributeText(const AnalyticsAttribute& value);

/// Whether a sink's ignore list holds the name, in which case that is logged.
bool IgnoreAttribute(std::string_view name, std::initializer_list<std::string_view> ignored);

} // namespace Brindle
