/*
 * Measures, wraps, fits and aligns a text, and answers questions about where its characters stand.
 * Measure fills one cell for each character, independent of the font size, so BreakLines can run
 * again at other sizes without measuring anew. BreakLines rebuilds the lines from the origin
 * downwards, and Align then moves them into the box. The queries read the cells together with the
 * lines, so they need all of these steps to have run in that order.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Core/Global.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextMetrics.h"

namespace Brindle {
namespace {

/// A text must fit a box of its own preferred size, whatever rounding that size has been through.
constexpr float Slack = 0.05f;

/// Left, Center, Right and Top, Middle, Bottom leave none, half and all of the spare room before the text.
template <typename Alignment>
float ShareBefore(Alignment alignment) {
    // Relies on the enumerators having the values 0, 1 and 2, which give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

Vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float maximumWidth) {
    // Nothing is aligned here, since only the size is read from this temporary layout.
    TextLayout layout;
    layout.Measure(text, style);
    layout.BreakLines(style.Size, maximumWidth);
    return layout._size;
}

void TextLayout::Build(std::string_view text, const TextStyle& style, const Rect& box) {
    Measure(text, style);
    if (style.MinimumSize > 0 && style.MinimumSize < style.Size) {
        ShrinkToFit(box.Size());
    } else {
        BreakLines(style.Size, box.Width());
    }
    Align(box);
}

void TextLayout::SetCharacterColor(int index, Color color) {
    if (index >= 0 && index < CharacterCount()) {
        _text.Characters[index].Tint = color;
    }
}

Color TextLayout::CharacterColor(int index) const {
    return index >= 0 && index < CharacterCount() ? _text.Characters[index].Tint : _style.Tint;
}

Rect TextLayout::CharacterBounds(int index) const {
    if (index < 0 || index >= CharacterCount()) {
        return {};
    }
    const Cell& cell = _cells[index];
    return Span(_lines[cell.Line], cell.Left, cell.Left + cell.Advance * _fontSize);
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (int index = 0; index < CharacterCount(); ++index) {
        const int link = _text.Characters[index].Link;
        if (link != RichCharacter::None && CharacterBounds(index).Contains(point)) {
            return _text.Links[link];
        }
    }
    return std::nullopt;
}

Rect TextLayout::CaretBounds(int index) const {
    if (_lines.empty()) {
        return {};
    }
    index = std::max(index, 0);
    if (index < CharacterCount()) {
        const Cell& cell = _cells[index];
        return Span(_lines[cell.Line], cell.Left, cell.Left);
    }
    const Line& last = _lines.back();
    // After a final line break the last line is empty, and the caret goes to its start and not
    // behind the break in the line above.
    const float end = last.First == last.End ? 0 : _cells.back().Left + _cells.back().Advance * _fontSize;
    return Span(last, end, end);
}

int TextLayout::CaretIndexAt(Vec2 point) const {
    // The nearest line counts first, and then the nearest place in it.
    const auto distance = [&](int index) {
        const Vec2 offset = glm::abs(CaretBounds(index).Center() - point);
        // Pairs compare their first members first, so x only decides between carets at the same
        // height. On a full tie the lower index stays.
        return std::pair(offset.y, offset.x);
    };
    int nearest = 0;
    for (int index = 1; index <= CharacterCount(); ++index) {
        if (distance(index) < distance(nearest)) {
            nearest = index;
        }
    }
    return nearest;
}

void TextLayout::Measure(std::string_view text, const TextStyle& style) {
    _style = style;
    _text = RichText::Parse(text, style);
    _cells.clear();
    for (const RichCharacter& character : _text.Characters) {
        float advance = 0;
        if (const Sprite* sprite = InlineSpriteOf(character)) {
            advance = TextMetrics::InlineSpriteHeight * sprite->Size().x / sprite->Size().y;
        } else if (character.HasGlyph()) {
            advance = Global<GlyphAtlas>().GetFont(character.Weight).Advance(character.Code);
        }
        // The scale is already included but the font size is not, so users of the cell multiply by
        // `_fontSize` alone.
        _cells.push_back({.Advance = advance * character.Scale});
    }
}

// Adds up advances until a character overflows, then goes back to the last place for a break. With
// advances of 10 and a maximum of 35, "ab cd" overflows at `c` with 40; the index returns to 3,
// and the lines are "ab " and "cd". Returns WordCut if some word had to be split.
TextLayout::Fit TextLayout::BreakLines(float fontSize, float maximumWidth) {
    _fontSize = fontSize;
    _size = {0, 0};
    _lines.clear();

    Fit fit = Fit::WordsWhole;
    size_t lineStart = 0;
    size_t wordStart = 0;
    float width = 0;
    for (size_t index = 0; index < _cells.size();) {
        const RichCharacter& character = _text.Characters[index];
        width += _cells[index].Advance * fontSize;
        // Blanks may hang over the edge, as they do not count towards a line's width. The first
        // character of a line never overflows, so even a tiny width makes progress.
        const bool overflows =
            _style.Wrap == TextWrap::Words && width > maximumWidth + Slack && !character.IsBlank() && index > lineStart;
        if (!overflows) {
            // A `wordStart` left over from an earlier line is never greater than `lineStart`, so
            // it cannot pull the index back.
            ++index;
        } else if (wordStart > lineStart) {
            index = wordStart;
        } else {
            fit = Fit::WordCut;
        }

        if (overflows || character.Code == '\n') {
            AddLine(lineStart, index);
            lineStart = index;
            width = 0;
        } else if (character.IsBlank() || character.Code == '-') {
            wordStart = index;
        }
    }
    // This also gives an empty text, or one that ends in a line break, its last empty line.
    AddLine(lineStart, _cells.size());
    return fit;
}

void TextLayout::AddLine(size_t first, size_t end) {
    Line line{.First = first, .End = end, .FontSize = first == end ? _fontSize : 0};
    float pen = 0;
    for (size_t index = first; index < end; ++index) {
        const RichCharacter& character = _text.Characters[index];
        Cell& cell = _cells[index];
        cell.Left = pen;
        cell.Line = _lines.size();
        pen += cell.Advance * _fontSize;
        // The width follows the pen only at visible characters, so blanks count once something
        // visible comes after them.
        line.Width = character.IsBlank() ? line.Width : pen;
        line.FontSize = std::max(line.FontSize, character.Scale * _fontSize);
    }

    const float height = line.FontSize * TextMetrics::LineHeight;
    _size.x = std::max(_size.x, line.Width);
    _size.y += _lines.empty() ? height : height * _style.LineSpacing;
    // The top of the text is at 0 and y points up, so the line's bottom is at `-_size.y` and the
    // baseline lies one descent above it.
    line.Origin.y = line.FontSize * TextMetrics::Descent - _size.y;
    _lines.push_back(line);
}

void TextLayout::ShrinkToFit(Vec2 room) {
    constexpr int Halvings = 10;

    // Each trial lays the text out for real and leaves its lines behind. A split word counts as
    // not fitting, so the text shrinks before its words are cut.
    const auto fits = [&](float fontSize) {
        return BreakLines(fontSize, room.x) == Fit::WordsWhole && _size.x <= room.x + Slack &&
               _size.y <= room.y + Slack;
    };
    if (fits(_style.Size)) {
        return;
    }
    float small = _style.MinimumSize;
    float large = _style.Size;
    for (int step = 0; step < Halvings; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    // The last trial may have been a size that failed, so the lines are made again at the best
    // size found. The minimum itself is never tested, and the text may still overflow there.
    BreakLines(small, room.x);
}

void TextLayout::Align(const Rect& box) {
    // With a box 100 high and lines taking 40, Middle starts the text 30 below the top edge. A
    // text that is too high gives negative room and sticks out above it.
    const float top = box.Max.y - (box.Height() - _size.y) * ShareBefore(_style.Vertical);
    for (Line& line : _lines) {
        // This adds to the origins, so it must run just once after the lines are rebuilt.
        line.Origin += Vec2(box.Min.x + (box.Width() - line.Width) * ShareBefore(_style.Horizontal), top);
    }
}

Rect TextLayout::Span(const Line& line, float left, float right) {
    return {line.Origin + Vec2(left, -TextMetrics::Descent * line.FontSize),
            line.Origin + Vec2(right, TextMetrics::Ascent * line.FontSize)};
}

const Sprite* TextLayout::InlineSpriteOf(const RichCharacter& character) const {
    // `None` is -1 and becomes a huge index here, so the bounds check rejects it as well.
    const auto index = static_cast<size_t>(character.InlineSprite);
    return index < _style.InlineSprites.size() && _style.InlineSprites[index] ? &_style.InlineSprites[index] : nullptr;
}

} // namespace Brindle
