#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Ui/UiRect.h"

namespace Brindle {
class HoleMask;
class Image;
} // namespace Brindle

namespace Brindle::DressUp {

/// The tutorial's darkened overlay, with up to two holes cut around the controls it shows. A hole follows its control,
/// so it stays right when the window changes size.
class DressUpCutOutTextureScript final : public UiComponent {
public:
    static constexpr char CutOutBackgroundID[] = "Cut_Out_BackgroundTexture";
    static constexpr float DarkAlpha = 0.6f;

    DressUpCutOutTextureScript(Image& background, HoleMask& holes, Color defaultTextureColor)
        : _background(background), _holes(holes), _defaultTextureColor(defaultTextureColor) {}

    /// Shows the overlay without holes.
    void RecreateTexture();
    /// False when there is no room for another hole.
    bool CutOutArea(UiRect& target);
    void MakeHighlightBgDark(float seconds);
    void MakeHighlightBgTransparent(float seconds);
    int HoleCount() const { return _holeCount; }

private:
    Image& _background;
    HoleMask& _holes;
    Color _defaultTextureColor;
    int _holeCount = 0;
};

} // namespace Brindle::DressUp
