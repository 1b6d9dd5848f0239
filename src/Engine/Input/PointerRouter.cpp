/*
 * Finds the pointer handlers that a screen point concerns and calls their hooks over the course of
 * a touch. The search climbs from the hit object, and the nearest object with a taker supplies the
 * whole list. Press fills the pressed and dragged lists, Drag and Release then work on those
 * rather than on what lies under the finger by then, and Release empties them. Hover keeps a list
 * of its own between calls, and Wheel keeps nothing.
 */
#include "Engine/Input/PointerRouter.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {
namespace {

using Handlers = PointerRouter::Handlers;
using Wish = bool (PointerHandler::*)() const;
using Hook = void (PointerHandler::*)(const PointerEvent&);

/// The handlers with that wish on the nearest object that has any, from `object` upward.
Handlers FindHandlers(const SceneObject* object, Wish wants) {
    Handlers found;
    // Stops at the first object with a match, so handlers of two objects are never mixed; a null
    // start gives an empty list.
    for (; object && found.empty(); object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsActiveAndEnabled() && (handler->*wants)()) {
                found.emplace_back(handler);
            }
        }
    }
    return found;
}

/// One switched-off control silences its whole object, so that scripts beside it need not ask.
Handlers IfInteractable(Handlers handlers) {
    const auto isInteractable = [](const auto& handler) { return handler->IsInteractable(); };
    return std::ranges::all_of(handlers, isInteractable) ? std::move(handlers) : Handlers{};
}

void Send(const Handlers& handlers, Hook hook, const PointerEvent& event) {
    for (const auto& handle : handlers) {
        // Resolved just before each call, because an earlier hook may have destroyed this handler.
        if (PointerHandler* handler = handle.Get()) {
            Failures::Guard([&] { (handler->*hook)(event); });
        }
    }
}

// Any living handler will do, since a list comes from one object. Null when the list is empty or
// all its handlers are gone.
const SceneObject* ObjectOf(const Handlers& handlers) {
    const auto alive = std::ranges::find_if(handlers, [](const auto& handle) { return handle.Get() != nullptr; });
    return alive == handlers.end() ? nullptr : &(*alive)->Object();
}

} // namespace

// Ignores whether the control is switched off, so a disabled one still hides its ancestors;
// TakesPresses makes that further test.
SceneObject* PressTargetOf(SceneObject* hit) {
    const Handlers handlers = FindHandlers(hit, &PointerHandler::WantsPresses);
    return handlers.empty() ? nullptr : &handlers.front()->Object();
}

bool TakesPresses(const SceneObject& target) {
    return !IfInteractable(FindHandlers(&target, &PointerHandler::WantsPresses)).empty();
}

void PointerRouter::Hover(Vec2 point) {
    Handlers under = IfInteractable(FindHandlers(HitTest(point).Object, &PointerHandler::WantsPresses));
    // Objects are compared, not lists, so moving about within one object sends nothing.
    if (ObjectOf(under) != ObjectOf(_hovered)) {
        const PointerEvent event{point, _pressPosition};
        Send(std::exchange(_hovered, std::move(under)), &PointerHandler::HandlePointerExit, event);
        Send(_hovered, &PointerHandler::HandlePointerEnter, event);
    }
}

void PointerRouter::Press(SceneObject* hit, Vec2 point) {
    if (hit && !hit->IsActiveInHierarchy()) {
        hit = nullptr;
    }
    _pressPosition = point;
    _isDragging = false;
    // Searched apart from the presses, so a child may be pressed while an ancestor takes the drag.
    _dragged = IfInteractable(FindHandlers(hit, &PointerHandler::WantsDrags));
    _pressed = IfInteractable(FindHandlers(hit, &PointerHandler::WantsPresses));
    Send(_pressed, &PointerHandler::HandlePointerDown, {point, point});
}

void PointerRouter::Drag(const Finger& finger, Vec2 step) {
    const SceneObject* target = ObjectOf(_dragged);
    if (!target || !target->IsActiveInHierarchy()) {
        return;
    }
    PointerEvent event{finger.Position, _pressPosition, step};
    if (!_isDragging) {
        const auto dragsAtOnce = [](const auto& handler) { return handler && handler->DragsAtOnce(); };
        if (!finger.IsDragging && std::ranges::none_of(_dragged, dragsAtOnce)) {
            return;
        }
        _isDragging = true;
        // The first delta makes up for the steps held back so far: pressed at x 10 and now at 22,
        // it is 12, however short the last step was.
        event.Delta = finger.Position - _pressPosition;
        // When another object takes the drag, the pressed one is let go now and forgotten, so
        // Release sends it neither a second up nor a click.
        if (ObjectOf(_pressed) != target) {
            Send(std::exchange(_pressed, {}), &PointerHandler::HandlePointerUp, event);
        }
        Send(_dragged, &PointerHandler::HandleBeginDrag, event);
    }
    Send(_dragged, &PointerHandler::HandleDrag, event);
}

void PointerRouter::Release(const Finger& finger, TouchEnd end) {
    const Vec2 point = finger.Position;
    const PointerEvent event{point, _pressPosition};
    const Handlers pressed = std::exchange(_pressed, {});
    const Handlers dragged = std::exchange(_dragged, {});
    const SceneObject* target = ObjectOf(pressed);
    // Decided before any hook runs, since HandlePointerUp may change what lies under the point.
    const bool isClick = end == TouchEnd::Released && !_isDragging && !finger.IsDragging && target &&
                         PressTargetOf(HitTest(point).Object) == target && TakesPresses(*target);

    Send(pressed, &PointerHandler::HandlePointerUp, event);
    if (isClick) {
        Send(pressed, &PointerHandler::HandleClick, event);
    }
    // An end is sent only where a begin was, and the flag is cleared before the hooks run.
    if (std::exchange(_isDragging, false)) {
        Send(dragged, &PointerHandler::HandleEndDrag, event);
    }
}

void PointerRouter::Wheel(Vec2 point, Vec2 notches) {
    Send(IfInteractable(FindHandlers(HitTest(point).Object, &PointerHandler::WantsWheel)), &PointerHandler::HandleWheel,
         {point, point, notches});
}

} // namespace Brindle
