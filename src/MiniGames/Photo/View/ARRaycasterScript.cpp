/*
 * Each frame the object under the camera's centre ray is compared with the one held from the frame
 * before, and a change goes out as a loss, then a find.
 */
#include "MiniGames/Photo/View/ARRaycasterScript.h"

#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Photo/Scene/ARObjects.h"

namespace Brindle::Photo {

ARObjectScript* ARRaycasterScript::CastCentreRay() const {
    const SceneObject& eye = _camera->Object();
    const auto hit =
        RayCast({eye.Position(), eye.Forward()}, std::numeric_limits<float>::infinity(), [](const Collider& collider) {
            return collider.Object().GetComponentInParent<ARObjectScript>() != nullptr;
        });
    return hit ? hit->Target->Object().GetComponentInParent<ARObjectScript>() : nullptr;
}

void ARRaycasterScript::Update() {
    ARObjectScript* hit = CastCentreRay();
    ARObjectScript* held = _target.Get();
    if (hit == held) {
        return;
    }
    // Stored before either event, so a listener that asks Target() already gets the new object.
    // Going from A to B gives TargetLost(A), then TargetFound(B).
    _target = hit;
    if (held) {
        TargetLost.Invoke(held);
    }
    if (hit) {
        TargetFound.Invoke(hit);
    }
}

void ARRaycasterScript::OnDisable() {
    if (_target && TargetLost.HasListeners()) {
        // Cleared before the call, so listeners find no target.
        _target = nullptr;
        TargetLost.Invoke(nullptr);
    }
}

} // namespace Brindle::Photo
