/*
 * Drives the runner's buttons, prompt panel, session bar, flashes, tutorial hands and end-screen
 * time. Pointer callbacks only set flags, which the game polls, and LateUpdate then clears the
 * short-lived ones. The other parts are told what to show by their callers and keep most of their
 * state in which scene objects are active. Taps on the progress bar and the end-screen time leave
 * as events on the EventBus. The prompt panel needs its Construct call before an animated show,
 * because it plays the pop through that pointer.
 */
#include "MiniGames/Runner/Ui/RunnerUIScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Ui/UiTweens.h"
#include "Foundation/Games/SharedEvents.h"
#include "MiniGameFramework/Widgets/TextScripts.h"
#include "MiniGameFramework/Widgets/UIItem3dScript.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"

#include <algorithm>
#include <cmath>

namespace Brindle::Runner {

namespace {

constexpr char TappedProgressBar[] = "runner_progress_bar_tapped";
constexpr float SlotSpacing = 16;
constexpr float LargestSlot = 120;

} // namespace

void RunnerControlUIScript::Awake() {
    const auto hold = [this](Button& button, bool& flag, bool* tapped) {
        // The flags are members of this script, so the references captured here stay valid after
        // Awake and its local helper are gone.
        button.OnPointerDown.Add(*this, [&flag, tapped] {
            flag = true;
            if (tapped) {
                *tapped = true;
            }
        });
        button.OnPointerUp.Add(*this, [&flag] { flag = false; });
    };
    // Nitro has no tap flag: pressed and released within one frame, it reads as not pressed, while
    // an arrow still reports the press until LateUpdate.
    hold(_nitroButton, _isNitroButtonPressed, nullptr);
    hold(_leftButton, _isLeftButtonPressed, &_wasLeftButtonTapped);
    hold(_rightButton, _isRightButtonPressed, &_wasRightButtonTapped);
}

// Clears the tap flags alone. The held flags last until pointer-up, so an arrow that is kept down
// goes on reading as pressed.
void RunnerControlUIScript::LateUpdate() {
    // The game has read this frame's presses in its update.
    _wasLeftButtonTapped = false;
    _wasRightButtonTapped = false;
}

// Drops a press even if the finger is still down. The flags are set only on pointer-down, so the
// arrow reads as released until it is pressed anew.
void RunnerControlUIScript::ReleasePressedDirectionButtons() {
    _isLeftButtonPressed = false;
    _isRightButtonPressed = false;
    _wasLeftButtonTapped = false;
    _wasRightButtonTapped = false;
}

void RunnerControlUIScript::ShowAllButtons() {
    ShowNitroButton();
    ShowControls();
    // HideControls leaves the arrow flags as they were, so a press from before the hiding is
    // dropped here instead of steering at once.
    ReleasePressedDirectionButtons();
}

void RunnerControlUIScript::HideAllButtons() {
    HideNitroButton();
    HideControls();
}

void RunnerControlUIScript::ShowNitroButton() {
    _nitroButton.Object().SetActive(true);
}

void RunnerControlUIScript::HideNitroButton() {
    // Without this the flag would stay true, and nitro with it, if no pointer-up arrives once the
    // button is hidden.
    _isNitroButtonPressed = false;
    _nitroButton.Object().SetActive(false);
}

void RunnerControlUIScript::ShowControls() {
    _controlContainer.SetActive(true);
}

void RunnerControlUIScript::HideControls() {
    _controlContainer.SetActive(false);
}

void RunnerControlUIScript::SetControlsInteractable(bool isInteractable) {
    _nitroButton.SetInteractable(isInteractable);
    _leftButton.SetInteractable(isInteractable);
    _rightButton.SetInteractable(isInteractable);
}

void RaceThroughPromptsUIScript::ShowItemPanel() {
    _pendingReplace.Reset();
    _itemPanel.SetActive(true);
}

void RaceThroughPromptsUIScript::HideItemPanel() {
    // Hiding cancels the delayed change too, so the question mark does not pop up after the panel
    // has gone.
    _pendingReplace.Reset();
    _itemPanel.SetActive(false);
}

void RaceThroughPromptsUIScript::ShowItemPanelObject() {
    _item3dContainer.SetActive(true);
}

void RaceThroughPromptsUIScript::HideItemPanelObject() {
    _item3dContainer.SetActive(false);
}

void RaceThroughPromptsUIScript::SetItemPanelPrefab(const ObjectTemplate& itemPrefab) {
    _item3d.InitItem(itemPrefab);
}

// Show or hide the picture and the question mark before calling this: the layout is chosen from
// their state at this moment and is not redone when they change. With either one active, one inset
// grows from 30 to 300 to make room.
void RaceThroughPromptsUIScript::SetItemPanelText(const std::string& text) {
    // Without a picture or a question mark, as for praise, the words take the whole panel.
    const bool hasPicture = _item3dContainer.IsActive() || _questionMark.IsActive();
    UiRect::Of(_messageText.Object())
        .SetPlace(hasPicture ? Place::Fill({300, 30, 30, 30}) : Place::Fill({30, 30, 30, 30}));
    _messageText.SetText(text);
}

const std::string& RaceThroughPromptsUIScript::Text() const {
    return _messageText.Text();
}

void RaceThroughPromptsUIScript::ShowItemPanelObjectAnimated() {
    _item3d.PlayScaleEffect();
    _sfx->PlayItemPop();
}

void RaceThroughPromptsUIScript::HideItemPanelObjectAnimated() {
    _item3d.PlayScaleDownEffect();
}

// The tween serves as a timer: its value goes unused, and only its completion after the delay
// matters.
void RaceThroughPromptsUIScript::ReplaceItemPanelObjectWithQuestionMark(float delayBefore) {
    // A new panel cancels this, so that it never replaces the next word's picture.
    Tweens::Value<float>(_pendingReplace, 0, 1, delayBefore, [](float) {}).OnComplete(_pendingReplace, [this] {
        HideItemPanelObjectAnimated();
        ShowQuestionMarkAnimated();
    });
}

void RaceThroughPromptsUIScript::ShowQuestionMarkAnimated() {
    _questionMark.SetActive(true);
    // Earlier tweens go first, so that an unfinished one cannot write over the start values set
    // next.
    Tweens::Kill(_questionMark);
    _questionMark.SetLocalScale(0.0f);
    // A punch that was killed halfway can leave the mark tilted, so the angle is set back before
    // the next one.
    _questionMark.SetLocalEulerAngles({0, 0, 0});
    Tweens::Scale(_questionMark, 1.0f, 0.4f).SetEase(Ease::InOutBounce);
    Tweens::PunchRotation(_questionMark, {0, 0, 15}, 1, 10, 1);
    _sfx->PlayItemPop();
}

void RaceThroughPromptsUIScript::HideQuestionMark() {
    _questionMark.SetActive(false);
}

// The item with its background and the question mark exclude each other, so ShowItem and HideItem
// must switch all three together.
void SessionSlotItemScript::ShowItem() {
    _itemBackground.SetActive(true);
    _item3d.Show();
    _questionMark.SetActive(false);
}

void SessionSlotItemScript::HideItem() {
    _itemBackground.SetActive(false);
    _item3d.Hide();
    _questionMark.SetActive(true);
}

void SessionSlotItemScript::SetItemPrefab(const ObjectTemplate& itemPrefab) {
    _item3d.InitItem(itemPrefab);
}

// No separate flag is kept; the item object's own active state is the answer.
bool SessionSlotItemScript::IsItemShown() const {
    return _item3d.Object().IsActive();
}

// A new slot has not yet been put in either state. Call ShowItem or HideItem on it, as
// GenerateItemsSlots does at once.
SessionSlotItemScript& AddSessionSlotItem(UiRect& parent, std::string name, const Place& place) {
    UiRect& slot = Ui::AddBox(parent, std::move(name), place);
    Image& background = Ui::AddImage(slot, "Background", Place::Fill(), "ui/round_night", Palette::Paper);
    UIItem3dScript& item = AddItemSlot(slot.Object(), "Item3d", Place::Fill({8, 8, 8, 8}));
    Image& questionMark = Ui::AddImage(slot, "QuestionMark", Place::Fill(), "runner/question");
    return slot.Object().AddComponent<SessionSlotItemScript>(background.Object(), item, questionMark.Object());
}

void RaceThroughSessionUIScript::SetTime(float seconds) {
    // The smaller size follows the label's style: at size 50 the fraction gets 50 * 0.8 = 40. Both
    // sizes are cut to whole numbers.
    const int size = static_cast<int>(_timeText.Style().Size);
    _timeText.SetText(FloatNumbersFormatUtils::FormatValueForUIText(
        seconds, 2, size, static_cast<int>(static_cast<float>(size) * _fractionPartScale)));
}

void RaceThroughSessionUIScript::SetProgress(float progress) {
    // Full at 1 and empty at 0.
    _progressImage.SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void RaceThroughSessionUIScript::SetActiveStarsCount(int count) {
    for (size_t index = 0; index < _stars.size(); ++index) {
        // With three stars, a count of 2 fills indexes 0 and 1 and greys index 2. The cast keeps
        // the comparison signed, so a negative count greys them all instead of turning into a huge
        // number.
        _stars[index]->SetSprite(static_cast<int>(index) < count ? "ui/star_filled" : "ui/star_grey");
    }
}

// Starts the bar over with every slot on its question mark, so words shown earlier have to be
// shown again by the caller.
void RaceThroughSessionUIScript::GenerateItemsSlots(int numberOfItems) {
    _slotsPanel.Object().DestroyChildren();
    // These pointers lead to the slots just destroyed, so they must go along with them.
    _sessionSlotItems.clear();
    // In a panel 600 wide, three words could have 189 each and are held to 120, while five get
    // (600 - 64) / 5 = 107.2. The lower bounds keep the division away from zero when there are no
    // items.
    const float width = _slotsPanel.Size().x;
    // Any count fits: the slots shrink as a chosen word joins the run.
    const float side =
        std::min(LargestSlot, (width - SlotSpacing * static_cast<float>(std::max(0, numberOfItems - 1))) /
                                  static_cast<float>(std::max(1, numberOfItems)));
    const float start =
        -(side * static_cast<float>(numberOfItems) + SlotSpacing * static_cast<float>(numberOfItems - 1)) / 2;
    for (int index = 0; index < numberOfItems; ++index) {
        // Positions are slot centres measured from the panel's middle: three slots of 120 start at
        // -196 and have their centres at -136, 0 and 136.
        const float x = start + side / 2 + static_cast<float>(index) * (side + SlotSpacing);
        SessionSlotItemScript& slot =
            AddSessionSlotItem(_slotsPanel, "Slot" + std::to_string(index), Place::Center({x, 0}, {side, side}));
        slot.HideItem();
        _sessionSlotItems.push_back(&slot);
    }
}

void RaceThroughSessionUIScript::ShowItemWithPrefab(int itemIndex, const ObjectTemplate& itemPrefab) {
    // An index without a slot is ignored, so nothing appears until GenerateItemsSlots has made
    // enough slots.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_sessionSlotItems.size())) {
        return;
    }
    SessionSlotItemScript& slot = *_sessionSlotItems[itemIndex];
    slot.SetItemPrefab(itemPrefab);
    slot.ShowItem();
    // The slot starts from nothing and grows slightly past full size before it settles.
    slot.Object().SetLocalScale(0.0f);
    Tweens::Scale(slot.Object(), 1.0f, 0.35f).SetEase(Ease::OutBack);
}

void RaceThroughSessionUIScript::OnProgressTapped() {
    EventBus::Emit(TappedProgressBar);
}

void RaceThroughEffectsUIScript::Flash(Image& image, float opacity, float length) {
    // A flash that comes during another one starts over from clear. Without the kill, the older
    // fade would go on changing the same image.
    Tweens::Kill(image);
    Color tint = image.Tint();
    tint.A = 0;
    image.SetTint(tint);
    // Each fade takes half the length: at length 1 the image rises for 0.5 and falls for 0.5. The
    // callback runs after this method has returned, so it holds its own copy of the length.
    Tweens::Fade(image, opacity, length / 2).SetEase(Ease::InCubic).OnComplete(image, [&image, length] {
        Tweens::Fade(image, 0, length / 2).SetEase(Ease::OutCubic);
    });
}

void RaceThroughEffectsUIScript::PlayCorrectEffect() {
    Flash(_correctEffectImage, 0.7f, 1);
}

void RaceThroughEffectsUIScript::PlayIncorrectEffect() {
    Flash(_incorrectEffectImage, 0.7f, 1);
}

void RaceThroughTutorialUIScript::Awake() {
    // The motion is set up once for all three hands, so showing a hand later takes no more than
    // SetActive.
    for (SceneObject* hand : {&_leftArrowHand, &_rightArrowHand, &_nitroHand}) {
        Tweens::PunchPosition(*hand, {0, 100, 0}, 1, 1, 1).SetLoops(-1);
    }
    HideAllHands();
    HideAllHighlighters();
}

void RaceThroughTutorialUIScript::HideAllHands() {
    _leftArrowHand.SetActive(false);
    _rightArrowHand.SetActive(false);
    _nitroHand.SetActive(false);
}

void RaceThroughTutorialUIScript::ShowOnly(SceneObject& hand) {
    // Hiding comes first, since the hand to be shown is among those hidden.
    HideAllHands();
    hand.SetActive(true);
}

void RaceThroughTutorialUIScript::HideAllHighlighters() {
    for (SceneObject* highlighter : _highlighters) {
        highlighter->SetActive(false);
    }
}

void RunnerEndScreenCustomContent::Awake() {
    _button.OnClick.Add(*this, [this] { LogTapOnCustomField(); });
}

void RunnerEndScreenCustomContent::Setup(float sessionTime, std::string runnerCustomFieldTypeParam) {
    // The sizes are fixed at 80 and 60 here, while the session bar derives them from its label.
    _timeText.SetText(FloatNumbersFormatUtils::FormatValueForUIText(sessionTime, 2, 80, 60));
    _eventParamName = std::move(runnerCustomFieldTypeParam);
}

// The name is read when the tap comes, so Setup can run after Awake has hooked up the button, and
// the latest Setup counts.
void RunnerEndScreenCustomContent::LogTapOnCustomField() {
    EventBus::EmitGroup(CommonAnalyticsEvents::OnEndgameCustomField, {_eventParamName});
}

RunnerEndScreenCustomContent& AddRunnerEndScreenCustomContent(SceneObject& parent) {
    Button& button = Ui::AddImageButton(parent, "RunTimePanel", Place::Center({784, 280}), "runner/time_panel");
    // The label has no text until Setup fills in the time.
    Label& time = Ui::AddTitle(button, "RunTime", Place::Right({60, 0}, {480, 200}), {}, Palette::Paper);
    return button.Object().AddComponent<RunnerEndScreenCustomContent>(button, time);
}

} // namespace Brindle::Runner
