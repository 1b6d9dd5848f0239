#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/Ui/UiRect.h"

namespace Brindle {

/// Slides a larger child within its own rectangle, by dragging (with inertia and springy ends) and by the wheel.
/// Content that fits rests at the top left.
class ScrollView : public PointerHandler {
public:
    bool ScrollsHorizontally = false;
    bool ScrollsVertically = true;

    UiRect& Box() const { return *_box; }
    /// The parent for what is scrolled.
    UiRect& Content() const { return *_content; }
    /// Its anchors and pivot must put it at the top left of the view when its position is zero.
    void SetContent(UiRect& content);

    /// How far the content is scrolled from its start, in canvas pixels to the right and down.
    Vec2 Offset() const;
    Vec2 MaximumOffset() const;
    /// Jumps there, within the limits, and stops.
    void SetOffset(Vec2 offset);
    /// Jumps just far enough to show a rectangle of the content.
    void Reveal(const UiRect& item);

    bool WantsPresses() const override { return false; }
    bool WantsDrags() const override { return ScrollsHorizontally || ScrollsVertically; }
    bool WantsWheel() const override { return WantsDrags(); }
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;
    void HandleWheel(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Coast(float seconds);
    Vec2 Axes() const;
    Vec2 Clamped(Vec2 offset) const;
    void MoveTo(Vec2 offset);

    UiRect* _box = nullptr;
    Handle<UiRect> _content;
    bool _isDragged = false;
    Vec2 _offsetAtPress;
    Vec2 _lastOffset;
    Vec2 _velocity;
};

} // namespace Brindle
