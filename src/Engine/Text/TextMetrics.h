#pragma once

/// The proportions of a line, at a font size of 1. The font's own leave room for stacked accents, which makes English
/// lines drift apart and sit low in their box.
namespace Brindle::TextMetrics {

inline constexpr float Ascent = 0.96f;
inline constexpr float Descent = 0.29f;
inline constexpr float LineHeight = Ascent + Descent;

inline constexpr float UnderlineTop = -0.1f;
inline constexpr float UnderlineBottom = -0.16f;
inline constexpr float ItalicSlant = 0.2f;

inline constexpr float InlineSpriteHeight = 1;
inline constexpr float InlineSpriteBottom = -0.14f;

} // namespace Brindle::TextMetrics
