#pragma once

#include "Engine/Assets/Picture.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Brindle {

/// A glyph in white.
struct GlyphPicture {
    Picture Pixels;
    /// From the pen, on the baseline, to the picture's bottom left corner.
    IVec2 Offset;
};

/// One typeface, read with FreeType. A file that is no font gives blank glyphs of an even width.
class Font {
public:
    explicit Font(Bytes file);

    /// At a font size of 1.
    float Advance(char32_t code);
    /// `size` is the font size in pixels. The glyph grows by `outline` pixels on all sides.
    GlyphPicture Rasterize(char32_t code, int size, float outline);

private:
    Bytes _file;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    /// Belongs to the library.
    FT_FaceRec_* _face = nullptr;
    std::unordered_map<char32_t, float> _advances;
};

} // namespace Brindle
