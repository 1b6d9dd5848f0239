#pragma once

#include "Engine/Core/Math.h"

namespace Brindle {

/// Distances from the four edges of a rectangle, inward.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    constexpr Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

/// Where a rectangle sits in its parent, in canvas pixels with y up.
///
/// In the named places, `gap` is the room between the rectangle and the parent's edges that the name mentions, counted
/// inward. On an axis that the name leaves centred it is a shift to the right or upward. So `TopRight({40, 30}, size)`
/// leaves 40 at the right and 30 at the top, and `Bottom({-200, 50}, size)` is 200 left of the middle and 50 above the
/// bottom. The pivot is always the centre, so that things pop and turn about their middle; see `WithPivot`.
struct Place {
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    /// From the anchor to the pivot.
    Vec2 Position;
    /// Added to the distance between the anchors.
    Vec2 SizeDelta;

    static Place Center(Vec2 size);
    static Place Center(Vec2 shift, Vec2 size);
    static Place TopLeft(Vec2 gap, Vec2 size);
    static Place Top(Vec2 gap, Vec2 size);
    static Place TopRight(Vec2 gap, Vec2 size);
    static Place Left(Vec2 gap, Vec2 size);
    static Place Right(Vec2 gap, Vec2 size);
    static Place BottomLeft(Vec2 gap, Vec2 size);
    static Place Bottom(Vec2 gap, Vec2 size);
    static Place BottomRight(Vec2 gap, Vec2 size);
    /// Centred on a share of the parent, from (0, 0) at its bottom left to (1, 1).
    static Place At(Vec2 share, Vec2 size);
    /// For a child of a row, column or grid, which positions it.
    static Place Sized(Vec2 size) { return Center(size); }

    static Place Fill(Insets margin = {});
    /// Stretched between two shares of the parent.
    static Place Between(Vec2 minimumShare, Vec2 maximumShare, Insets margin = {});
    /// Stretched along one edge.
    static Place TopBand(float height, Insets margin = {});
    static Place BottomBand(float height, Insets margin = {});
    static Place LeftBand(float width, Insets margin = {});
    static Place RightBand(float width, Insets margin = {});

    /// The same rectangle, turning, scaling and growing about another point of itself.
    Place WithPivot(Vec2 pivot) const;
};

} // namespace Brindle
