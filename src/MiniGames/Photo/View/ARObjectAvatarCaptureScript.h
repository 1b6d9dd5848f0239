#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace Brindle {
class Camera;
}

namespace Brindle::Photo {

/// Takes the 400 x 400 picture of an object that prompts show, off screen, with the object filling it.
class ARObjectAvatarCaptureScript final : public Component {
public:
    static constexpr int AvatarSize = 400;

    /// `camera` looks at `targetAnchor` from far below the play circle, where nothing else stands.
    ARObjectAvatarCaptureScript(Camera& camera, SceneObject& targetAnchor)
        : _camera(&camera), _targetAnchor(&targetAnchor) {}

    /// Moves the object to the anchor; the picture comes at the end of the frame. The object stays there until it
    /// is placed.
    void Capture(SceneObject& target, std::function<void(const Sprite&)> callback);
    bool IsCapturing() const { return _capturing; }

private:
    Task<> CaptureAtEndOfFrame();

    Camera* _camera;
    SceneObject* _targetAnchor;
    std::function<void(const Sprite&)> _callback;
    bool _capturing = false;
    int _count = 0;
};

} // namespace Brindle::Photo
