/*
 * Finds the object that is drawn on top at a screen point. Overlay canvases are asked first, and a
 * hit on one ends the search; otherwise the colliders and the canvases that the main camera sees
 * compete for one TopmostHit. Without a main camera the overlays alone count.
 */
#include "Engine/Input/HitTest.h"

#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

#include <ranges>

namespace Brindle {
namespace {

PointerHit HitOverlays(Vec2 screenPoint) {
    for (Canvas* canvas : Canvas::Enabled() | std::views::reverse) {
        if (SceneObject* object = canvas->Mode() == CanvasMode::Overlay ? canvas->Pick(screenPoint) : nullptr) {
            return {object, true};
        }
    }
    return {};
}

/// Keeps the hit that is drawn last: by sorting layer and order, then the nearest, then the latest offered.
class TopmostHit {
public:
    void Offer(PointerHit hit, std::pair<int, int> drawOrder, float distance) {
        const Rank rank{drawOrder, -distance};
        // The first offer is taken whatever its rank, since the zeros in an unset _rank would beat
        // a hit of order (0, 0) at distance 5, which ranks as -5. Equal ranks go to the later
        // offer, so a canvas wins over a collider.
        if (!Best.Object || rank >= _rank) {
            Best = hit;
            _rank = rank;
        }
    }

    PointerHit Best;

private:
    using Rank = std::pair<std::pair<int, int>, float>;
    Rank _rank;
};

PointerHit HitScene(const Camera& camera, Vec2 screenPoint) {
    Ray ray = camera.ScreenPointToRay(screenPoint);
    if (camera.Mode == Projection::Orthographic) {
        // Such a view also shows what lies behind the camera.
        ray.Origin -= ray.Direction * camera.FarClip;
    }
    TopmostHit topmost;
    for (Collider* collider : EnabledColliders()) {
        const std::optional<float> distance = collider->Intersect(ray);
        // A collider that has no press target is passed over, so that it cannot hide a tappable
        // one behind it.
        if (distance && PressTargetOf(&collider->Object())) {
            topmost.Offer({&collider->Object(), false}, DrawOrderOf(*collider), *distance);
        }
    }
    for (Canvas* canvas : Canvas::Enabled()) {
        if (SceneObject* object = canvas->IsSeenBy(camera) ? canvas->Pick(screenPoint) : nullptr) {
            const float distance = glm::dot(object->Position() - ray.Origin, ray.Direction);
            topmost.Offer({object, true}, {canvas->SortingLayer, canvas->SortingOrder}, distance);
        }
    }
    return topmost.Best;
}

} // namespace

PointerHit HitTest(Vec2 screenPoint) {
    const PointerHit hit = HitOverlays(screenPoint);
    const Camera* camera = Camera::Main();
    return hit.Object || !camera ? hit : HitScene(*camera, screenPoint);
}

} // namespace Brindle
