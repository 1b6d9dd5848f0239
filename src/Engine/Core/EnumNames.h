#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of an `enum class` come from its declaration, so there is no table to keep in step.
// Members must have values from -4 to 43.
namespace Brindle {

namespace Detail {

inline constexpr int LowestEnumValue = -4;
inline constexpr int EnumValueCount = 48;

template <auto Value>
consteval std::string_view EnumMemberName() {
    // The signature ends in "Type::Member]" for a member, and in "(Type)7]" for any other value.
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":)") + 1);
    return name.front() == '-' || (name.front() >= '0' && name.front() <= '9') ? std::string_view() : name;
}

template <class E>
inline constexpr auto EnumMemberNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumMemberName<static_cast<E>(Index + LowestEnumValue)>()...};
}(std::make_integer_sequence<int, EnumValueCount>());

} // namespace Detail

/// Empty for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<long long>(value) - Detail::LowestEnumValue;
    return index >= 0 && index < Detail::EnumValueCount ? Detail::EnumMemberNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int index = 0; index < Detail::EnumValueCount && !name.empty(); ++index) {
        if (Detail::EnumMemberNames<E>[index] == name) {
            return static_cast<E>(index + Detail::LowestEnumValue);
        }
    }
    return std::nullopt;
}

/// The members, by rising value.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int index = 0; index < Detail::EnumValueCount; ++index) {
        if (!Detail::EnumMemberNames<E>[index].empty()) {
            values.push_back(static_cast<E>(index + Detail::LowestEnumValue));
        }
    }
    return values;
}

} // namespace Brindle
