/*
 * Defines the shared colours as compile-time constants. The kit picks a button's sprite by the
 * nearest of these colours, so a changed value here can also change which sprite a requested
 * colour gets.
 */
#pragma once

#include "Engine/Core/Math.h"

/// The colours that every screen and picture shares.
namespace Brindle::Palette {

inline constexpr Color Night = Color::FromRgb(0x28306B);
inline constexpr Color Violet = Color::FromRgb(0x6C4FD8);
inline constexpr Color Sky = Color::FromRgb(0x3EC1F3);
inline constexpr Color Leaf = Color::FromRgb(0x3DD07A);
inline constexpr Color Sun = Color::FromRgb(0xFFD23F);
inline constexpr Color Coral = Color::FromRgb(0xFF6B6B);
inline constexpr Color Paper = Color::FromRgb(0xFFF8EC);
inline constexpr Color Ink = Color::FromRgb(0x2B2D42);
inline constexpr Color Grey = Color::FromRgb(0xAEB4CC);
inline constexpr Color White = Color::FromRgb(0xFFFFFF);

} // namespace Brindle::Palette
