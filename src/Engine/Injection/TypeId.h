#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>

namespace Brindle {

struct TypeInfo {
    std::string_view Name;
};

/// Identifies a type. Unlike typeid it needs only a forward declaration, and its name is readable.
using TypeId = const TypeInfo*;

namespace Detail {

template <class T>
consteval std::string_view TypeName() {
    // The signature ends in "[T = Name]".
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    return name.substr(name.find("= ") + 2);
}

template <class T>
inline constexpr TypeInfo TypeInfoOf{TypeName<T>()};

} // namespace Detail

template <class T>
constexpr TypeId TypeOf() {
    return &Detail::TypeInfoOf<std::remove_cv_t<T>>;
}

/// A string literal as a template argument.
template <size_t Size>
struct FixedText {
    consteval FixedText(const char (&text)[Size]) { std::copy_n(text, Size, Letters); }
    constexpr std::string_view View() const { return {Letters, Size - 1}; }

    char Letters[Size]{};
};

} // namespace Brindle
