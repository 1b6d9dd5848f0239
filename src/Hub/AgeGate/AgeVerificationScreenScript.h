#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Hub/AgeGate/QuestionsLoader.h"

namespace Brindle {
class Analytics;
class Animator;
class Button;
class IAudioManager;
class Label;
} // namespace Brindle

namespace Brindle::Hub {

class NumpadScript;

/// A question for a grown-up, answered on a digit pad. It only judges the answer; the sign-in button decides what
/// follows. Each time it is shown it asks a new question.
class AgeVerificationScreenScript final : public Component {
public:
    /// Sits on the gate's own object, which starts hidden.
    AgeVerificationScreenScript(Label& questionText, NumpadScript& numpad, Button& confirmButton, Button& closeButton,
                                Animator* showAnimation = nullptr)
        : _questionText(questionText), _numpadScript(numpad), _confirmButton(confirmButton), _closeButton(closeButton),
          _showAnimation(showAnimation) {}
    void Construct(IQuestionsLoader& questionsLoader, Analytics& analytics, IAudioManager& audioManager);

    void SetActive(bool isActive);
    bool IsActive() const;
    /// Also true in the frame in which it closed, so that one press of Escape closes only the gate.
    bool IsActiveOrJustClosed() const;

    Event<> OnRightAnswer;
    Event<> OnWrongAnswer;
    /// Nobody raises it: the close button only closes the gate.
    Event<> OnCloseButtonClicked;
    void ClearEvents();

    /// Call it only when something was typed.
    int GetAnswerAsInteger() const;
    const std::string& Question() const { return _question.Key; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetQuestion(StringPair question);
    void OnAnswerChanged(const std::string& text);
    void CheckAnswer();
    void Close();

    Label& _questionText;
    NumpadScript& _numpadScript;
    Button& _confirmButton;
    Button& _closeButton;
    Animator* _showAnimation;
    AudioClip _wrongSoundAudioClip;
    IQuestionsLoader* _questionsLoader = nullptr;
    Analytics* _analytics = nullptr;
    IAudioManager* _audioManager = nullptr;
    StringPair _question;
    uint64_t _closedAtFrame = 0;
};

} // namespace Brindle::Hub
