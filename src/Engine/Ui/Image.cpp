/*
 * Draws a sprite or a plain colour into its object's rectangle. SetSprite and the fill setters
 * choose Style.Type, DrawnBounds works out from Fit and that type where the sprite lands, and Draw
 * hands both to the draw list, inside a clip when the sprite is to cover the rectangle.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/DrawList.h"

namespace Brindle {
namespace {

/// The largest pixel size, up to the wanted one, at which opposite borders do not overlap.
float FittingPixelSize(const SpriteBorder& border, Vec2 size, float wanted) {
    const Vec2 borders{border.Left + border.Right, border.Top + border.Bottom};
    // A width of 20 with left and right borders of 20 each limits the pixel size to 0.5. The tiny
    // floor avoids a division by zero where there is no border.
    const Vec2 limit = size / glm::max(borders, Vec2(1e-3f));
    return std::min({wanted, limit.x, limit.y});
}

} // namespace

Image::Image(Sprite sprite, ImageFit fit) : Fit(fit) {
    SetSprite(std::move(sprite));
}

Image::Image(Color plainColor) : _isPlainColor(true) {
    SetTint(plainColor);
}

void Image::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    // A tiled or filled image keeps its type with a new sprite; between the other two, the border
    // decides.
    if (Style.Type == ImageType::Simple || Style.Type == ImageType::Sliced) {
        Style.Type = _sprite.HasBorder() ? ImageType::Sliced : ImageType::Simple;
    }
}

void Image::SetSprite(std::string_view contentPath) {
    SetSprite(Assets::GetSprite(contentPath));
}

void Image::SetNativeSize() {
    if (_sprite) {
        Box().SetSize(_sprite.Size());
    }
}

void Image::SetFill(FillMethod method, float amount) {
    Style.Fill = method;
    SetFillAmount(amount);
}

void Image::SetFillAmount(float amount) {
    Style.Type = ImageType::Filled;
    Style.FillAmount = Clamp01(amount);
}

Rect Image::DrawnBounds() const {
    const Rect bounds = Box().LocalBounds();
    if (Fit == ImageFit::Stretch || !_sprite || Style.Type == ImageType::Sliced || Style.Type == ImageType::Tiled) {
        return bounds;
    }
    const Vec2 scales = bounds.Size() / _sprite.Size();
    // For a 100 by 100 sprite in a 200 by 100 rectangle, covering takes scale 2 and PreserveAspect
    // scale 1.
    float scale = IsCovering() ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    if (Fit == ImageFit::CoverAtOwnSize) {
        scale = std::max(scale, 1.0f);
    }
    return Rect::FromCenter(bounds.Center(), _sprite.Size() * scale);
}

Vec2 Image::PreferredSize(float) const {
    return _sprite.Size();
}

void Image::Draw(DrawList& list, const Mat4& transform, Color inherited) {
    const Rect area = DrawnBounds();
    if ((!_sprite && !_isPlainColor) || area.IsEmpty()) {
        return;
    }
    // A copy, so that the wanted pixel size in Style survives and applies again once the rectangle
    // grows.
    ImageStyle style = Style;
    if (style.Type == ImageType::Sliced) {
        style.PixelSize = FittingPixelSize(_sprite.Border(), area.Size(), style.PixelSize);
    }
    if (IsCovering()) {
        list.PushClip(transform, Box().LocalBounds());
    }
    list.AddImage(_sprite, transform, area, Tint() * inherited, style);
    if (IsCovering()) {
        list.PopClip();
    }
}

} // namespace Brindle
