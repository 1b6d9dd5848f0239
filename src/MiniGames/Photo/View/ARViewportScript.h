#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Photo/Scene/ARObjects.h"

namespace Brindle {
class Camera;
class UiRect;
} // namespace Brindle

namespace Brindle::Photo {

/// Tells where an object is on screen, and reports each object's first sighting in a session. The rectangles are
/// measured on every question, so they follow the window.
class ARViewportScript final : public Component {
public:
    ARViewportScript(Camera& camera, UiRect& frame) : _camera(&camera), _frameTransform(&frame) {}

    /// In front and inside 90 % of the safe area.
    bool IsVisible(const ARObject* target) const;
    /// Visible and inside the viewfinder.
    bool IsInFocus(const ARObject* target) const;
    /// Visible and inside the middle half of the viewfinder.
    bool IsInFrame(const ARObject* target) const;
    bool IsInFront(const ARObject* target) const;
    bool IsInRect(const Rect& rect, const ARObject& target) const;

    /// The objects not yet seen in this session; a copy of the session's list.
    void TrackExposables(ARObjectsGroupPtr group) { _exposables = std::move(group); }

    Rect ViewportRect() const;
    Rect FocusRect() const;
    Rect FrameRect() const;

private:
    void Update() override;

    Camera* _camera;
    UiRect* _frameTransform;
    ARObjectsGroupPtr _exposables;
};

} // namespace Brindle::Photo
