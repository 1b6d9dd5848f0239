/*
 * Runs the maze's screen widgets: the prompt bubble with its replay tap, the dancing bars, the
 * popup of words to tap and the end screen's moves panel. The bubble has three contents, text,
 * bars and an empty prompt, and each Display method switches the other two off. The popup builds
 * one item per word and copies its own callback into it, so a tap travels from the item's button
 * to whoever set OnItemClick. Construct has to come before a word is set or the portrait is
 * tapped, because those paths use the pointers it stores.
 */
#include "MiniGames/Maze/Ui/MazePrompts.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Ui/UiTweens.h"
#include "MiniGameFramework/Scripts/BasicItemScriptableObject.h"
#include "MiniGameFramework/Widgets/UIItem3dScript.h"
#include "MiniGames/Maze/Content/MazeAssets.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/MazeAnalyticsEvents.h"

#include <stdexcept>

namespace Brindle::Maze {

namespace {

constexpr char EndgameCustomField[] = "endgame_custom_field";
constexpr Vec2 FailsafeItemSize{420, 480};

// The picture takes the height from 30 to 360 and the word's band starts at 480 - 110 = 370, so
// the two never overlap.
MazeFailsafeItemScript& AddFailsafeItem(SceneObject& parent, std::string name) {
    Button& button = Ui::AddImageButton(parent, std::move(name), Place::Sized(FailsafeItemSize), "ui/card_white");
    UIItem3dScript& imageItem = AddItemSlot(button.Object(), "Item3d", Place::Top({0, 30}, {330, 330}));
    Label& text = Ui::AddLabel(button, "Word", Place::BottomBand(110, {20, 10}), {}, Ui::BodyText);
    return button.Object().AddComponent<MazeFailsafeItemScript>(text, imageItem, button);
}

} // namespace

void MazeInputAudioVisualizerScript::Update() {
    const double now = Time::GameTime();
    if (now <= _nextActionTime) {
        return;
    }
    // The next step is counted from now and not from the missed moment, so a long frame gives one
    // new height instead of a burst. Each resize lasts one Period and ends about when the next
    // begins.
    _nextActionTime = now + Period;
    for (UiRect* bar : _bars) {
        const float height = _isActive ? Random::Range(MinHeight, MaxHeight) : MinHeight;
        Tweens::Resize(*bar, {bar->Size().x, height}, Period);
    }
}

void MazePromptsUIControllerScript::Start() {
    _replayPrompt.OnClick.Add(this, &MazePromptsUIControllerScript::OnReplayPromptClick);
}

// DisplayText alone leaves the stored action in place, so a tap then still runs the one given here
// last. An empty action is allowed: the tap is logged and nothing is replayed.
void MazePromptsUIControllerScript::ShowTextInPrompt(std::string_view text, std::function<void()> onPromptClick) {
    _onPromptClick = std::move(onPromptClick);
    DisplayText(text);
    AppearPrompt();
}

void MazePromptsUIControllerScript::DisplayText(std::string_view text) {
    SetInputVisualizerActive(false);
    _emptyPrompt.SetActive(false);
    _text.Object().SetActive(true);
    _text.SetText(text);
}

void MazePromptsUIControllerScript::DisplayEmptyPrompt() {
    _text.Object().SetActive(false);
    SetInputVisualizerActive(false);
    _emptyPrompt.SetActive(true);
}

void MazePromptsUIControllerScript::DisplayInputAudioVisualizer() {
    _emptyPrompt.SetActive(false);
    _text.Object().SetActive(false);
    SetInputVisualizerActive(true);
}

// The object decides whether the bars are seen, the flag whether they get random heights, so both
// change together.
void MazePromptsUIControllerScript::SetInputVisualizerActive(bool isActive) {
    _inputAudioVisualizer.Object().SetActive(isActive);
    _inputAudioVisualizer.SetActive(isActive);
}

void MazePromptsUIControllerScript::AppearPrompt() {
    SceneObject& bubble = _bubble.Object();
    // A fade-out that is still running would pull the alpha back down against the new fade-in, so
    // it is ended first. The scale tween is ended for the same reason before the bubble starts
    // again from zero.
    Tweens::Kill(_bubble);
    Tweens::Fade(_bubble, 1, 0.5f);
    Tweens::Kill(bubble);
    bubble.SetLocalScale(0.0f);
    Tweens::Scale(bubble, 1.0f, 1.0f).SetEase(Ease::OutElastic);
}

void MazePromptsUIControllerScript::FadePromptText() {
    if (_bubble.Object().IsActiveInHierarchy()) {
        Tweens::Fade(_bubble, 0, 0.5f);
    }
}

void MazePromptsUIControllerScript::Reset() {
    DisplayEmptyPrompt();
    _onPromptClick = {};
}

void MazePromptsUIControllerScript::SetPortrait(const std::string& sprite) {
    if (_replayPrompt.Background && !sprite.empty()) {
        _replayPrompt.Background->SetSprite(sprite);
    }
}

const std::string& MazePromptsUIControllerScript::Text() const {
    return _text.Text();
}

void MazePromptsUIControllerScript::OnReplayPromptClick() {
    // While the portrait is not clickable, a tap neither replays nor reaches the analytics.
    if (!_isPortraitClickable) {
        return;
    }
    if (_onPromptClick) {
        _onPromptClick();
    }
    _analytics->LogEvent(MazeAnalyticsEvents::FCIconTapped);
}

void MazeFailsafeItemScript::Awake() {
    _button.OnClick.Add(this, [this] {
        // A tap that comes before both the word and the callback are set is ignored.
        if (OnClick && SignObject) {
            OnClick(*SignObject);
        }
    });
}

void MazeFailsafeItemScript::SetWord(const BasicItemScriptableObject& signObject) {
    // Only the address is kept, so the word has to outlive this item; taps and PunchItem read it
    // later.
    SignObject = &signObject;
    _imageItem.InitItem(signObject.ItemPrefab);
    _text.SetText(GetText(signObject, *_learningAdaptivity));
}

void MazeFailsafeItemScript::Punch() {
    Tweens::PunchScale(Object(), Vec3(0.2f), 0.3f, 10, 1);
}

void MazeFailsafeItemScript::Pause() {
    _imageItem.SetRotationEnabled(false);
}

void MazeFailsafeItemScript::Resume() {
    _imageItem.SetRotationEnabled(true);
}

void MazeFailsafePopupControllerScript::SetWordItems(const std::vector<const BasicItemScriptableObject*>& items) {
    for (MazeFailsafeItemScript* item : _displayedFailsafeItems) {
        item->Object().Destroy();
    }
    // These pointers lead to items just destroyed, so they go before Pause, Resume or PunchItem
    // can walk the list again.
    _displayedFailsafeItems.clear();
    for (const BasicItemScriptableObject* word : items) {
        MazeFailsafeItemScript& item = AddFailsafeItem(_itemsContent, "Failsafe_" + word->ContentIdentifier);
        // SetWord reads the learning adaptivity for the text, so this has to come first.
        item.Construct(*_learningAdaptivity);
        _displayedFailsafeItems.push_back(&item);
        item.SetWord(*word);
        // This is a copy taken now: OnItemClick has to be set before the items are built, and a
        // later change does not reach those already shown.
        item.OnClick = OnItemClick;
        // Pause reached only the items that existed then, so one built during a pause is stopped
        // here.
        if (_isPaused) {
            item.Pause();
        }
    }
}

void MazeFailsafePopupControllerScript::SetActive(bool isActive) {
    // Only the change from hidden to shown plays the growth; asking again for an open popup does
    // not restart it. Hiding takes effect at once, with no tween.
    if (isActive && !_popup.IsActive()) {
        _popup.SetLocalScale(0.0f);
        Tweens::Scale(_popup, 1.0f, 0.4f).SetEase(Ease::OutBack);
    }
    _popup.SetActive(isActive);
}

bool MazeFailsafePopupControllerScript::IsActive() const {
    return _popup.IsActive();
}

void MazeFailsafePopupControllerScript::PunchItem(const BasicItemScriptableObject& item) {
    for (MazeFailsafeItemScript* shown : _displayedFailsafeItems) {
        // Words match by identifier and not by address, so another object for the same word finds
        // its item too.
        if (shown->SignObject->ContentIdentifier == item.ContentIdentifier) {
            shown->Punch();
            return;
        }
    }
    throw std::invalid_argument("The failsafe popup does not show " + item.ContentIdentifier);
}

void MazeFailsafePopupControllerScript::Pause() {
    for (MazeFailsafeItemScript* item : _displayedFailsafeItems) {
        item->Pause();
    }
    _isPaused = true;
}

void MazeFailsafePopupControllerScript::Resume() {
    // Without an earlier Pause there is nothing to restart, and the items are left as they are.
    if (!_isPaused) {
        return;
    }
    _isPaused = false;
    for (MazeFailsafeItemScript* item : _displayedFailsafeItems) {
        item->Resume();
    }
}

void MazeEndScreenCustomContent::Setup(const std::string& passedWaypoints, std::string eventParamName) {
    _scoreText.SetText(passedWaypoints);
    _eventParamName = std::move(eventParamName);
}

void MazeEndScreenCustomContent::Start() {
    // The name is read at the tap and not here, so Setup may run before or after Start.
    _button.OnClick.Add(this, [this] { EventBus::EmitGroup(EndgameCustomField, {_eventParamName}); });
}

MazeEndScreenCustomContent& AddMazeEndScreenCustomContent(SceneObject& parent) {
    // The panel's own art carries the footsteps at its left; the moves read beside them.
    Button& button = Ui::AddImageButton(parent, "MovesPanel", Place::Center({784, 280}), "maze/moves_panel");
    Label& score = Ui::AddTitle(button, "Moves", Place::Right({60, 0}, {480, 200}), {}, Palette::Paper);
    return button.Object().AddComponent<MazeEndScreenCustomContent>(button, score);
}

} // namespace Brindle::Maze
