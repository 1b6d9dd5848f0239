#pragma once

#include "Engine/Text/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

/// One shown character, with all that the tags round it say.
struct RichCharacter {
    static constexpr int None = -1;

    /// Control characters and inline sprites have none.
    bool HasGlyph() const { return Code >= ' ' && InlineSprite == None; }
    bool IsBlank() const { return Code <= ' '; }

    char32_t Code = 0;
    FontWeight Weight = FontWeight::Regular;
    bool IsItalic = false;
    bool IsUnderlined = false;
    /// Relative to the style's size.
    float Scale = 1;
    Color Tint;
    std::optional<Color> Mark;
    /// Into `RichText::Links`.
    int Link = None;
    /// Into the style's inline sprites.
    int InlineSprite = None;
};

/// A text with its tags worked into its characters.
struct RichText {
    /// Bytes that are not UTF-8 become replacement characters, and a tag that is not understood is shown.
    static RichText Parse(std::string_view text, const TextStyle& style);

    /// In UTF-8, without tags.
    std::string ShownText() const;

    std::vector<RichCharacter> Characters;
    std::vector<std::string> Links;
};

} // namespace Brindle
