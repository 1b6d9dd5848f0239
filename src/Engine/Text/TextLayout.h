#pragma once

#include "Engine/Text/RichText.h"
#include "Engine/Text/TextStyle.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

class DrawList;

/// A text set into a box: where each character stands, and how to draw it. Positions share the box's space, with y up.
/// A character index counts shown characters: blanks and line breaks are included, tags are not.
class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// The room that the text needs at the style's full size, when its lines wrap at `maximumWidth`.
    static Vec2 PreferredSize(std::string_view text, const TextStyle& style, float maximumWidth = Unlimited);

    /// Lays out UTF-8 text. Any bytes are accepted; a tag that is not understood is shown as it stands.
    void Build(std::string_view text, const TextStyle& style, const Rect& box);

    /// `tint` multiplies every colour. Glyphs are rasterised for the size that they get on the screen.
    void Draw(DrawList& list, const Mat4& transform, Color tint = {1, 1, 1, 1}) const;

    /// The font size after fitting.
    float FontSize() const { return _fontSize; }
    /// The room that the lines take.
    Vec2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    int CharacterCount() const { return static_cast<int>(_cells.size()); }
    /// The text without its tags.
    std::string ShownText() const { return _text.ShownText(); }

    /// Recolours one character until the next `Build`. An index out of range is ignored.
    void SetCharacterColor(int index, Color color);
    Color CharacterColor(int index) const;
    /// As wide as the character's advance and as high as its line.
    Rect CharacterBounds(int index) const;

    /// The id of the `<link=id>` under a point.
    std::optional<std::string> LinkAt(Vec2 point) const;

    /// A rectangle of no width before the character; `CharacterCount()` gives the one after the last.
    Rect CaretBounds(int index) const;
    int CaretIndexAt(Vec2 point) const;

private:
    /// Where a character of `_text` stands, from the start of its line.
    struct Cell {
        float Left = 0;
        /// At a font size of 1.
        float Advance = 0;
        size_t Line = 0;
    };

    struct Line {
        size_t First = 0;
        size_t End = 0;
        /// Without the blanks at its end.
        float Width = 0;
        /// The largest font size in it.
        float FontSize = 0;
        /// The start of its baseline.
        Vec2 Origin;
    };

    enum class Fit { WordsWhole, WordCut };
    enum class Pass { Outlines, Glyphs };

    void Measure(std::string_view text, const TextStyle& style);
    Fit BreakLines(float fontSize, float maximumWidth);
    void AddLine(size_t first, size_t end);
    void ShrinkToFit(Vec2 room);
    void Align(const Rect& box);
    static Rect Span(const Line& line, float left, float right);

    const Sprite* InlineSpriteOf(const RichCharacter& character) const;
    void DrawGlyphs(DrawList& list, const Mat4& transform, Color tint, Pass pass) const;
    void DrawDecorations(DrawList& list, const Mat4& transform, Color tint) const;

    TextStyle _style;
    RichText _text;
    std::vector<Cell> _cells;
    std::vector<Line> _lines;
    float _fontSize = 0;
    Vec2 _size;
};

} // namespace Brindle
