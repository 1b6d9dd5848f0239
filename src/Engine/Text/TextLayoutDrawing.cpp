/*
 * Draws a finished layout into a draw list, back to front. Outlines come first for the whole text,
 * then the glyphs, then inline sprites, underlines and marks. Glyph pictures come from the shared
 * atlas at a size chosen for the screen, while their bounds are given for a font size of 1, so the
 * transform alone decides how large they appear.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextMetrics.h"

namespace Brindle {
namespace {

/// What lies under an opaque mark is not drawn at all, so that it shows neither at an edge nor in a fade.
bool IsHidden(const RichCharacter& character) {
    return character.Mark && character.Mark->A >= 1;
}

/// The space in which the pen is the origin and the font size is 1.
Mat4 GlyphTransform(const Mat4& transform, Vec2 pen, float fontSize, float slant) {
    // The matrix is built from columns. The second one leans the y axis: with a slant of 0.2 and a
    // font size of 10, the point (0, 1) lands 2 to the right of the pen and 10 above it.
    return {transform[0] * fontSize, (transform[1] + transform[0] * slant) * fontSize, transform[2],
            transform * Vec4(pen, 0, 1)};
}

} // namespace

void TextLayout::Draw(DrawList& list, const Mat4& transform, Color tint) const {
    // A layout that was never built has no cells either, and returning here keeps DrawGlyphs from
    // reading a first line that does not exist.
    if (_cells.empty() || tint.A <= 0) {
        return;
    }
    if (_style.OutlineWidth > 0) {
        // A separate pass keeps the outline of one character from covering its neighbour's glyph.
        DrawGlyphs(list, transform, tint, Pass::Outlines);
    }
    DrawGlyphs(list, transform, tint, Pass::Glyphs);
    DrawDecorations(list, transform, tint);
}

void TextLayout::DrawGlyphs(DrawList& list, const Mat4& transform, Color tint, Pass pass) const {
    GlyphAtlas& atlas = Global<GlyphAtlas>();
    // Measured once at the first baseline and used for the whole text.
    const float pixelsPerUnit = list.PixelsPerUnit(transform, _lines.front().Origin);
    for (size_t index = 0; index < _cells.size(); ++index) {
        const RichCharacter& character = _text.Characters[index];
        if (!character.HasGlyph() || character.IsBlank() || IsHidden(character)) {
            continue;
        }
        const Cell& cell = _cells[index];
        const float fontSize = _fontSize * character.Scale;
        const bool isOutline = pass == Pass::Outlines;
        // The reference lasts only until the next GetGlyph call, so it is used up within this turn
        // of the loop.
        const GlyphAtlas::Glyph& glyph =
            atlas.GetGlyph(character.Code, character.Weight, GlyphAtlas::RasterSize(fontSize * pixelsPerUnit),
                           isOutline ? _style.OutlineWidth : 0);
        if (glyph.Shape) {
            const Vec2 pen = _lines[cell.Line].Origin + Vec2(cell.Left, 0);
            const float slant = character.IsItalic ? TextMetrics::ItalicSlant : 0;
            // The outline keeps its own colour and takes only the alpha of the character, so that
            // both fade together.
            const Color color =
                isOutline ? _style.OutlineColor * Color::White().WithAlpha(character.Tint.A) : character.Tint;
            list.AddImage(glyph.Shape, GlyphTransform(transform, pen, fontSize, slant), glyph.Bounds, color * tint);
        }
    }
}

void TextLayout::DrawDecorations(DrawList& list, const Mat4& transform, Color tint) const {
    for (int index = 0; index < CharacterCount(); ++index) {
        const RichCharacter& character = _text.Characters[index];
        const Rect bounds = CharacterBounds(index);
        const float baseline = _lines[_cells[index].Line].Origin.y;
        // Left and right come from the character's advance, but the heights follow its own font
        // size and not the largest one in the line.
        const auto band = [&](float bottom, float top) {
            const float fontSize = _fontSize * character.Scale;
            return Rect{{bounds.Min.x, baseline + bottom * fontSize}, {bounds.Max.x, baseline + top * fontSize}};
        };

        if (const Sprite* sprite = InlineSpriteOf(character)) {
            constexpr float Bottom = TextMetrics::InlineSpriteBottom;
            list.AddImage(*sprite, transform, band(Bottom, Bottom + TextMetrics::InlineSpriteHeight),
                          tint.WithAlpha(tint.A * character.Tint.A));
        }
        // Blanks are not skipped, so the line runs on between words.
        if (character.IsUnderlined) {
            list.AddImage({}, transform, band(TextMetrics::UnderlineBottom, TextMetrics::UnderlineTop),
                          character.Tint * tint);
        }
        // Comes last and lies over the character, so a translucent mark lets the glyph shine
        // through.
        if (character.Mark) {
            list.AddImage({}, transform, bounds, *character.Mark * tint);
        }
    }
}

} // namespace Brindle
