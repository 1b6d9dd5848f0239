/*
 * Shows text through a cached TextLayout. Changes to the text or style mostly just raise
 * _revision. Layout compares that, the rectangle and the tint with those of the last build and
 * rebuilds when one differs; drawing and link lookup both go through it.
 */
#include "Engine/Ui/Label.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Localization.h"

namespace Brindle {

Label::Label(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {
    SetTint(_style.Tint);
}

void Label::SetText(std::string_view text) {
    if (text != _text || !_characterColors.empty()) {
        _text = text;
        _characterColors.clear();
        ++_revision;
    }
}

void Label::SetTextKey(std::string_view key) {
    SetText(Localization::Translate(key));
}

TextStyle& Label::EditStyle() {
    // Raised before the caller writes, so the change must be made before Layout runs again, or it
    // would go unseen.
    ++_revision;
    return _style;
}

Label& Label::SetFontSize(float size) {
    // Must run before Size is overwritten: going from 40 to 20 turns a minimum of 10 into 5. With
    // an old size of 0 the minimum stays as it is.
    _style.MinimumSize *= _style.Size > 0 ? size / _style.Size : 1;
    EditStyle().Size = size;
    return *this;
}

Label& Label::Align(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    EditStyle().Horizontal = horizontal;
    _style.Vertical = vertical;
    return *this;
}

Label& Label::Bold() {
    EditStyle().Weight = FontWeight::Bold;
    return *this;
}

Label& Label::Outline(Color color, float width) {
    EditStyle().OutlineColor = color;
    _style.OutlineWidth = width;
    return *this;
}

void Label::SetCharacterColor(int index, Color color) {
    // Kept so that Layout can apply it again after a rebuild; the current layout is coloured
    // directly, without a new revision.
    _characterColors[index] = color;
    _layout.SetCharacterColor(index, color);
}

const TextLayout& Label::Layout() const {
    // Alpha is left out, so that a fade does not rebuild the layout; Draw applies it instead.
    const Color baseColor = Tint().WithAlpha(1);
    if (_layoutRevision != _revision || _layoutBounds != Box().LocalBounds() || _style.Tint != baseColor) {
        _layoutRevision = _revision;
        _layoutBounds = Box().LocalBounds();
        _style.Tint = baseColor;
        _layout.Build(_text, _style, _layoutBounds);
        for (const auto& [index, color] : _characterColors) {
            _layout.SetCharacterColor(index, color);
        }
    }
    return _layout;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    return Layout().LinkAt(Box().ScreenToLocal(screenPoint));
}

Vec2 Label::PreferredSize(float maximumWidth) const {
    // Rounded up, so that a box of just this size never wraps or shrinks the text.
    return glm::ceil(TextLayout::PreferredSize(_text, _style, maximumWidth) + 0.01f);
}

void Label::Draw(DrawList& list, const Mat4& transform, Color inherited) {
    Layout().Draw(list, transform, inherited.WithAlpha(inherited.A * Tint().A));
}

void LabelLinks::HandleClick(const PointerEvent& event) {
    const auto* label = Object().GetComponent<Label>();
    if (const auto link = label ? label->LinkAt(event.Position) : std::nullopt) {
        OnLinkClicked.Invoke(*link);
    }
}

} // namespace Brindle
