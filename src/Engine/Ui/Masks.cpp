/*
 * Turns the holes of a mask into screen rectangles, for the shapes to draw and for the touch test
 * alike, so that both follow the same areas.
 */
#include "Engine/Ui/Masks.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"

namespace Brindle {
namespace {

Rect ScreenAreaOf(const HoleMask::Hole& hole) {
    if (!hole.Area) {
        return {};
    }
    const auto* image = hole.Area->Object().GetComponent<Image>();
    // Once the image shows another sprite, the hole falls back to its whole box.
    const bool showsShape = image && hole.Shape && image->GetSprite() == hole.Shape;
    return hole.Area->ScreenBoundsOf(showsShape ? image->DrawnBounds() : hole.Area->LocalBounds());
}

} // namespace

HoleMask::Hole HoleMask::Hole::Of(const Image& image) {
    return {image.Box(), image.GetSprite()};
}

AlphaMask HoleMask::ToAlphaMask() const {
    AlphaMask mask{.Mode = Mode, .CutOff = CutOff};
    for (size_t index = 0; index < Holes.size(); ++index) {
        mask.Shapes[index] = {Holes[index].Shape, ScreenAreaOf(Holes[index])};
    }
    return mask;
}

bool HoleMask::Covers(Vec2 screenPoint) const {
    const bool isInShape = std::ranges::any_of(
        Holes, [&](const Hole& hole) { return hole.Area && ScreenAreaOf(hole).Contains(screenPoint); });
    // With `CutHoles` a point in no hole is covered.
    return isInShape == (Mode == AlphaMask::Effect::ShowInside);
}

} // namespace Brindle
