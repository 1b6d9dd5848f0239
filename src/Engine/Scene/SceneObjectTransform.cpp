/*
 * Stores the local transform and works out the world one on demand. Local setters mark the cached
 * matrix stale down the branch, and WorldMatrix rebuilds it at the next read. World setters
 * convert through the parent and store local values. A wobble enters only the matrix, so Rotation,
 * WorldScale and InverseTransformPoint leave it out.
 */
#include "Engine/Scene/SceneObject.h"

namespace Brindle {

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    _position = position;
    InvalidateWorldMatrix();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    _eulerAngles.reset();
    InvalidateWorldMatrix();
    return *this;
}

Vec3 SceneObject::LocalEulerAngles() const {
    return _eulerAngles ? *_eulerAngles : ToEuler(_rotation);
}

SceneObject& SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
    // Must follow SetLocalRotation, which clears the stored angles. An angle set to 720 then reads
    // back as 720, not as 0.
    _eulerAngles = degrees;
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    InvalidateWorldMatrix();
    return *this;
}

void SceneObject::SetAnchorOffset(Vec2 offset) {
    _anchorOffset = offset;
    InvalidateWorldMatrix();
}

void SceneObject::SetWobble(Wobble kind, Vec3 offset) {
    _wobble[static_cast<size_t>(kind)] = offset;
    InvalidateWorldMatrix();
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    // With a parent at x 10 scaled by 2 and an anchor offset of 3, world x 20 becomes 5 in the
    // parent and is stored as 2.
    return SetLocalPosition((_parent ? _parent->InverseTransformPoint(position) : position) - Vec3(_anchorOffset, 0));
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

const Mat4& SceneObject::WorldMatrix() const {
    if (_isWorldMatrixStale) {
        // The names follow the order of the Wobble values, which index the array.
        const auto& [shift, turn, growth] = _wobble;
        const glm::mat3 axes = glm::mat3_cast(turn == Vec3(0) ? _rotation : _rotation * FromEuler(turn));
        const Vec3 scale = _scale + growth;
        const Mat4 local(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                         Vec4(_position + shift + Vec3(_anchorOffset, 0), 1));
        // Reading the parent's matrix refreshes every stale ancestor first, which keeps the rule
        // that InvalidateWorldMatrix relies on.
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _isWorldMatrixStale = false;
    }
    return _worldMatrix;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return WorldMatrix() * Vec4(local, 1);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(_rotation) * (inParent - _position - Vec3(_anchorOffset, 0));
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    }
    return local;
}

// A stale object has only stale descendants, so the walk can stop there.
void SceneObject::InvalidateWorldMatrix() {
    if (!std::exchange(_isWorldMatrixStale, true)) {
        for (const auto& child : _children) {
            child->InvalidateWorldMatrix();
        }
    }
}

} // namespace Brindle
