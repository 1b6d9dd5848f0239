/*
 * Turns marked-up UTF-8 into a flat list of characters, each with its full set of properties, so
 * that later steps need not know about tags. The parser eats the text from the front: it tries a
 * tag at each `<`, and takes one character wherever no tag applies. Tags change stacks of values,
 * one stack for each property, and Append copies the top of every stack into the new character.
 * Because the stacks are independent, tags may overlap without being properly nested.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Core/Text.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>
#include <array>
#include <deque>

namespace Brindle {
namespace {

enum class LetterCase { AsWritten, Lower, Upper };

constexpr size_t LongestTag = 256;
constexpr float SmallestScale = 0.01f;
constexpr float LargestScale = 20;

constexpr std::array<std::pair<std::string_view, uint32_t>, 10> ColorNames{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"gray", 0x808080},
    {"green", 0x00FF00},
    {"grey", 0x808080},
    {"orange", 0xFF8000},
    {"purple", 0xA020F0},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : ColorNames) {
        if (name == text) {
            return Color::FromRgb(rgb);
        }
    }
    return Color::Parse(text);
}

// Works out a factor on the base size. With a base of 20, "30" and "150%" both give 1.5, "+10"
// gives 1 + 10/20 = 1.5, and "-50%" gives 0.5. The plus is cut off, but the minus stays as the
// number's own sign.
std::optional<float> ParseScale(std::string_view text, float baseSize) {
    const bool isPercent = text.ends_with('%');
    const bool isRelative = text.starts_with('+') || text.starts_with('-');
    text.remove_suffix(isPercent ? 1 : 0);
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    const auto number = ParseNumber<float>(text);
    if (!number) {
        return std::nullopt;
    }
    const float scale = *number / (isPercent ? 100 : baseSize) + (isRelative ? 1.0f : 0.0f);
    // A base size of 0 leads to an infinity or a NaN, which counts as no value. Finite results are
    // clamped, so "-100%" ends at the smallest scale and not at 0.
    return std::isfinite(scale) ? std::optional(std::clamp(scale, SmallestScale, LargestScale)) : std::nullopt;
}

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.front() == text.back() && (text[0] == '"' || text[0] == '\'');
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

/// Covers ASCII and Latin-1, in both of which the two cases lie 32 apart.
char32_t WithCase(char32_t code, LetterCase letterCase) {
    const auto isCapital = [](char32_t letter) {
        // 0xD7 is the multiplication sign. Leaving it out also protects the division sign, which
        // lies 32 above it.
        return (letter >= 'A' && letter <= 'Z') || (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7);
    };
    if (letterCase == LetterCase::Lower && isCapital(code)) {
        return code + 32;
    }
    // For codes below 32 the unsigned subtraction wraps round to a huge number, which is no
    // capital, so they pass unchanged.
    return letterCase == LetterCase::Upper && isCapital(code - 32) ? code - 32 : code;
}

/// A property that opening tags set and closing tags restore.
template <typename Value>
class Nested {
public:
    explicit Nested(Value base) : _values{base} {}

    const Value& Current() const { return _values.back(); }

    /// Returns whether there was a value to open.
    template <typename Parsed>
    bool Open(const std::optional<Parsed>& value) {
        if (value) {
            _values.push_back(*value);
        }
        return value.has_value();
    }

    // The base value is never popped, so Current() always has something to return. A closing tag
    // without an opening one still counts as understood and vanishes from the text.
    bool Close() {
        if (_values.size() > 1) {
            _values.pop_back();
        }
        return true;
    }

private:
    // Current() hands out a reference, which a vector could not do for `bool`.
    std::deque<Value> _values;
};

class Parser {
public:
    explicit Parser(const TextStyle& style) : _style(style), _weight(style.Weight), _tint(style.Tint) {}

    RichText Parse(std::string_view text) {
        _result.Characters.reserve(text.size());
        while (!text.empty()) {
            // When a tag is refused, only its `<` is shown and parsing resumes right behind it. In
            // "<<b>" the first bracket is therefore text and "<b>" still applies.
            if (_style.Markup == TextMarkup::Plain || !TakeTag(text)) {
                Append(Utf8::Take(text));
            }
        }
        return std::move(_result);
    }

private:
    bool TakeTag(std::string_view& text) {
        // The closing bracket must lie within the first LongestTag bytes, which also bounds the
        // search that each stray `<` costs.
        const size_t end = text.starts_with('<') ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !ApplyTag(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        // The short form shares the stack of `color`, so "<#FF0000>" is closed by "</color>".
        if (tag.starts_with('#')) {
            return _tint.Open(ParseColor(tag));
        }
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        tag.remove_suffix(tag.ends_with('/') ? 1 : 0);
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without a `=` the name is the whole tag, and the minimum keeps the start of the value
        // within it, so the value is empty.
        const std::string_view value = Unquoted(tag.substr(std::min(name.size() + 1, tag.size())));
        const auto apply = [closes](auto& property, const auto& opened) {
            // Wrapping an optional in `std::optional(...)` copies it and does not nest it. A value
            // that failed to parse thus stays empty, and Open refuses the tag.
            return closes ? property.Close() : property.Open(std::optional(opened));
        };

        if (name == "b") {
            return apply(_weight, FontWeight::Bold);
        }
        if (name == "i" || name == "u") {
            return apply(name == "i" ? _italic : _underlined, true);
        }
        if (name == "lowercase" || name == "uppercase") {
            return apply(_letterCase, name == "lowercase" ? LetterCase::Lower : LetterCase::Upper);
        }
        if (name == "color") {
            return apply(_tint, ParseColor(value));
        }
        if (name == "mark") {
            return apply(_mark, ParseColor(value));
        }
        if (name == "size") {
            return apply(_scale, ParseScale(value, _style.Size));
        }
        if (name == "link") {
            return closes ? _link.Close() : OpenLink(value);
        }
        if (name == "br") {
            Append('\n');
            return true;
        }
        return name == "sprite" && AppendSprite(ParseNumber<uint16_t>(value));
    }

    bool OpenLink(std::string_view id) {
        _result.Links.emplace_back(id);
        // The index is taken after the id has been added, so it points at the new entry. Closing
        // an inner link brings back the outer one.
        return _link.Open(std::optional(static_cast<int>(_result.Links.size()) - 1));
    }

    bool AppendSprite(std::optional<uint16_t> index) {
        constexpr char32_t ObjectReplacement = 0xFFFC;
        if (index) {
            Append(ObjectReplacement);
            // The index is not checked against the style here. Being unsigned, it cannot be
            // mistaken for `None`.
            _result.Characters.back().InlineSprite = *index;
        }
        return index.has_value();
    }

    void Append(char32_t code) {
        _result.Characters.push_back({.Code = WithCase(code, _letterCase.Current()),
                                      .Weight = _weight.Current(),
                                      .IsItalic = _italic.Current(),
                                      .IsUnderlined = _underlined.Current(),
                                      .Scale = _scale.Current(),
                                      .Tint = _tint.Current(),
                                      .Mark = _mark.Current(),
                                      .Link = _link.Current()});
    }

    const TextStyle& _style;
    RichText _result;
    Nested<FontWeight> _weight;
    Nested<bool> _italic{false};
    Nested<bool> _underlined{false};
    Nested<LetterCase> _letterCase{LetterCase::AsWritten};
    Nested<float> _scale{1};
    Nested<Color> _tint;
    Nested<std::optional<Color>> _mark{std::nullopt};
    Nested<int> _link{RichCharacter::None};
};

} // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

std::string RichText::ShownText() const {
    std::string text;
    for (const RichCharacter& character : Characters) {
        Utf8::Append(text, character.Code);
    }
    return text;
}

} // namespace Brindle
