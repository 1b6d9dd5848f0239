/*
 * Looks a key up by its name in a table whose order must match the Key enumeration, because the
 * index found is cast straight to a Key.
 */
#include "Engine/Input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Brindle {
namespace {

// clang-format off
constexpr auto KeyNames = std::to_array<std::string_view>({
    "escape", "enter", "tab", "backspace", "delete", "space", "left", "right", "up", "down", "home", "end",
    "shift", "control", "alt", "backquote",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
});
// clang-format on
static_assert(KeyNames.size() == KeyCount);

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // Only the given name is lowered, so the table must stay in lower case: "F1" becomes "f1",
    // found at index 52, which is Key::F1.
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    for (int index = 0; index < KeyCount; ++index) {
        if (std::ranges::equal(KeyNames[index], name, {}, {}, lower)) {
            return static_cast<Key>(index);
        }
    }
    return std::nullopt;
}

} // namespace Brindle
