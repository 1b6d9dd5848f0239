#pragma once

#include "Engine/Ui/UiRect.h"

namespace Brindle {

class DrawList;

/// Something that a canvas draws in its object's rectangle, while it is enabled.
class Graphic : public UiComponent {
public:
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    void SetAlpha(float alpha) { _tint.A = alpha; }

    /// The size that shows the whole content. Text wraps at `maximumWidth`.
    virtual Vec2 PreferredSize(float maximumWidth) const = 0;
    /// `inherited` is what the groups and controls above multiply the colours by.
    virtual void Draw(DrawList& list, const Mat4& transform, Color inherited) = 0;

private:
    Color _tint{1, 1, 1, 1};
};

} // namespace Brindle
