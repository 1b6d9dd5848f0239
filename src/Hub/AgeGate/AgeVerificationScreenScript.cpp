/*
 * Asks a random question whenever its object is enabled, and on confirm compares the typed text
 * with the expected one. The verdict leaves through OnRightAnswer or OnWrongAnswer, and neither
 * closes the gate here. The numpad's change event decides whether confirm can be pressed.
 * Construct has to run before the first enabling, because OnEnable draws from the questions
 * loader.
 */
#include "Hub/AgeGate/AgeVerificationScreenScript.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Label.h"
#include "Foundation/Session/IAudioManager.h"
#include "Hub/AgeGate/AgeVerificationStrings.h"
#include "Hub/AgeGate/NumpadScript.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"
#include "Services/Analytics/Analytics.h"

namespace Brindle::Hub {

void AgeVerificationScreenScript::Construct(IQuestionsLoader& questionsLoader, Analytics& analytics,
                                            IAudioManager& audioManager) {
    _questionsLoader = &questionsLoader;
    _analytics = &analytics;
    _audioManager = &audioManager;
    _wrongSoundAudioClip = AudioClip::Load("ui/wrong");
    _numpadScript.OnAnswerChanged.Add(this, &AgeVerificationScreenScript::OnAnswerChanged);
    // The event reports only changes, so the button is matched to the present text once by hand.
    OnAnswerChanged(_numpadScript.OutputText());
    _closeButton.OnClick.Add(this, &AgeVerificationScreenScript::Close);
}

void AgeVerificationScreenScript::SetActive(bool isActive) {
    Object().SetActive(isActive);
}

bool AgeVerificationScreenScript::IsActive() const {
    return Object().IsActive();
}

bool AgeVerificationScreenScript::IsActiveOrJustClosed() const {
    return IsActive() || _closedAtFrame == Time::FrameCount();
}

void AgeVerificationScreenScript::OnDisable() {
    // Recorded on disabling rather than in Close, so that hiding the gate through SetActive counts
    // as well.
    _closedAtFrame = Time::FrameCount();
}

void AgeVerificationScreenScript::OnEnable() {
    SetQuestion(_questionsLoader->GetRandomQuestion());
    if (_showAnimation) {
        _showAnimation->Play(PopupAnimation::Open);
    }
}

void AgeVerificationScreenScript::ClearEvents() {
    OnRightAnswer.Clear();
    OnWrongAnswer.Clear();
    OnCloseButtonClicked.Clear();
}

int AgeVerificationScreenScript::GetAnswerAsInteger() const {
    // Leading zeros vanish here, so 07 gives 7, although CheckAnswer tells the two apart. On empty
    // text std::stoi throws std::invalid_argument.
    return std::stoi(_numpadScript.OutputText());
}

void AgeVerificationScreenScript::Update() {
    if (IsActive() && Input::KeyWentDown(Key::Escape)) {
        Close();
    }
}

void AgeVerificationScreenScript::SetQuestion(StringPair question) {
    _question = std::move(question);
    _questionText.SetText(_question.Key);
    // Raises OnAnswerChanged with an empty text, which disables confirm until a digit is typed.
    _numpadScript.Reset();
    // This runs on every showing, so the old listener goes first; otherwise one press could check
    // the answer several times.
    _confirmButton.OnClick.Clear();
    _confirmButton.OnClick.Add(this, &AgeVerificationScreenScript::CheckAnswer);
}

void AgeVerificationScreenScript::OnAnswerChanged(const std::string& text) {
    _confirmButton.SetInteractable(!text.empty());
}

void AgeVerificationScreenScript::CheckAnswer() {
    // Exactly as typed: 07 is not 7.
    if (_numpadScript.OutputText() == _question.Value) {
        OnRightAnswer.Invoke();
    } else {
        OnWrongAnswer.Invoke();
        _audioManager->PlaySoundEffect(_wrongSoundAudioClip);
    }
}

void AgeVerificationScreenScript::Close() {
    SetActive(false);
    // Reached from the close button and from Escape, but not when other code hides the gate
    // through SetActive.
    _analytics->LogEvent(AgeVerificationStrings::AgeScreenClosed, AllAnalyticsSinks);
}

} // namespace Brindle::Hub
