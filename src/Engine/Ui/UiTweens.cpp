#include "Engine/Ui/UiTweens.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace Brindle::Tweens {

Tween Fade(CanvasGroup& group, float toAlpha, float seconds) {
    return To<float>(group, [&] { return group.Alpha; }, [&](float alpha) { group.Alpha = alpha; }, toAlpha, seconds);
}

Tween Fade(Graphic& graphic, float toAlpha, float seconds) {
    return To<float>(
        graphic, [&] { return graphic.Tint().A; }, [&](float alpha) { graphic.SetAlpha(alpha); }, toAlpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    return To<Color>(graphic, [&] { return graphic.Tint(); }, [&](Color tint) { graphic.SetTint(tint); }, to, seconds);
}

Tween Fill(Image& image, float toAmount, float seconds) {
    return To<float>(
        image, [&] { return image.FillAmount(); }, [&](float amount) { image.SetFillAmount(amount); }, toAmount,
        seconds);
}

Tween Resize(UiRect& box, Vec2 toSize, float seconds) {
    return To<Vec2>(box, [&] { return box.Size(); }, [&](Vec2 size) { box.SetSize(size); }, toSize, seconds);
}

} // namespace Brindle::Tweens
