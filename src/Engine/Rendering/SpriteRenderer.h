#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/ImageStyle.h"

#include <optional>

namespace Brindle {

enum class SpritePlacement {
    /// In its object's xy plane.
    Flat,
    /// Faces the camera; its object's local rotation then turns it from there.
    Billboard,
    /// Turns towards the camera about the world's y axis only, like a tree.
    UprightBillboard,
    /// Fills the camera's view and keeps its shape; what sticks out is cut round the pivot. For backgrounds.
    CoverView,
};

/// Shows a sprite in the world, with its pivot on the object, at `Screen::PixelsPerUnit`.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0);

    Color Tint{1, 1, 1, 1};
    bool FlipX = false;
    bool FlipY = false;
    SpritePlacement Placement = SpritePlacement::Flat;
    /// In the object's units, in place of the sprite's own size.
    std::optional<Vec2> Size;
    /// Slices, tiles or fills. Its pixel size is relative to `Screen::PixelsPerUnit`.
    ImageStyle Style;

    const Sprite& GetSprite() const { return _sprite; }
    /// Without a sprite nothing is drawn.
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    /// What it covers, in its object's space.
    Rect LocalBounds() const;
    /// The upright box round it in the world's xy plane, for a flat sprite.
    Rect WorldBounds() const;

    void Draw(DrawList& list, const Camera& camera) override;

private:
    Rect BoundsAround(Vec2 pivot) const;
    Mat4 Transform(const Camera& camera) const;
    void DrawCover(DrawList& list) const;

    Sprite _sprite;
};

} // namespace Brindle
