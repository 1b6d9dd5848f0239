/*
 * Gives the sinks two shared helpers, one to flatten a typed attribute to text and one to test a
 * name against an ignore list.
 */
#include "Services/Analytics/IAnalytics.h"

#include "Foundation/Logging/CDebug.h"

namespace Brindle {

std::string AttributeText(const AnalyticsAttribute& value) {
    if (const DateTime* time = std::get_if<DateTime>(&value)) {
        return FormatDateTime(*time, "MM/dd/yyyy HH:mm:ss");
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    // Text is what remains here; std::get would throw on another alternative.
    return std::get<std::string>(value);
}

bool IgnoreAttribute(std::string_view name, std::initializer_list<std::string_view> ignored) {
    const bool isIgnored = std::ranges::find(ignored, name) != ignored.end();
    if (isIgnored) {
        CDebug::Log("Attribute {} is ignored", name);
    }
    return isIgnored;
}

} // namespace Brindle
