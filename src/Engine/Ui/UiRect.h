#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Place.h"

#include <functional>

namespace Brindle {

class Canvas;

/// The rectangle of an object on a canvas, anchored in its parent's. The object's local position is the way from the
/// anchor to the pivot, so that position, scale and rotation tweens work as on any object. Later siblings draw on top.
class UiRect final : public Component {
public:
    /// Makes the rectangle stop touches. One with a `PointerHandler` always does; pictures and labels alone never do.
    bool BlocksTouches = false;
    /// Widens the touchable area on every side.
    float TouchPadding = 0;
    /// When set, this object and those below it can be touched only at the screen points for which it is true.
    std::function<bool(Vec2 screenPoint)> TouchFilter;
    /// A row, column or grid leaves this child alone.
    bool IgnoresLayout = false;

    /// Change only how this object and those below it are drawn. They belong to the control on the object, whose
    /// feedback therefore never disturbs a script's tweens or the touchable area.
    float FeedbackScale = 1;
    Color FeedbackTint{1, 1, 1, 1};

    Event<> OnResized;

    /// The object's rectangle; one is added if it has none.
    static UiRect& Of(SceneObject& object);

    Place Placement() const;
    void SetPlace(const Place& place);
    /// These keep the position and size delta as they are, and so move the rectangle.
    void SetAnchors(Vec2 minimum, Vec2 maximum);
    void SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return _pivot; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalBounds() const { return _bounds; }

    /// The nearest canvas, on this object or above it; or null.
    Canvas* FindCanvas() const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// Not finite while the object is scaled to nothing.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// The upright box round the rectangle, in screen pixels.
    Rect ScreenBounds() const { return ScreenBoundsOf(_bounds); }
    Rect ScreenBoundsOf(const Rect& localArea) const;
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// The anchored position that would put the pivot on a screen point.
    Vec2 AnchoredPositionAt(Vec2 screenPoint) const;
    void MoveToScreenPoint(Vec2 screenPoint) { SetAnchoredPosition(AnchoredPositionAt(screenPoint)); }

protected:
    void OnAttach() override;
    void OnParentChanged() override;

private:
    Rect ParentBounds() const;
    void Resolve();
    void ResolveChildren() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _size;
    Rect _bounds;
};

/// A component that works on its object's rectangle, and adds one if there is none.
class UiComponent : public Component {
public:
    UiRect& Box() const { return *_box; }

protected:
    void OnAttach() override { _box = &UiRect::Of(Object()); }

private:
    UiRect* _box = nullptr;
};

} // namespace Brindle
