#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/Graphic.h"

#include <map>
#include <string>

namespace Brindle {

/// Shows rich text. Its tint is the colour of the text outside colour tags; the tint's alpha fades all of it.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    const std::string& Text() const { return _text; }
    /// Also clears the colours of single characters.
    void SetText(std::string_view text);
    /// Shows the localisation table's text for a key, or the key itself if there is none.
    void SetTextKey(std::string_view key);

    const TextStyle& Style() const { return _style; }
    /// For a change made at once; do not keep the reference.
    TextStyle& EditStyle();
    Label& SetFontSize(float size);
    Label& Align(HorizontalAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Middle);
    Label& Bold();
    Label& Outline(Color color, float width = 0.06f);

    /// The index counts shown characters: blanks are included, tags are not.
    void SetCharacterColor(int index, Color color);
    /// Up to date with the text, the style and the rectangle.
    const TextLayout& Layout() const;
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    /// Changes whenever the preferred size may have.
    unsigned Revision() const { return _revision; }
    Vec2 PreferredSize(float maximumWidth) const override;
    void Draw(DrawList& list, const Mat4& transform, Color inherited) override;

private:
    std::string _text;
    mutable TextStyle _style;
    std::map<int, Color> _characterColors;
    unsigned _revision = 1;

    mutable TextLayout _layout;
    mutable unsigned _layoutRevision = 0;
    mutable Rect _layoutBounds;
};

/// Makes the `<link=id>` parts of the label on the same object tappable.
class LabelLinks : public PointerHandler {
public:
    Event<const std::string&> OnLinkClicked;

    void HandleClick(const PointerEvent& event) override;
};

} // namespace Brindle
