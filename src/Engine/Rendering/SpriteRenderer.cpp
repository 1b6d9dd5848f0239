/*
 * Turns a sprite, its placement and its object's transform into one image on the draw list. Draw
 * either fills the target in pixels, ignoring the object, or builds a world matrix for the
 * placement and adds the sprite's rectangle round its pivot. BoundsAround gives that rectangle to
 * Draw and to both bounds methods, so what is drawn and what is measured agree.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {
namespace {

Quat UprightFacing(const Camera& camera) {
    const Vec3 right = camera.Object().Right();
    // A turn by this angle about y takes the x axis to the camera's right, flattened to the
    // ground.
    return glm::angleAxis(std::atan2(-right.z, right.x), Vec3(0, 1, 0));
}

/// The object's place and scale, with its own turn taken relative to `facing`.
Mat4 BillboardTransform(const SceneObject& object, Quat facing) {
    Mat4 transform = object.WorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(facing * object.LocalRotation());
    for (int axis = 0; axis < 2; ++axis) {
        // A column's length has lost its sign, so a mirroring local scale of -2 gets its minus
        // back here.
        const float scale = std::copysign(glm::length(Vec3(transform[axis])), object.LocalScale()[axis]);
        transform[axis] = Vec4(axes[axis] * scale, 0);
    }
    return transform;
}

} // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : _sprite(std::move(sprite)) {
    SortingOrder = sortingOrder;
}

Rect SpriteRenderer::LocalBounds() const {
    // Flipping mirrors about the pivot: a width of 4 with pivot 0.25 spans -1 to 3, and flipped -3
    // to 1.
    return BoundsAround(glm::mix(_sprite.Pivot(), 1.0f - _sprite.Pivot(), glm::bvec2(FlipX, FlipY)));
}

Rect SpriteRenderer::WorldBounds() const {
    const Rect local = LocalBounds();
    const Mat4 transform = Object().WorldMatrix();
    const Vec2 center = transform * Vec4(local.Center(), 0, 1);
    // Half the extent of the turned box along each world axis; the absolute values make the
    // corners' contributions add up.
    const Vec2 reach =
        (glm::abs(Vec2(transform[0])) * local.Width() + glm::abs(Vec2(transform[1])) * local.Height()) / 2.0f;
    return Rect{center - reach, center + reach};
}

void SpriteRenderer::Draw(DrawList& list, const Camera& camera) {
    if (!_sprite) {
        return;
    }
    if (Placement == SpritePlacement::CoverView) {
        DrawCover(list);
        return;
    }
    Mat4 transform = Transform(camera);
    // The flip is in the matrix, so the rectangle below takes the plain pivot; LocalBounds would
    // flip it twice.
    transform[0] *= FlipX ? -1 : 1;
    transform[1] *= FlipY ? -1 : 1;
    ImageStyle style = Style;
    style.PixelSize /= Screen::PixelsPerUnit;
    list.AddImage(_sprite, transform, BoundsAround(_sprite.Pivot()), Tint, style);
}

Rect SpriteRenderer::BoundsAround(Vec2 pivot) const {
    const Vec2 size = Size.value_or(_sprite.Size() / Screen::PixelsPerUnit);
    return Rect{-pivot * size, (1.0f - pivot) * size};
}

Mat4 SpriteRenderer::Transform(const Camera& camera) const {
    switch (Placement) {
    case SpritePlacement::Billboard: return BillboardTransform(Object(), camera.Object().Rotation());
    case SpritePlacement::UprightBillboard: return BillboardTransform(Object(), UprightFacing(camera));
    default: return Object().WorldMatrix();
    }
}

void SpriteRenderer::DrawCover(DrawList& list) const {
    const Vec2 scales = list.TargetSize() / _sprite.Size();
    const Vec2 size = _sprite.Size() * std::max(scales.x, scales.y);
    // The overhang is negative: a 400 by 400 sprite on a 1000 by 500 target grows to 1000 by 1000,
    // and pivot 0.5 puts its corner at (0, -250).
    const Vec2 corner = (list.TargetSize() - size) * _sprite.Pivot();
    // This view stays set on the list, so whoever draws next must set its own, as Stage::Draw
    // does.
    list.SetPixelView();
    list.AddImage(_sprite, Mat4(1), Rect{corner, corner + size}, Tint);
}

} // namespace Brindle
