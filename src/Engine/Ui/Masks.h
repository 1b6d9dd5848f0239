#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Ui/UiRect.h"

#include <array>

namespace Brindle {

class Image;

/// Confines what is drawn and touched on and below its object to the object's rectangle.
class ClipMask final : public UiComponent {};

/// Cuts up to two holes out of what is drawn on and below its object, and lets touches through the holes' rectangles.
/// A hole follows its rectangle, which may be on any canvas. Put it on a dimmer for a spotlight.
class HoleMask final : public UiComponent {
public:
    struct Hole {
        Handle<UiRect> Area;
        /// Its alpha is the hole's shape; without a sprite the hole is the whole rectangle. It is stretched, never
        /// sliced, so a wide button needs a shape of its own, such as "ui/mask_box".
        Sprite Shape;

        /// A hole of the shape of an image, just where that is drawn.
        static Hole Of(const Image& image);
    };

    std::array<Hole, 2> Holes;
    /// `ShowInside` turns it round: only the shapes are drawn and touched, as for a round portrait.
    AlphaMask::Effect Mode = AlphaMask::Effect::CutHoles;
    /// When set, edges are hard: alpha above this counts as hole.
    std::optional<float> CutOff;

    AlphaMask ToAlphaMask() const;
    bool Covers(Vec2 screenPoint) const;
};

} // namespace Brindle
