#pragma once

#include <optional>
#include <string_view>

namespace Brindle {

// clang-format off
/// The keys that the app can tell apart. Letters, digits and function keys each form an unbroken run.
enum class Key {
    Escape, Enter, Tab, Backspace, Delete, Space, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
    BackQuote,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::F12) + 1;

/// Finds a key by a name such as "Escape", "left", "a", "7" or "F1". Case does not matter.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace Brindle
