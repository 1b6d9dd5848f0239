#include "MiniGames/Garden/Play/PickableObjectScript.h"

#include "Engine/Input/Collider.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle::Garden {

void PickableObjectScript::OnAttach() {
    _initialPosition = Object().Position();
    _initialScale = Object().LocalScale();
}

void PickableObjectScript::SetDragging() {
    _state = State::Dragging;
    _spriteRenderer.SortingOrder = DraggedOrder;
}

void PickableObjectScript::SetDropped() {
    _state = State::Dropped;
    _spriteRenderer.SortingOrder = LyingOrder;
}

void PickableObjectScript::SetLay() {
    _state = State::Lay;
    _spriteRenderer.SortingOrder = LyingOrder;
    Object().SetPosition(_initialPosition);
}

void PickableObjectScript::ResetInitialPosition() {
    _initialPosition = Object().Position();
}

void PickableObjectScript::SetPosition(float x, float y, float z) {
    Object().SetPosition({x, y, z});
}

void PickableObjectScript::SetSprite(Sprite sprite) {
    _spriteRenderer.SetSprite(std::move(sprite));
}

void PickableObjectScript::AdjustColliderRadius() {
    // The drawn width includes the object's scale, which the collider applies again; a seventh of it then covers the
    // picture at the template's scale.
    _collider.Radius = _spriteRenderer.WorldBounds().Width() / 7;
}

} // namespace Brindle::Garden
