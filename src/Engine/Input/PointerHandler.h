#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

/// What the pointer did, in screen pixels from the bottom left corner.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
    /// The way moved since the last drag event; for the wheel, its notches.
    Vec2 Delta;
};

/// A component that hears the pointer, on an object with a `UiRect` or a `Collider`. An event goes to every enabled
/// handler of the object that was hit or, if none of those wants it, of its nearest ancestor that does.
/// A press that turns into another object's drag (a tile in a scroll view) gets its up at once, and no click.
class PointerHandler : public Component {
public:
    virtual bool WantsPresses() const { return true; }
    virtual bool WantsDrags() const { return false; }
    /// Whether a drag starts with the first movement, and not only once the touch can no longer be a tap.
    virtual bool DragsAtOnce() const { return false; }
    virtual bool WantsWheel() const { return false; }
    /// While false, or under a `CanvasGroup` that is not interactable, the object swallows presses without effect.
    virtual bool IsInteractable() const;

    virtual void HandlePointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the finger is by then, and also when this handler has been disabled meanwhile.
    virtual void HandlePointerUp(const PointerEvent&) {}
    /// Follows the up when the finger is released over the object that it pressed, without having strayed beyond a
    /// tap's slack on the way.
    virtual void HandleClick(const PointerEvent&) {}
    virtual void HandlePointerEnter(const PointerEvent&) {}
    virtual void HandlePointerExit(const PointerEvent&) {}
    virtual void HandleBeginDrag(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleEndDrag(const PointerEvent&) {}
    virtual void HandleWheel(const PointerEvent&) {}
};

/// Offers the pointer's doings as events, with no look or sound of its own. It takes drags only when one is listened
/// to.
class PointerArea : public PointerHandler {
public:
    Event<const PointerEvent&> OnPointerDown;
    Event<const PointerEvent&> OnPointerUp;
    Event<const PointerEvent&> OnClick;
    Event<const PointerEvent&> OnPointerEnter;
    Event<const PointerEvent&> OnPointerExit;
    Event<const PointerEvent&> OnBeginDrag;
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnEndDrag;

    bool WantsDrags() const override;
    void HandlePointerDown(const PointerEvent& event) override { OnPointerDown.Invoke(event); }
    void HandlePointerUp(const PointerEvent& event) override { OnPointerUp.Invoke(event); }
    void HandleClick(const PointerEvent& event) override { OnClick.Invoke(event); }
    void HandlePointerEnter(const PointerEvent& event) override { OnPointerEnter.Invoke(event); }
    void HandlePointerExit(const PointerEvent& event) override { OnPointerExit.Invoke(event); }
    void HandleBeginDrag(const PointerEvent& event) override { OnBeginDrag.Invoke(event); }
    void HandleDrag(const PointerEvent& event) override { OnDrag.Invoke(event); }
    void HandleEndDrag(const PointerEvent& event) override { OnEndDrag.Invoke(event); }
};

} // namespace Brindle
