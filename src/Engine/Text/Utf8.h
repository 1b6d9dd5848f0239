#pragma once

#include <string>
#include <string_view>

namespace Brindle::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Removes the first character from a text that is not empty. A byte that starts no valid one gives `Replacement`.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t code);

} // namespace Brindle::Utf8
