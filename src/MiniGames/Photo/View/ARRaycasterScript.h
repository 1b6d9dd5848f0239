#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class Camera;
}

namespace Brindle::Photo {

class ARObjectScript;

/// Casts the centre ray every frame and tells which object it meets.
class ARRaycasterScript final : public Component {
public:
    explicit ARRaycasterScript(Camera& camera) : _camera(&camera) {}

    /// The object that the ray meets now, or null.
    ARObjectScript* Target() const { return _target.Get(); }
    Camera& GetCamera() const { return *_camera; }

    /// The object that a ray from the camera along its view meets, or null.
    ARObjectScript* CastCentreRay() const;

    Event<ARObjectScript*> TargetFound;
    /// With null when the ray was switched off.
    Event<ARObjectScript*> TargetLost;

private:
    void Update() override;
    void OnDisable() override;

    Camera* _camera;
    Handle<ARObjectScript> _target;
};

} // namespace Brindle::Photo
