#include "Engine/Ui/UiRect.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/LineOfSight.h"

namespace Brindle {
namespace {

constexpr float Nowhere = std::numeric_limits<float>::infinity();

/// Where the line of sight through a screen point meets an object's xy plane, in that object's space.
Vec2 ScreenToPlane(const Canvas* canvas, const SceneObject* object, Vec2 screenPoint) {
    return canvas && object ? LineOfSightToPlane(canvas->ScreenToRay(screenPoint), *object) : Vec2(Nowhere);
}

} // namespace

Vec2 LineOfSightToPlane(const Ray& lineOfSight, const SceneObject& object) {
    const Mat4& world = object.WorldMatrix();
    const glm::mat3 basis{Vec3(world[0]), Vec3(world[1]), -lineOfSight.Direction};
    if (glm::determinant(basis) == 0) {
        return Vec2(Nowhere);
    }
    const Vec3 solution = glm::inverse(basis) * (lineOfSight.Origin - Vec3(world[3]));
    return solution.z >= 0 ? Vec2(solution) : Vec2(Nowhere);
}

bool LineOfSightMeets(const Ray& lineOfSight, const UiRect& box) {
    return box.LocalBounds().Expanded(Vec2(box.TouchPadding)).Contains(LineOfSightToPlane(lineOfSight, box.Object()));
}

UiRect& UiRect::Of(SceneObject& object) {
    return object.GetOrAddComponent<UiRect>();
}

Place UiRect::Placement() const {
    return {_anchorMin, _anchorMax, _pivot, AnchoredPosition(), _sizeDelta};
}

void UiRect::SetPlace(const Place& place) {
    _anchorMin = place.AnchorMin;
    _anchorMax = place.AnchorMax;
    _pivot = place.Pivot;
    _sizeDelta = place.SizeDelta;
    SetAnchoredPosition(place.Position);
    Resolve();
}

void UiRect::SetAnchors(Vec2 minimum, Vec2 maximum) {
    _anchorMin = minimum;
    _anchorMax = maximum;
    Resolve();
}

void UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Resolve();
}

Vec2 UiRect::AnchoredPosition() const {
    return Object().LocalPosition();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(position);
}

void UiRect::SetSize(Vec2 size) {
    _sizeDelta = size - ParentBounds().Size() * (_anchorMax - _anchorMin);
    Resolve();
}

Canvas* UiRect::FindCanvas() const {
    return Object().GetComponentInParent<Canvas>();
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
    const Canvas* canvas = FindCanvas();
    return canvas ? canvas->WorldToScreen(Object().TransformPoint({localPoint, 0})) : Vec2();
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    return ScreenToPlane(FindCanvas(), &Object(), screenPoint);
}

Rect UiRect::ScreenBoundsOf(const Rect& local) const {
    Rect bounds = Rect::FromSize(LocalToScreen(local.Min), {});
    for (const Vec2& corner : {Vec2(local.Min.x, local.Max.y), local.Max, Vec2(local.Max.x, local.Min.y)}) {
        bounds = bounds.Union(Rect::FromSize(LocalToScreen(corner), {}));
    }
    return bounds;
}

Vec2 UiRect::ScreenCenter() const {
    return LocalToScreen(_bounds.Center());
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const Canvas* canvas = FindCanvas();
    return canvas && LineOfSightMeets(canvas->ScreenToRay(screenPoint), *this);
}

Vec2 UiRect::AnchoredPositionAt(Vec2 screenPoint) const {
    const Vec2 inParent = ScreenToPlane(FindCanvas(), Object().Parent(), screenPoint);
    return std::isfinite(inParent.x) ? inParent - Object().AnchorOffset() : AnchoredPosition();
}

void UiRect::OnAttach() {
    Resolve();
}

void UiRect::OnParentChanged() {
    Resolve();
}

Rect UiRect::ParentBounds() const {
    const SceneObject* parent = Object().Parent();
    const UiRect* box = parent ? parent->GetComponent<UiRect>() : nullptr;
    return box ? box->_bounds : Rect();
}

// Changes are pushed down at once, so a rectangle is always right when read and a still screen costs nothing.
void UiRect::Resolve() {
    const Rect parent = ParentBounds();
    const Vec2 span = _anchorMax - _anchorMin;
    Object().SetAnchorOffset(parent.Min + parent.Size() * (_anchorMin + span * _pivot));

    const Vec2 size = parent.Size() * span + _sizeDelta;
    const Rect bounds = Rect::FromSize(-size * _pivot, size);
    const bool isResized = std::exchange(_size, size) != size;
    if (std::exchange(_bounds, bounds) != bounds) {
        ResolveChildren();
    }
    if (isResized) {
        OnResized.Invoke();
    }
}

void UiRect::ResolveChildren() const {
    for (size_t index = 0; index < Object().ChildCount(); ++index) {
        if (auto* child = Object().Child(index).GetComponent<UiRect>()) {
            child->Resolve();
        }
    }
}

} // namespace Brindle
