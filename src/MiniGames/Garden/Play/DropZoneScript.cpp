/*
 * Answers the two questions asked when an object is let go: whether it touches the basket's
 * collider, and whether its word equals the one wanted.
 */
#include "MiniGames/Garden/Play/DropZoneScript.h"

#include "Engine/Input/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"

namespace Brindle::Garden {

bool DropZoneScript::IntersectsPickableObject(const PickableObjectScript& pickable) const {
    return _collider.Overlaps(pickable.GetCollider());
}

bool DropZoneScript::CanAcceptPickableObject(const PickableObjectScript& pickable) const {
    return pickable.GetWord() == _matcherPickableId;
}

} // namespace Brindle::Garden
