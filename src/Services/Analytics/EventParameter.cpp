/*
 * Renders parameters as readable text or as JSON by visiting the variant, so a new alternative
 * must suit both visitors.
 */
#include "Services/Analytics/EventParameter.h"

#include "Engine/Core/Json.h"

namespace Brindle {

std::string EventParameter::ToString() const {
    const auto describe = []<class T>(const T& value) -> std::string {
        // This test comes first because bool is arithmetic too, and fmt would write it as "true"
        // in lower case.
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::to_string(value);
        } else {
            // A null text prints like an empty one.
            return value.value_or("");
        }
    };
    return fmt::format("[{}: {}]", _name, std::visit(describe, _value));
}

Json EventParameter::ValueAsJson() const {
    return std::visit([](const auto& value) { return Json(value); }, _value);
}

Json ParametersAsJson(const EventParameters& parameters) {
    Json object = Json::object();
    for (const EventParameter& parameter : parameters) {
        object[parameter.Name()] = parameter.ValueAsJson();
    }
    return object;
}

} // namespace Brindle
