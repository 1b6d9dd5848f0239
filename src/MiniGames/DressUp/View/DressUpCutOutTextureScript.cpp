#include "MiniGames/DressUp/View/DressUpCutOutTextureScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace Brindle::DressUp {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

/// Clears every texel that the area touches. Screen rows count from the bottom and the picture's from the top. Texels
/// off the picture are skipped, so an area partly off the screen is cut where it is on it.
void Clear(Picture& texture, const Rect& screenArea) {
    const float step = DressUpCutOutTextureScript::ScreenPixelsPerTexel;
    const int firstRow = std::max(0, static_cast<int>(screenArea.Min.y / step));
    const int firstColumn = std::max(0, static_cast<int>(screenArea.Min.x / step));
    for (int row = firstRow; row < texture.Height && static_cast<float>(row) < screenArea.Max.y / step; ++row) {
        for (int column = firstColumn; column < texture.Width && static_cast<float>(column) < screenArea.Max.x / step;
             ++column) {
            std::fill_n(texture.At(column, texture.Height - 1 - row), Picture::BytesPerPixel, std::uint8_t{0});
        }
    }
}

} // namespace

void DressUpCutOutTextureScript::RecreateTexture() {
    _holes.clear();
    _background.Object().SetActive(true);
    // The picture holds the colour; the tint only fades it.
    _background.SetTint(Color::White().WithAlpha(_background.Tint().A));
    Redraw();
}

void DressUpCutOutTextureScript::CutOutArea(UiRect& target) {
    _holes.push_back({target, target.ScreenBounds()});
    Redraw();
}

void DressUpCutOutTextureScript::LateUpdate() {
    // A hole follows its control, so that it stays right while the control pops in or the window changes size.
    bool hasMoved = _screenSize != IVec2(Global<Screen>().Width(), Global<Screen>().Height());
    for (Hole& hole : _holes) {
        if (const UiRect* target = hole.Target.Get(); target && target->ScreenBounds() != hole.ScreenArea) {
            hole.ScreenArea = target->ScreenBounds();
            hasMoved = true;
        }
    }
    if (hasMoved) {
        Redraw();
    }
}

void DressUpCutOutTextureScript::Redraw() {
    const Screen& screen = Global<Screen>();
    _screenSize = {screen.Width(), screen.Height()};
    Picture texture(std::max(1, _screenSize.x / ScreenPixelsPerTexel),
                    std::max(1, _screenSize.y / ScreenPixelsPerTexel));
    const std::array<std::uint8_t, Picture::BytesPerPixel> fill{
        ToByte(_defaultTextureColor.R), ToByte(_defaultTextureColor.G), ToByte(_defaultTextureColor.B),
        ToByte(_defaultTextureColor.A)};
    for (int row = 0; row < texture.Height; ++row) {
        for (int column = 0; column < texture.Width; ++column) {
            std::ranges::copy(fill, texture.At(column, row));
        }
    }
    for (const Hole& hole : _holes) {
        Clear(texture, hole.ScreenArea);
    }
    _texture = texture;
    _background.SetSprite(Sprite::FromPicture(std::move(texture), "dressup-tutorial-overlay"));
}

void DressUpCutOutTextureScript::MakeHighlightBgDark(float seconds) {
    Tweens::Kill(CutOutBackgroundID);
    Tweens::Fade(_background, DarkAlpha, seconds).SetId(CutOutBackgroundID).Play();
}

void DressUpCutOutTextureScript::MakeHighlightBgTransparent(float seconds) {
    Tweens::Kill(CutOutBackgroundID);
    Tweens::Fade(_background, 0, seconds).SetId(CutOutBackgroundID).Play();
}

} // namespace Brindle::DressUp
