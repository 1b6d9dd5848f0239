#pragma once

#include "Engine/Core/Fields.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Brindle {

enum class ParameterType { Integer, String, Double, Long, Boolean };

/// One named, typed value of an analytics event: `{"coins", 5}`. A text may be null, which differs from empty.
class EventParameter {
public:
    /// In the order of ParameterType.
    using Variant = std::variant<int, std::optional<std::string>, double, std::int64_t, bool>;

    EventParameter(std::string name, int value) : _name(std::move(name)), _value(value) {}
    EventParameter(std::string name, std::int64_t value) : _name(std::move(name)), _value(value) {}
    EventParameter(std::string name, double value) : _name(std::move(name)), _value(value) {}
    EventParameter(std::string name, std::same_as<bool> auto value) : _name(std::move(name)), _value(value) {}

    /// Any kind of text, an optional one, or `std::nullopt`.
    template <class Text>
        requires std::constructible_from<std::optional<std::string>, Text>
    EventParameter(std::string name, Text&& value)
        : _name(std::move(name)), _value(std::optional<std::string>(std::forward<Text>(value))) {}

    const std::string& Name() const { return _name; }
    const Variant& Value() const { return _value; }
    ParameterType Type() const { return static_cast<ParameterType>(_value.index()); }

    /// "[coins: 5]".
    std::string ToString() const;
    Json ValueAsJson() const;

    bool operator==(const EventParameter&) const = default;

private:
    std::string _name;
    Variant _value;
};

using EventParameters = std::vector<EventParameter>;

/// One object with a member for each parameter. Of two with one name, the last value wins.
Json ParametersAsJson(const EventParameters& parameters);

} // namespace Brindle
