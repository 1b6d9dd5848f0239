/*
 * Runs the pause panel and builds its controls. A tap on a corner button opens the popup and
 * raises OnPause; home and resume close the support page and the popup and raise OnExit or
 * OnResume, which a gameplay controller hears to end the run or restart its clock. AddPauseScreen
 * creates the canvases and buttons, then hands the same button set to the screen and to its
 * analytics component.
 */
#include "MiniGameFramework/Pause/PauseScreenScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"
#include "MiniGameFramework/Pause/PauseComponentAnalyticsScript.h"
#include "MiniGameFramework/Support/SupportScreenScript.h"

namespace Brindle {

PauseScreenScript::PauseScreenScript(PauseButtons buttons, CanvasGroup& popup, SceneObject& title,
                                     SupportScreenScript& supportScreen)
    : _buttons(buttons), _popup(popup, AnimationID), _title(title), _supportScreen(supportScreen) {
    // This already uses the support page, the popup and the corner buttons, so they must all exist
    // before the screen does.
    ReturnToRest();
}

// Listeners are added here and not in the constructor, which leaves the analytics component,
// hooked in its own constructor, ahead of them.
void PauseScreenScript::Start() {
    _buttons.Left.OnClick.Add(this, &PauseScreenScript::OnPauseButtonClick);
    _buttons.Right.OnClick.Add(this, &PauseScreenScript::OnPauseButtonClick);
    _buttons.Home.OnClick.Add(this, &PauseScreenScript::OnHomeButtonClick);
    _buttons.Help.OnClick.Add(this, [this] { _supportScreen.Open(); });
    _buttons.Resume.OnClick.Add(this, &PauseScreenScript::OnResumeButtonClick);
}

void PauseScreenScript::SetPauseButtonEnabled(bool isEnabled, PauseButtonPosition buttonPosition) {
    for (Button* button : PauseButtonsAt(buttonPosition)) {
        button->SetInteractable(isEnabled);
    }
}

void PauseScreenScript::SetPauseButtonActive(bool isActive, PauseButtonPosition buttonPosition) {
    for (Button* button : PauseButtonsAt(buttonPosition)) {
        button->Object().SetActive(isActive);
    }
}

// The popup closes without a fade and before OnExit is raised, so listeners find the panel already
// closed. OnExit is raised even if the popup was not open.
void PauseScreenScript::ForceExit() {
    _popup.Close(0);
    OnExit.Invoke();
}

void PauseScreenScript::SetStraightExit(bool isStraightExit) {
    _isStraightExit = isStraightExit;
    for (Button* button : PauseButtonsAt(PauseButtonPosition::Both)) {
        button->Icon->SetSprite(isStraightExit ? "ui/icon_back" : "ui/icon_pause");
    }
}

void PauseScreenScript::ReturnToRest() {
    _supportScreen.Close();
    // Closed directly and not through ForceExit, which would raise OnExit and make a listening
    // controller leave the scene.
    _popup.Close(0);
    SetPauseButtonActive(false, PauseButtonPosition::Both);
    SetPauseButtonEnabled(true, PauseButtonPosition::Both);
    SetStraightExit(false);
}

void PauseScreenScript::OnPauseButtonClick() {
    // A tap while the panel is open is ignored, so OnPause is not raised twice for one opening.
    if (!_popup.IsOpen()) {
        FadeIn();
        OnPause.Invoke();
    }
}

void PauseScreenScript::OnHomeButtonClick() {
    _supportScreen.Close();
    ForceExit();
}

void PauseScreenScript::OnResumeButtonClick() {
    _supportScreen.Close();
    // The run goes on at once, while the panel still takes 0.4 seconds to fade.
    OnResume.Invoke();
    _popup.Close(DefaultFadeOutTime);
}

void PauseScreenScript::FadeIn() {
    _popup.Open(DefaultFadeOutTime);
    // An earlier opening left the title at full size; without this reset the tween would have
    // nothing to show.
    _title.SetLocalScale(0);
    Tweens::Scale(_title, 1.0f, 1).SetEase(Ease::OutElastic).SetId(AnimationID);
}

std::vector<Button*> PauseScreenScript::PauseButtonsAt(PauseButtonPosition position) const {
    std::vector<Button*> buttons;
    if (Includes(position, PauseButtonPosition::Left)) {
        buttons.push_back(&_buttons.Left);
    }
    if (Includes(position, PauseButtonPosition::Right)) {
        buttons.push_back(&_buttons.Right);
    }
    return buttons;
}

PauseScreenScript& AddPauseScreen(SceneObject& parent, SupportScreenScript& supportScreen) {
    // The corner buttons get a canvas of their own, outside the popup, so closing the panel does
    // not take them with it.
    UiRect& corners = Ui::AddSafeArea(Ui::AddCanvas(parent, "PauseButtons", OverlayOrder::TopButtons));
    Canvas& canvas = Ui::AddCanvas(parent, "Pause", OverlayOrder::PausePanel);
    CanvasGroup& popup = Ui::AddGroup(canvas, "Popup");
    Ui::AddDimmer(popup, 0.78f);
    UiRect& window = Ui::AddBox(popup, "Window", Place::Center({0, -170}, {1560, 700}));
    AddPip(window.Object(), Place::Top({0, -530}, {480, 480}));
    Image& panel = Ui::AddPanel(window, "Panel", Place::Fill());
    Image& title = Ui::AddImage(panel, "Title", Place::Top({0, -100}, {1000, 240}), "screens/ribbon");
    Ui::AddLabel(title, "Text", Place::Fill({170, 10, 170, 60}), {}, 120, Palette::White)
        .Bold()
        .Outline(Color::FromRgb(0xC23A46))
        .SetTextKey("Localization/Pause/Title");

    constexpr Vec2 CornerGap{40, 36};
    const PauseButtons buttons{
        Ui::AddIconButton(corners, "PauseLeft", Place::TopLeft(CornerGap, Ui::RoundButton), "pause", Palette::Paper),
        Ui::AddIconButton(corners, "PauseRight", Place::TopRight(CornerGap, Ui::RoundButton), "pause", Palette::Paper),
        Ui::AddIconButton(panel, "PauseHome", Place::Center({-450, -40}, Ui::LargeButton), "home", Palette::Violet),
        Ui::AddIconButton(panel, "PauseHelp", Place::Center({450, -40}, Ui::LargeButton), "help", Palette::Sky),
        Ui::AddIconButton(panel, "PauseResume", Place::Center({0, -40}, {400, 400}), "play", Palette::Leaf)};
    auto& pause = canvas.Object().AddComponent<PauseScreenScript>(buttons, popup, title.Object(), supportScreen);
    canvas.Object().AddComponent<PauseComponentAnalyticsScript>(buttons, pause);
    return pause;
}

} // namespace Brindle
