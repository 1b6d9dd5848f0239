/*
 * Answers where an object is on screen by projecting its position, a single point, and testing it
 * against rectangles centred on the safe area. The tests build on each other: in front, then
 * inside the viewport, then inside the focus or frame rectangle. Update uses the same visibility
 * test to expose tracked objects.
 */
#include "MiniGames/Photo/View/ARViewportScript.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/UiRect.h"

namespace Brindle::Photo {

namespace {

// A safe area of 1000 x 2000 gives a viewport of 900 x 1800, which leaves margins of 50 and 100 on
// each side.
constexpr float ViewportShare = 0.9f;

} // namespace

Rect ARViewportScript::ViewportRect() const {
    const Rect safeArea = Global<Screen>().SafeArea();
    return Rect::FromCenter(safeArea.Center(), safeArea.Size() * ViewportShare);
}

Rect ARViewportScript::FocusRect() const {
    return Rect::FromCenter(Global<Screen>().SafeArea().Center(), _frameTransform->ScreenBounds().Size());
}

Rect ARViewportScript::FrameRect() const {
    return Rect::FromCenter(Global<Screen>().SafeArea().Center(), _frameTransform->ScreenBounds().Size() * 0.5f);
}

bool ARViewportScript::IsInFront(const ARObject* target) const {
    if (!target) {
        return false;
    }
    const SceneObject& eye = _camera->Object();
    const Vec3 way = target->Scenenode().Position() - eye.Position();
    // A zero distance is ruled out first, because a vector without length cannot be normalized. An
    // object exactly at a right angle to the view gives 0 and does not count as in front.
    return glm::length(way) > 0 && glm::dot(eye.Forward(), glm::normalize(way)) > 0;
}

bool ARViewportScript::IsInRect(const Rect& rect, const ARObject& target) const {
    return rect.Contains(Vec2(_camera->WorldToScreenPoint(target.Scenenode().Position())));
}

bool ARViewportScript::IsVisible(const ARObject* target) const {
    return IsInFront(target) && IsInRect(ViewportRect(), *target);
}

bool ARViewportScript::IsInFocus(const ARObject* target) const {
    return IsVisible(target) && IsInRect(FocusRect(), *target);
}

bool ARViewportScript::IsInFrame(const ARObject* target) const {
    return IsVisible(target) && IsInRect(FrameRect(), *target);
}

void ARViewportScript::Update() {
    if (!_exposables || _exposables->Count() == 0) {
        return;
    }
    // Hidden objects wait at the picture anchor; only those shown can have been seen.
    for (const ARObjectPtr& object : ARObjectsGroup(*_exposables)) {
        if (object->Scenenode().IsActiveInHierarchy() && IsVisible(object.get())) {
            object->Expose();
            // The loop walks a copy of the group, so removing here does not disturb it.
            _exposables->Remove(object);
        }
    }
}

} // namespace Brindle::Photo
