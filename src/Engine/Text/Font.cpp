/*
 * Turns single characters of a font held in memory into advance widths and white coverage
 * pictures. The constructor opens the library and then the face; if either step fails, `_face`
 * stays null, and Advance falls back to a fixed width while Rasterize returns an empty picture.
 * Rasterize sets the pixel size before it loads, thickens and renders a glyph, whereas Advance
 * works in unscaled font units and remembers its answers.
 */
#include "Engine/Text/Font.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace Brindle {
namespace {

constexpr float FixedPointOne = 64;

void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(pixels * FixedPointOne), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces the glyph and frees the old one. Without a stroker the glyph
        // stays as it was.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Picture picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            std::fill_n(picture.At(x, y), Picture::BytesPerPixel, bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    // `top` runs from the baseline up to the first row, so 10 with a height of 14 puts the bottom
    // at -4.
    const IVec2 offset{glyph.left, glyph.top - picture.Height};
    return {std::move(picture), offset};
}

} // namespace

Font::Font(Bytes file) : _file(std::move(file)), _library(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return;
    }
    _library.reset(library);
    // FreeType reads `_file` in place, so the bytes must outlive the library. Members are
    // destroyed in reverse order, which sees to that.
    if (FT_New_Memory_Face(library, _file.data(), std::ssize(_file), 0, &_face) != 0 || !FT_IS_SCALABLE(_face)) {
        _face = nullptr;
    }
}

float Font::Advance(char32_t code) {
    constexpr float AdvanceWithoutFace = 0.5f;

    // The fallback goes in first, so a failed lookup is remembered too and not repeated.
    const auto [entry, isNew] = _advances.try_emplace(code, AdvanceWithoutFace);
    FT_Fixed advance = 0;
    if (isNew && _face != nullptr &&
        FT_Get_Advance(_face, FT_Get_Char_Index(_face, code), FT_LOAD_NO_SCALE, &advance) == 0) {
        entry->second = static_cast<float>(advance) / static_cast<float>(_face->units_per_EM);
    }
    return entry->second;
}

GlyphPicture Font::Rasterize(char32_t code, int size, float outline) {
    // Hinting would not help: glyphs are scaled, and land between pixels.
    FT_Glyph glyph = nullptr;
    if (_face == nullptr || FT_Set_Pixel_Sizes(_face, 0, size) != 0 ||
        FT_Load_Char(_face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) {
        Thicken(_library.get(), glyph, outline);
    }
    GlyphPicture result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        result = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Rendering swaps the outline for a bitmap only on success, so this frees whichever of the two
    // is left.
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace Brindle
