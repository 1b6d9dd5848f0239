#pragma once

#include "Engine/Scene/Component.h"

#include <functional>
#include <vector>

namespace Brindle {
class Analytics;
class Button;
class CanvasGroup;
class IMiniGameLearningAdaptivity;
class Label;
class UIItem3dScript;
class UiRect;
struct BasicItemScriptableObject;
} // namespace Brindle

namespace Brindle::Maze {

/// Bars in the bubble that dance while it listens and rest low when it does not.
class MazeInputAudioVisualizerScript final : public Component {
public:
    explicit MazeInputAudioVisualizerScript(std::vector<UiRect*> bars) : _bars(std::move(bars)) {}

    float MinHeight = 20;
    float MaxHeight = 80;
    float Period = 0.2f;

    void SetActive(bool isActive) { _isActive = isActive; }
    bool IsActive() const { return _isActive; }

private:
    void Update() override;

    std::vector<UiRect*> _bars;
    bool _isActive = false;
    double _nextActionTime = 0;
};

/// The bubble beside the portrait: it shows what is being said, and a tap on the portrait says it again.
class MazePromptsUIControllerScript final : public Component {
public:
    MazePromptsUIControllerScript(CanvasGroup& bubble, Label& text, SceneObject& emptyPrompt,
                                  MazeInputAudioVisualizerScript& inputAudioVisualizer, Button& replayPrompt)
        : _bubble(bubble), _text(text), _emptyPrompt(emptyPrompt), _inputAudioVisualizer(inputAudioVisualizer),
          _replayPrompt(replayPrompt) {}
    void Construct(Analytics& analytics) { _analytics = &analytics; }

    /// The action belongs to this text, and replaces the last one.
    void ShowTextInPrompt(std::string_view text, std::function<void()> onPromptClick);
    void AppearPrompt();
    void FadePromptText();
    void SetPromptClickable(bool isClickable) { _isPortraitClickable = isClickable; }
    /// The child's own walker, by gender.
    void SetPortrait(const std::string& sprite);
    void Reset();
    const std::string& Text() const;

    /// One of the three is shown at a time.
    void DisplayText(std::string_view text);
    void DisplayEmptyPrompt();
    void DisplayInputAudioVisualizer();
    void SetInputVisualizerActive(bool isActive);

private:
    void Start() override;
    void OnReplayPromptClick();

    CanvasGroup& _bubble;
    Label& _text;
    SceneObject& _emptyPrompt;
    MazeInputAudioVisualizerScript& _inputAudioVisualizer;
    Button& _replayPrompt;
    Analytics* _analytics = nullptr;
    std::function<void()> _onPromptClick;
    bool _isPortraitClickable = true;
};

/// One word of the failsafe popup: its turning item and its text, tapped to choose it.
class MazeFailsafeItemScript final : public Component {
public:
    MazeFailsafeItemScript(Label& text, UIItem3dScript& imageItem, Button& button)
        : _text(text), _imageItem(imageItem), _button(button) {}
    void Construct(IMiniGameLearningAdaptivity& learningAdaptivity) { _learningAdaptivity = &learningAdaptivity; }

    const BasicItemScriptableObject* SignObject = nullptr;
    std::function<void(const BasicItemScriptableObject&)> OnClick;

    void SetWord(const BasicItemScriptableObject& signObject);
    void Punch();
    /// Stop and restart the item's turning.
    void Pause();
    void Resume();

private:
    void Awake() override;

    Label& _text;
    UIItem3dScript& _imageItem;
    Button& _button;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
};

/// The waypoint's words as pictures to tap, after the child was not understood twice.
class MazeFailsafePopupControllerScript final : public Component {
public:
    MazeFailsafePopupControllerScript(SceneObject& popup, SceneObject& itemsContent)
        : _popup(popup), _itemsContent(itemsContent) {}
    void Construct(IMiniGameLearningAdaptivity& learningAdaptivity) { _learningAdaptivity = &learningAdaptivity; }

    std::function<void(const BasicItemScriptableObject&)> OnItemClick;

    void SetWordItems(const std::vector<const BasicItemScriptableObject*>& items);
    void SetActive(bool isActive);
    bool IsActive() const;
    /// Throws for a word that is not shown.
    void PunchItem(const BasicItemScriptableObject& item);
    void Pause();
    void Resume();

private:
    SceneObject& _popup;
    SceneObject& _itemsContent;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
    std::vector<MazeFailsafeItemScript*> _displayedFailsafeItems;
    bool _isPaused = false;
};

/// The moves panel on the end screen. A tap on it reports which field the child looked at.
class MazeEndScreenCustomContent final : public Component {
public:
    MazeEndScreenCustomContent(Button& button, Label& scoreText) : _button(button), _scoreText(scoreText) {}

    void Setup(const std::string& passedWaypoints, std::string eventParamName);

private:
    void Start() override;

    Button& _button;
    Label& _scoreText;
    std::string _eventParamName;
};

/// Builds the moves panel, ready to be handed to the end screen.
MazeEndScreenCustomContent& AddMazeEndScreenCustomContent(SceneObject& parent);

} // namespace Brindle::Maze
