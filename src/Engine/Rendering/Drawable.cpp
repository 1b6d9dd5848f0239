/*
 * Keeps drawables and sorting groups on the global stage just while they are enabled.
 */
#include "Engine/Rendering/Drawable.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {

bool Drawable::IsSeenBy(const Camera& camera) const {
    // Layer 2 gives the bit 4, which a mask of 5 holds and a mask of 3 does not.
    return (camera.CullingMask & MaskOf(Object().Layer())) != 0;
}

void Drawable::OnEnable() {
    Global<Stage>().Add(*this);
}

void Drawable::OnDisable() {
    Global<Stage>().Remove(*this);
}

void SortingGroup::OnEnable() {
    Global<Stage>().Add(*this);
}

void SortingGroup::OnDisable() {
    Global<Stage>().Remove(*this);
}

} // namespace Brindle
