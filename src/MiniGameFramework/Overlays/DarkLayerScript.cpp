/*
 * Fades a full-screen dark image in and out, and switches its object off once a fade-out
 * completes. The returned tasks are plain delays, separate from the tweens.
 */
#include "MiniGameFramework/Overlays/DarkLayerScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"

namespace Brindle {

Task<> DarkLayerScript::FadeIn() {
    Image& image = DarkImage();
    // Also stops a running fade-out, whose completion would otherwise switch the layer off during
    // this fade-in.
    Tweens::Kill(image);
    Object().SetActive(true);
    image.SetAlpha(0);
    Tweens::Fade(image, FadeInValue, FadeInTime).SetEase(Ease::InQuart);
    return Delay(FadeInTime);
}

Task<> DarkLayerScript::FadeOut() {
    Image& image = DarkImage();
    Tweens::Kill(image);
    // Starts from the present alpha, so it can cut into a fade-in without a jump.
    Tweens::Fade(image, 0, FadeOutTime).SetEase(Ease::OutCubic).OnComplete(this, [this] { Object().SetActive(false); });
    return Delay(FadeOutTime);
}

Image& DarkLayerScript::DarkImage() const {
    return Object().GetOrAddComponent<Image>();
}

DarkLayerScript& AddDarkLayer(SceneObject& parent) {
    SceneObject& layer = Ui::AddDimmer(parent, 0).Object();
    layer.SetName("DarkLayer");
    layer.SetActive(false);
    return layer.AddComponent<DarkLayerScript>();
}

} // namespace Brindle
