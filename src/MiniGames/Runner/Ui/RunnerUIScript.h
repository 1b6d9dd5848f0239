#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

#include <string>
#include <vector>

namespace Brindle {
class Button;
class IEndGameComponent;
class Image;
class Label;
class UIItem3dScript;
class UiRect;
struct Place;
} // namespace Brindle

namespace Brindle::Runner {

class RunnerSFXScript;

/// The two arrows and the nitro button, whose held states the game reads every frame.
class RunnerControlUIScript final : public Component {
public:
    RunnerControlUIScript(Button& nitroButton, Button& leftButton, Button& rightButton, SceneObject& controlContainer)
        : _nitroButton(nitroButton), _leftButton(leftButton), _rightButton(rightButton),
          _controlContainer(controlContainer) {}

    bool IsNitroButtonPressed() const { return _isNitroButtonPressed; }
    /// A press counts until the end of its frame, so that a tap shorter than a frame still switches the lane.
    bool IsLeftButtonPressed() const { return _isLeftButtonPressed || _wasLeftButtonTapped; }
    bool IsRightButtonPressed() const { return _isRightButtonPressed || _wasRightButtonTapped; }
    bool IsAnyMovementButtonClicked() const { return IsLeftButtonPressed() || IsRightButtonPressed(); }

    void ReleasePressedDirectionButtons();
    void ShowAllButtons();
    void HideAllButtons();
    void ShowNitroButton();
    void HideNitroButton();
    void ShowControls();
    void HideControls();
    void SetControlsInteractable(bool isInteractable);

private:
    void Awake() override;
    void LateUpdate() override;

    Button& _nitroButton;
    Button& _leftButton;
    Button& _rightButton;
    SceneObject& _controlContainer;
    bool _isNitroButtonPressed = false;
    bool _isLeftButtonPressed = false;
    bool _isRightButtonPressed = false;
    bool _wasLeftButtonTapped = false;
    bool _wasRightButtonTapped = false;
};

/// The panel that asks for the word: its turning item, or a question mark, and the sentence.
class RaceThroughPromptsUIScript final : public Component {
public:
    RaceThroughPromptsUIScript(SceneObject& itemPanel, SceneObject& item3dContainer, UIItem3dScript& item3d,
                               SceneObject& questionMark, Label& messageText)
        : _itemPanel(itemPanel), _item3dContainer(item3dContainer), _item3d(item3d), _questionMark(questionMark),
          _messageText(messageText) {}

    void Construct(RunnerSFXScript& sfx) { _sfx = &sfx; }

    void ShowItemPanel();
    void HideItemPanel();
    void ShowItemPanelObject();
    void HideItemPanelObject();
    void SetItemPanelPrefab(const ObjectTemplate& itemPrefab);
    void SetItemPanelText(const std::string& text);
    void ShowItemPanelObjectAnimated();
    void HideItemPanelObjectAnimated();
    void ReplaceItemPanelObjectWithQuestionMark(float delayBefore);
    void ShowQuestionMarkAnimated();
    void HideQuestionMark();
    const std::string& Text() const;
    bool IsItemPanelShown() const { return _itemPanel.IsActive(); }

private:
    SceneObject& _itemPanel;
    SceneObject& _item3dContainer;
    UIItem3dScript& _item3d;
    SceneObject& _questionMark;
    Label& _messageText;
    RunnerSFXScript* _sfx = nullptr;
    /// The pending change to a question mark, which a new panel cancels.
    Scope _pendingReplace{this};
};

/// One word slot of the session bar: a question mark until the word is caught, then the word's turning item.
class SessionSlotItemScript final : public Component {
public:
    SessionSlotItemScript(SceneObject& itemBackground, UIItem3dScript& item3d, SceneObject& questionMark)
        : _itemBackground(itemBackground), _item3d(item3d), _questionMark(questionMark) {}

    void ShowItem();
    void HideItem();
    void SetItemPrefab(const ObjectTemplate& itemPrefab);
    bool IsItemShown() const;

private:
    SceneObject& _itemBackground;
    UIItem3dScript& _item3d;
    SceneObject& _questionMark;
};

SessionSlotItemScript& AddSessionSlotItem(UiRect& parent, std::string name, const Place& place);

/// The bar with the run time, the ring that counts down to the next star, the stars and the word slots.
class RaceThroughSessionUIScript final : public Component {
public:
    RaceThroughSessionUIScript(Label& timeText, Image& progressImage, std::vector<Image*> stars, UiRect& slotsPanel)
        : _timeText(timeText), _progressImage(progressImage), _stars(std::move(stars)), _slotsPanel(slotsPanel) {}

    void SetTime(float seconds);
    void SetProgress(float progress);
    int GetMaxStarsCount() const { return static_cast<int>(_stars.size()); }
    void SetActiveStarsCount(int count);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void GenerateItemsSlots(int numberOfItems);
    void ShowItemWithPrefab(int itemIndex, const ObjectTemplate& itemPrefab);
    int SlotCount() const { return static_cast<int>(_sessionSlotItems.size()); }
    const SessionSlotItemScript& Slot(int index) const { return *_sessionSlotItems.at(index); }
    void OnProgressTapped();

private:
    Label& _timeText;
    Image& _progressImage;
    std::vector<Image*> _stars;
    UiRect& _slotsPanel;
    std::vector<SessionSlotItemScript*> _sessionSlotItems;
    float _fractionPartScale = 0.8f;
};

/// Full-screen flashes after a right or a wrong word.
class RaceThroughEffectsUIScript final : public Component {
public:
    RaceThroughEffectsUIScript(Image& correctEffectImage, Image& incorrectEffectImage)
        : _correctEffectImage(correctEffectImage), _incorrectEffectImage(incorrectEffectImage) {}

    void PlayCorrectEffect();
    void PlayIncorrectEffect();

private:
    static void Flash(Image& image, float opacity, float length);

    Image& _correctEffectImage;
    Image& _incorrectEffectImage;
};

/// The tutorial's pointing hands and highlight frames. It starts shown, with all of them hidden, and takes no taps.
class RaceThroughTutorialUIScript final : public Component {
public:
    RaceThroughTutorialUIScript(SceneObject& leftArrowHand, SceneObject& rightArrowHand, SceneObject& nitroHand,
                                std::vector<SceneObject*> highlighters)
        : _leftArrowHand(leftArrowHand), _rightArrowHand(rightArrowHand), _nitroHand(nitroHand),
          _highlighters(std::move(highlighters)) {}

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    /// One hand points at a time: a hand that is shown takes the place of the one before.
    void ShowLeftArrowHand() { ShowOnly(_leftArrowHand); }
    void ShowRightArrowHand() { ShowOnly(_rightArrowHand); }
    void ShowNitroHand() { ShowOnly(_nitroHand); }
    void HideAllHands();
    bool IsLeftArrowHandShown() const { return _leftArrowHand.IsActive(); }
    bool IsRightArrowHandShown() const { return _rightArrowHand.IsActive(); }
    bool IsNitroHandShown() const { return _nitroHand.IsActive(); }
    bool IsArrowHandShown() const { return IsLeftArrowHandShown() || IsRightArrowHandShown(); }
    void ShowPromptHighlighter() { _highlighters.at(0)->SetActive(true); }
    void HideAllHighlighters();

private:
    void Awake() override;
    void ShowOnly(SceneObject& hand);

    SceneObject& _leftArrowHand;
    SceneObject& _rightArrowHand;
    SceneObject& _nitroHand;
    std::vector<SceneObject*> _highlighters;
};

/// The run time on the end screen, which reports a tap on itself.
class RunnerEndScreenCustomContent final : public Component {
public:
    RunnerEndScreenCustomContent(Button& button, Label& timeText) : _button(button), _timeText(timeText) {}

    void Setup(float sessionTime, std::string runnerCustomFieldTypeParam);
    void LogTapOnCustomField();

private:
    void Awake() override;

    Button& _button;
    Label& _timeText;
    std::string _eventParamName;
};

/// Adds the end screen's time block under the parent, for the end screen to take over.
RunnerEndScreenCustomContent& AddRunnerEndScreenCustomContent(SceneObject& parent);

/// The scene's UI, in one place for the game's parts to reach.
class RunnerUIScript final : public Component {
public:
    RunnerUIScript(RunnerControlUIScript& controlUI, RaceThroughPromptsUIScript& promptsUI,
                   RaceThroughSessionUIScript& sessionUI, RaceThroughTutorialUIScript& tutorialUI,
                   RaceThroughEffectsUIScript& effectsUI, SceneObject& endScreenParent)
        : _controlUI(controlUI), _promptsUI(promptsUI), _sessionUI(sessionUI), _tutorialUI(tutorialUI),
          _effectsUI(effectsUI), _endScreenParent(endScreenParent) {}

    void Construct(IEndGameComponent& endGameComponent) { _endGameComponent = &endGameComponent; }

    RunnerControlUIScript& ControlUI() const { return _controlUI; }
    RaceThroughPromptsUIScript& PromptsUI() const { return _promptsUI; }
    RaceThroughSessionUIScript& SessionUI() const { return _sessionUI; }
    RaceThroughTutorialUIScript& TutorialUI() const { return _tutorialUI; }
    RaceThroughEffectsUIScript& EffectsUI() const { return _effectsUI; }
    SceneObject& EndScreenParent() const { return _endScreenParent; }
    IEndGameComponent& EndGameComponent() const { return *_endGameComponent; }

private:
    RunnerControlUIScript& _controlUI;
    RaceThroughPromptsUIScript& _promptsUI;
    RaceThroughSessionUIScript& _sessionUI;
    RaceThroughTutorialUIScript& _tutorialUI;
    RaceThroughEffectsUIScript& _effectsUI;
    SceneObject& _endScreenParent;
    IEndGameComponent* _endGameComponent = nullptr;
};

} // namespace Brindle::Runner
