#include "MiniGames/DressUp/View/DressUpCutOutTextureScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Masks.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"

namespace Brindle::DressUp {

void DressUpCutOutTextureScript::RecreateTexture() {
    _holes.Holes = {};
    _holeCount = 0;
    _background.Object().SetActive(true);
    _background.SetTint(_defaultTextureColor.WithAlpha(_background.Tint().A));
}

bool DressUpCutOutTextureScript::CutOutArea(UiRect& target) {
    if (_holeCount >= static_cast<int>(_holes.Holes.size())) {
        return false;
    }
    // Rounded like the controls, and no larger than the screen, which the hole mask clips to.
    _holes.Holes.at(static_cast<size_t>(_holeCount++)) = {target, Ui::SpriteRef("ui/mask_box").Value};
    return true;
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
