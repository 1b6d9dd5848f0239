/*
 * Builds the cut-scene view as one canvas and switches it on and off. The wrapper is the switch:
 * showing activates it and blocks touches, while hiding lets touches through, fades the three
 * images and deactivates it a second later. CutscenePlayCommand shows the view and drives the
 * frame and the overlay through the fade helpers, but leaves the hiding to others.
 */
#include "Hub/Cutscenes/CutsceneControllerScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "Hub/Cutscenes/FastForwardButtonScript.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"

namespace Brindle::Hub {

namespace {

// Has to agree with CutscenePlayCommand::FadeSeconds, which ShowFrame waits out after starting a
// fade. If this one were longer, the picture would change before the overlay is fully black.
constexpr float FadeSeconds = 0.1f;
constexpr Color Black = Color::FromRgb(0x000000);

Image& AddBlack(UiRect& parent, std::string name) {
    return Ui::AddBox(parent, std::move(name)).Object().AddComponent<Image>(Black);
}

} // namespace

void FadeInUtils::FadeIn(Image& image) {
    image.SetAlpha(0);
    Tweens::Fade(image, 1, FadeSeconds);
}

void FadeOutUtils::FadeOut(Image& image) {
    image.SetAlpha(1);
    Tweens::Fade(image, 0, FadeSeconds);
}

bool CutsceneControllerScript::IsShown() const {
    // Turns false as soon as hiding starts, although the object stays active until the fades are
    // over.
    return _parts.CutScenesWrapper.Object().IsActive() && _parts.CutScenesWrapper.BlocksTouches;
}

void CutsceneControllerScript::ShowCutScenesWrapper() {
    _hiding.Reset();
    // Hide leaves the backdrop at alpha 0, so it has to be made opaque again.
    _parts.Backdrop.SetAlpha(1);
    _parts.CutScenesWrapper.BlocksTouches = true;
    _parts.CutScenesWrapper.Object().SetActive(true);
}

void CutsceneControllerScript::HideCutScenesWrapper() {
    _parts.CutScenesWrapper.BlocksTouches = false;
    HideFastForwardButton();
    _hiding.Reset();
    Hide();
}

Task<> CutsceneControllerScript::Hide() {
    FadeOutUtils::FadeOut(_parts.CutSceneImage);
    FadeOutUtils::FadeOut(_parts.BlackOverlay);
    FadeOutUtils::FadeOut(_parts.Backdrop);
    // The object must stay active until the fades are done: 1 second here against 0.1 for each
    // fade.
    co_await Delay(HideSeconds, TimeBase::Real);
    _parts.CutScenesWrapper.Object().SetActive(false);
}

void CutsceneControllerScript::ShowFastForwardButton() {
    _parts.FastForwardButton.Show();
}

void CutsceneControllerScript::HideFastForwardButton() {
    _parts.FastForwardButton.Hide();
}

CutsceneControllerScript& AddCutscenesView(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "Cutscenes", OverlayOrder::CutScene);
    UiRect& wrapper = Ui::AddBox(canvas, "CutScenesWrapper");
    Image& backdrop = AddBlack(wrapper, "Backdrop");
    Image& frame = Ui::AddBackground(wrapper, {});
    frame.Object().SetName("CutSceneImage");
    // Stays disabled until ShowFrame has put in the first picture.
    frame.SetEnabled(false);
    Image& overlay = AddBlack(wrapper, "BlackOverlay");

    Button& skip =
        Ui::AddIconButton(wrapper, "Skip", Place::BottomRight({90, 90}, Ui::LargeButton), "skip", Palette::Sun);
    auto& fastForward = skip.Object().AddComponent<FastForwardButtonScript>();
    skip.OnClick.Add(&fastForward, &FastForwardButtonScript::FastForwardCutscene);
    fastForward.Hide();

    wrapper.Object().SetActive(false);
    return canvas.Object().AddComponent<CutsceneControllerScript>(
        CutsceneControllerScript::Parts{wrapper, backdrop, frame, overlay, fastForward});
}

} // namespace Brindle::Hub
