#pragma once

#include "Engine/Assets/Picture.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Math.h"
#include "Engine/Ui/UiRect.h"

#include <vector>

namespace Brindle {
class Image;
} // namespace Brindle

namespace Brindle::DressUp {

/// The tutorial's darkened overlay: a coarse picture of one pixel for each ten of the screen, with holes cleared
/// around the controls it shows. Any number of holes may be cut; they stay until the picture is recreated.
class DressUpCutOutTextureScript final : public UiComponent {
public:
    static constexpr char CutOutBackgroundID[] = "Cut_Out_BackgroundTexture";
    static constexpr float DarkAlpha = 0.6f;
    /// Screen pixels for each pixel of the overlay's picture.
    static constexpr int ScreenPixelsPerTexel = 10;

    DressUpCutOutTextureScript(Image& background, Color defaultTextureColor)
        : _background(background), _defaultTextureColor(defaultTextureColor) {}

    /// Shows the overlay without holes.
    void RecreateTexture();
    void CutOutArea(UiRect& target);
    void MakeHighlightBgDark(float seconds);
    void MakeHighlightBgTransparent(float seconds);
    int HoleCount() const { return static_cast<int>(_holes.size()); }
    /// The overlay's picture as it is shown.
    const Picture& Texture() const { return _texture; }

private:
    struct Hole {
        Handle<UiRect> Target;
        /// Where the target was last seen, kept when it goes.
        Rect ScreenArea;
    };

    void LateUpdate() override;
    void Redraw();

    Image& _background;
    Color _defaultTextureColor;
    std::vector<Hole> _holes;
    Picture _texture;
    IVec2 _screenSize{0, 0};
};

} // namespace Brindle::DressUp
