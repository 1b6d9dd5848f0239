#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextStyle.h"

#include <array>
#include <map>
#include <optional>

namespace Brindle {

/// The app's fonts, and the glyphs that have been drawn with them, packed into a few pictures. Reach it with
/// `Global<GlyphAtlas>()`.
class GlyphAtlas {
public:
    struct Glyph {
        /// None for a blank.
        Sprite Shape;
        /// From the pen, at a font size of 1.
        Rect Bounds;
    };

    /// The size at which to rasterise a font that is `pixels` large on the screen. The sizes come in steps, so that a
    /// text which grows does not fill the atlas.
    static int RasterSize(float pixels);

    /// Read from the content at first use.
    Font& GetFont(FontWeight weight);
    /// `outline` is a share of the font size. The result is valid until the next call.
    const Glyph& GetGlyph(char32_t code, FontWeight weight, int rasterSize, float outline);

private:
    class Page;

    struct Key {
        char32_t Code;
        FontWeight Weight;
        int Size;
        int OutlineInQuarterPixels;

        auto operator<=>(const Key&) const = default;
    };

    Sprite Pack(const Picture& picture);

    std::array<std::optional<Font>, 2> _fonts;
    std::map<Key, Glyph> _glyphs;
    /// The one being filled. The earlier ones live on in their glyphs.
    std::shared_ptr<Page> _page;
    int _pageCount = 0;
};

} // namespace Brindle
