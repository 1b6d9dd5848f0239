#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Brindle {

enum class FontWeight : uint8_t { Regular, Bold };
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
enum class TextWrap { Words, None };

/// Rich text understands `<b>`, `<i>`, `<u>`, `<color=#RRGGBB[AA]|name>`, `<#RRGGBB[AA]>`, `<size=N|N%|+N|-N>`,
/// `<mark=#RRGGBB[AA]>`, `<lowercase>`, `<uppercase>`, `<link=id>`, their closing tags, `<br>` and `<sprite=N/>`.
enum class TextMarkup { Rich, Plain };

/// How a text looks where its tags say nothing else. Lengths are in the units of the text's box.
struct TextStyle {
    float Size = 64;
    /// Above 0, the text shrinks from `Size` down to this until it fits its box.
    float MinimumSize = 0;
    Color Tint{1, 1, 1, 1};
    FontWeight Weight = FontWeight::Regular;
    HorizontalAlignment Horizontal = HorizontalAlignment::Center;
    VerticalAlignment Vertical = VerticalAlignment::Middle;
    TextWrap Wrap = TextWrap::Words;
    TextMarkup Markup = TextMarkup::Rich;
    /// Multiplies the distance between lines.
    float LineSpacing = 1;
    /// As a share of the font size; 0.06 is a good rim.
    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 1};
    /// What `<sprite=N/>` shows.
    std::vector<Sprite> InlineSprites;
};

} // namespace Brindle
