#pragma once

#include "Engine/Input/HitTest.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerHandler.h"

#include <vector>

namespace Brindle {

enum class TouchEnd { Released, Cancelled };

/// Turns the course of a touch into calls on the pointer handlers. Only the input system uses it.
class PointerRouter {
public:
    using Handlers = std::vector<Handle<PointerHandler>>;

    void Hover(Vec2 point);
    void Press(SceneObject* hit, Vec2 point);
    void Drag(const Finger& finger, Vec2 step);
    /// A touch that went beyond a tap's slack is no click, also where nothing took its drag and it ends over what it
    /// pressed (a view that turns with the finger keeps the same thing under it).
    void Release(const Finger& finger, TouchEnd end);
    void Wheel(Vec2 point, Vec2 notches);

private:
    Handlers _hovered;
    Handlers _pressed;
    Handlers _dragged;
    Vec2 _pressPosition;
    bool _isDragging = false;
};

} // namespace Brindle
