#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {
class CircleCollider2D;
class SpriteRenderer;
} // namespace Brindle

namespace Brindle::Garden {

/// An object lying in the garden that the child can drag.
class PickableObjectScript final : public Component {
public:
    enum class State { None, Lay, Dragging, Dropped };

    /// Drawn above the objects that lie, so that the dragged one is never hidden.
    static constexpr int LyingOrder = 10;
    static constexpr int DraggedOrder = 40;

    PickableObjectScript(SpriteRenderer& spriteRenderer, CircleCollider2D& collider)
        : _spriteRenderer(spriteRenderer), _collider(collider) {}

    State GetState() const { return _state; }
    void SetDragging();
    void SetDropped();
    /// Lies again, back at once where it lay.
    void SetLay();
    /// Where it lies now becomes where it goes back to.
    void ResetInitialPosition();
    void SetPosition(float x, float y, float z);

    void SetSprite(Sprite sprite);
    void SetWord(std::string word) { _word = std::move(word); }
    const std::string& GetWord() const { return _word; }
    CircleCollider2D& GetCollider() const { return _collider; }
    Vec3 GetInitialPosition() const { return _initialPosition; }
    Vec3 GetInitialScale() const { return _initialScale; }
    /// Makes the circle as wide as the drawn picture, whatever the object's scale.
    void AdjustColliderRadius();

protected:
    void OnAttach() override;

private:
    SpriteRenderer& _spriteRenderer;
    CircleCollider2D& _collider;
    std::string _word;
    Vec3 _initialPosition{};
    Vec3 _initialScale{1};
    State _state = State::Lay;
};

} // namespace Brindle::Garden
