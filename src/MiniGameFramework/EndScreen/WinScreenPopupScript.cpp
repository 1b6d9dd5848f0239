/*
 * Builds the end screen and plays it as a timed show: the stars one by one, the coin count, the
 * game's own block, then the exit and retry buttons. A showing first resets the parts, then puts
 * its timers and the popup's fade on one scope, which the next show or hide resets so that no step
 * of an old showing reaches a new one. The buttons only raise events and choose the fade-out time;
 * the popup goes when someone calls the hide method, which reads that time. Custom content belongs
 * to one showing: it must be there beforehand to count for the panel's height, and hiding destroys
 * it.
 */
#include "MiniGameFramework/EndScreen/WinScreenPopupScript.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiTweens.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Session/IAudioManager.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/EndScreen/ClothesProviderBaseComponent.h"
#include "MiniGameFramework/EndScreen/WinScreenParts.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"
#include "MiniGameFramework/Widgets/TextScripts.h"

namespace Brindle {

namespace {

constexpr float FadeInTime = 0.4f;
constexpr float FadeOutTime = 0.2f;
// Counted from the start of the showing. With the interval below, the star at `index` appears at
// 0.5 + 0.2 * index seconds, so three stars come at 0.5, 0.7 and 0.9.
constexpr float BeforeStarsEnableDelayTime = 0.5f;
constexpr float StarEnableIntervalTime = 0.2f;
constexpr float BeforeCoinsValueUpdateTime = 1.5f;
constexpr float BeforeCustomContentAppearTime = 1.5f;
constexpr float BeforeBottomButtonsAppearTime = 0.5f;

constexpr Vec2 PanelSize{1440, 1020};
/// Without a game's own block.
constexpr Vec2 ShortPanelSize{1440, 700};

// A tween still running on the object is stopped before the scale is set, or it would fight the
// new one. `OutBack` carries the scale a little past 1 before it settles there.
void PopIn(SceneObject& object) {
    object.SetActive(true);
    Tweens::Kill(object);
    object.SetLocalScale(0.4f);
    Tweens::Scale(object, 1.0f, 0.35f).SetEase(Ease::OutBack);
}

/// Lets a reward answer taps, which are only reported.
SceneObject& AddReward(Ui::ParentRef parent, std::string name, const Place& place) {
    SceneObject& reward = Ui::AddBox(parent, std::move(name), place).Object();
    reward.AddComponent<Button>();
    reward.AddComponent<WinScreenAnalyticsScript>();
    return reward;
}

/// Returns the place for the character, who stands on a small moon with Pip.
SceneObject& AddStage(Ui::ParentRef parent) {
    UiRect& stage = Ui::AddBox(parent, "Stage", Place::Center({-780, 60}, {720, 1200}));
    Ui::AddImage(stage, "Glow", Place::Center({1500, 1500}), "ui/glow", Palette::Sky.WithAlpha(0.55f));
    Ui::AddImage(stage, "Moon", Place::Center({-30, -575}, {980, 340}), "screens/podium");
    SceneObject& character = Ui::AddBox(stage, "CharacterContent").Object();
    AddPip(stage.Object(), Place::Center({-310, -395}, {320, 320}), PipMood::Happy);
    return character;
}

} // namespace

WinScreenPopupScript::WinScreenPopupScript(WinScreenLayout layout) : _layout(layout) {
    _layout.ExitButton.OnClick.Add(this, &WinScreenPopupScript::OnExitButtonClickCallback);
    _layout.RetryButton.OnClick.Add(this, &WinScreenPopupScript::OnRetryButtonClickCallback);
    // Only the end of the close state switches the popup off; the end of the open state has no
    // effect here.
    _layout.PopupAnimator.OnStateFinished.Add(this, [this](const std::string& state) {
        if (state == PopupAnimation::Close) {
            _layout.Popup.Object().SetActive(false);
        }
    });
    // Starts hidden without a fade, so a dismissal before the first showing finds the popup
    // inactive and does nothing.
    _layout.Popup.Object().SetActive(false);
    _layout.Background.HideAnimated(0);
}

void WinScreenPopupScript::AddCustomContent(SceneObject& content) {
    content.SetParent(_layout.CustomContent);
}

// The provider stays when the popup hides, which destroys only the children of `CustomContent`,
// and it is set up again on each showing.
void WinScreenPopupScript::AddClothesProvider(ClothesProviderBaseComponent& clothesProvider) {
    _clothesProvider = clothesProvider;
    clothesProvider.Object().SetParent(_layout.CharacterContent);
}

void WinScreenPopupScript::ShowAnimated(int starsCount, int coinsCount) {
    _showing.Reset();
    if (_audioManager) {
        _audioManager->SetBackgroundMusic(AudioClip::Load("ui/win"));
        _audioManager->PlaySoundEffect(AudioClip::Load("ui/cheer"));
    }
    _layout.Popup.Object().SetActive(true);
    // Set by hand first, because a showing that cuts into a fade-out would otherwise begin from a
    // half-faded popup.
    _layout.Popup.Alpha = 0;
    Tweens::Fade(_layout.Popup, 1, FadeOutTime).SetOwner(_showing);
    SetButtonsInteractable(true);
    _layout.PopupAnimator.Play(PopupAnimation::Open);
    ResetParts();
    RevealInTurn(starsCount, coinsCount);
    // Last, so that the child can leave even if the character fails.
    if (_clothesProvider) {
        _clothesProvider->Setup();
    }
}

void WinScreenPopupScript::ResetParts() {
    // The custom block starts at 490 and is 320 high, so it ends at 810: inside the tall panel's
    // 1020, but past the short one's 700. The choice is made once per showing, so content added
    // after this point does not enlarge the panel.
    _layout.Panel.SetSize(_layout.CustomContent.ChildCount() > 0 ? PanelSize : ShortPanelSize);
    _layout.CustomContent.SetActive(false);
    _layout.Currency.SetActive(false);
    _layout.Background.ShowAnimated(FadeInTime);
    _layout.Stars.DisableAllStars();
    _layout.CurrencyText.SetValue(0);
    _layout.BottomButtons.SetActive(false);
}

// A star count of zero or less schedules no star, and the rest of the sequence still runs. The
// count is passed on without an upper limit.
void WinScreenPopupScript::RevealInTurn(int starsCount, int coinsCount) {
    for (int index = 0; index < starsCount; ++index) {
        After(_showing, BeforeStarsEnableDelayTime + StarEnableIntervalTime * static_cast<float>(index),
              [this, index] { _layout.Stars.EnableStarAnimated(index); });
    }
    Sequence(_showing)
        .AppendInterval(BeforeCoinsValueUpdateTime)
        .AppendCallback([this, coinsCount] {
            PopIn(_layout.Currency);
            PlaySound("ui/coin");
            _layout.CurrencyText.SmoothSetValue(0, coinsCount);
        })
        .AppendInterval(BeforeCustomContentAppearTime)
        .AppendCallback([this] { PopIn(_layout.CustomContent); })
        .AppendInterval(BeforeBottomButtonsAppearTime)
        .AppendCallback([this] { PopIn(_layout.BottomButtons); });
}

// The stored time decides how the popup goes. After a retry it is 0.2 seconds: the panel shrinks
// while the group fades, and the animator's callback switches the popup off. After an exit or a
// dismissal it is 0, and the popup is switched off inside the call, as it also is when the
// animator is not in its open state.
void WinScreenPopupScript::HideAnimated() {
    _showing.Reset();
    if (_audioManager) {
        _audioManager->SetBackgroundMusic({});
    }
    _layout.CustomContent.DestroyChildren();
    _layout.Stars.DisableAllStars();
    if (_layout.PopupAnimator.CurrentState() == PopupAnimation::Open && _fadeOutTime > 0) {
        _layout.PopupAnimator.Play(PopupAnimation::Close);
        Tweens::Fade(_layout.Popup, 0, _fadeOutTime).SetOwner(_showing);
    } else {
        _layout.Popup.Object().SetActive(false);
    }
    _layout.Background.HideAnimated(_fadeOutTime);
}

void WinScreenPopupScript::Dismiss() {
    if (_layout.Popup.Object().IsActive()) {
        // Stored before the hide, which reads it; a time left from an earlier retry would start a
        // fade instead.
        _fadeOutTime = 0;
        HideAnimated();
    }
}

void WinScreenPopupScript::SetButtonsInteractable(bool isInteractable) {
    // The click callbacks are public and can run without a tap on a button, so they check this
    // flag and not the buttons' own state.
    _isInteractable = isInteractable;
    _layout.ExitButton.SetInteractable(isInteractable);
    _layout.RetryButton.SetInteractable(isInteractable);
}

void WinScreenPopupScript::OnExitButtonClickCallback() {
    AnswerButton(OnExitButtonClick, "OnExitButtonClick", 0);
}

void WinScreenPopupScript::OnRetryButtonClickCallback() {
    AnswerButton(OnRetryButtonClick, "OnRetryButtonClick", FadeOutTime);
}

// The time is stored before the event is raised, since a listener may hide the popup from inside
// the call. Both buttons are locked before that too, so a second tap gives no second answer until
// they are unlocked, as the next showing does. Without a listener it returns before the lock, and
// the buttons stay live.
void WinScreenPopupScript::AnswerButton(Event<>& action, std::string_view actionName, float fadeOutTime) {
    if (!_isInteractable) {
        return;
    }
    if (!action.HasListeners()) {
        CDebug::LogWarning("{} action was not set!", actionName);
        return;
    }
    _fadeOutTime = fadeOutTime;
    SetButtonsInteractable(false);
    action.Invoke();
}

WinScreenPopupScript& AddWinScreen(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "EndScreen", OverlayOrder::EndScreen);
    Image& sky = Ui::AddBackground(canvas, "ui/sky/starry");
    // The sky lies beside the popup group, not in it, so it fades on its own and takes the touches
    // that would reach the scene below.
    sky.Box().BlocksTouches = true;
    CanvasGroup& popup = Ui::AddGroup(canvas, "Popup");
    Ui::AddBox(popup, "Confetti").Object().AddComponent<WinScreenConfettiScript>();
    SceneObject& character = AddStage(popup);

    Image& panel = Ui::AddPanel(popup, "Panel", Place::Center({470, -50}, PanelSize));
    SceneObject& stars = AddReward(panel, "Stars", Place::Top({0, -190}, {1160, 420}));
    SceneObject& currency = AddReward(panel, "Coins", Place::Top({0, 250}, {600, 210}));
    Ui::AddPlate(currency, "Plate", Place::Fill({40, 16, 0, 16}), Palette::Night, 89);
    Ui::AddImage(currency, "Coin", Place::LeftBand(210), "ui/coin");
    Label& count = Ui::AddLabel(currency, "Count", Place::Fill({210, 10, 50, 20}), {}, 136, Palette::Sun).Bold();
    UiRect& custom = Ui::AddBox(panel, "CustomContent", Place::Top({0, 490}, WinScreenPopupScript::CustomContentSize));

    UiRect& buttons = Ui::AddBox(panel, "Buttons", Place::Bottom({0, -120}, {760, 300}));
    Button& exit = Ui::AddIconButton(buttons, "EndHome", Place::LeftBand(300), "home", Palette::Sky);
    Button& retry = Ui::AddIconButton(buttons, "EndRetry", Place::RightBand(300), "retry", Palette::Leaf);
    canvas.Object().AddComponent<WinScreenButtonsAnalyticsScript>(exit, retry);

    // The script sits on the canvas object, so switching the popup off leaves the script itself
    // active. The named initialisers must keep the order in which `WinScreenLayout` declares its
    // members.
    return canvas.Object().AddComponent<WinScreenPopupScript>(
        WinScreenLayout{.Background = sky.Object().AddComponent<WinScreenBackgroundScript>(sky),
                        .Popup = popup,
                        .PopupAnimator = PopupAnimation::AddTo(panel.Object(), FadeOutTime),
                        .Panel = panel.Box(),
                        .Stars = stars.AddComponent<WinScreenStarsScript>(),
                        .Currency = currency,
                        .CurrencyText = count.Object().AddComponent<SmoothTextNumberChangerScript>(count),
                        .CustomContent = custom.Object(),
                        .CharacterContent = character,
                        .BottomButtons = buttons.Object(),
                        .ExitButton = exit,
                        .RetryButton = retry});
}

} // namespace Brindle
