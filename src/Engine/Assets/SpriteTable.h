#pragma once

#include "Engine/Assets/Sprite.h"

#include <map>

namespace Brindle {

/// How a bundle stores its sprites: this table, and one PNG file for each page and tier. A page is an atlas or one
/// large picture. All these files begin with a dot, which keeps them out of the bundle's file list.
struct SpriteTable {
    static constexpr std::string_view FileName = ".sprites.json";

    struct Row {
        int Page = 0;
        SpriteDescription Description;
    };

    /// By the name within the bundle.
    std::map<std::string, Row, std::less<>> Rows;

    static std::string PageFileName(int page, PictureTier tier);
    /// Throws if the text is no such table.
    static SpriteTable FromText(std::string_view text);
    std::string ToText() const;
};

} // namespace Brindle
