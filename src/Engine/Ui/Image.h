#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Rendering/ImageStyle.h"
#include "Engine/Ui/Graphic.h"

namespace Brindle {

enum class ImageFit {
    Stretch,
    /// As large as fits without distortion.
    PreserveAspect,
    /// Covers the rectangle without distortion and is cut at its edges: for backgrounds.
    Cover,
    /// As Cover, but never drawn smaller than the sprite's own size. For a backdrop painted large enough for every
    /// shape from 4:3 to 21:9 that world objects are laid out on: it keeps one scale, and so its places stay under
    /// them, on every such shape.
    CoverAtOwnSize,
};

/// Shows a sprite. Without one it shows nothing, unless it was made as a plain colour.
class Image : public Graphic {
public:
    /// A sprite with a border is sliced.
    explicit Image(Sprite sprite = {}, ImageFit fit = ImageFit::Stretch);
    explicit Image(Color plainColor);

    /// Sliced and tiled sprites ignore it.
    ImageFit Fit = ImageFit::Stretch;
    /// Borders shrink by themselves in a rectangle too small for them, so that round ends stay round.
    ImageStyle Style;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    void SetSprite(std::string_view contentPath);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// Shows only a share of the sprite. A radial fill of a ring sprite makes a progress ring.
    void SetFill(FillMethod method, float amount);
    float FillAmount() const { return Style.FillAmount; }
    void SetFillAmount(float amount);

    /// The part of the object's space that the sprite takes.
    Rect DrawnBounds() const;

    Vec2 PreferredSize(float maximumWidth) const override;
    void Draw(DrawList& list, const Mat4& transform, Color inherited) override;

private:
    bool IsCovering() const { return Fit == ImageFit::Cover || Fit == ImageFit::CoverAtOwnSize; }

    Sprite _sprite;
    bool _isPlainColor = false;
};

} // namespace Brindle
