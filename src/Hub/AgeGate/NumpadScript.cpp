/*
 * Turns key presses into a text of digits that is stored only in the output label, and announces
 * changes through OnAnswerChanged. Each press is logged before anything else, even one that cannot
 * change the text. The press handlers rely on the services that Construct stores before it wires
 * the buttons.
 */
#include "Hub/AgeGate/NumpadScript.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Label.h"
#include "Foundation/Session/IAudioManager.h"
#include "Hub/AgeGate/AgeVerificationStrings.h"
#include "Services/Analytics/Analytics.h"

namespace Brindle::Hub {

void NumpadScript::Construct(IAudioManager& audioManager, Analytics& analytics) {
    _audioManager = &audioManager;
    _analytics = &analytics;
    Initialize();
}

void NumpadScript::Initialize() {
    for (int digit = 0; digit < static_cast<int>(_numberButtons.size()); ++digit) {
        Button& button = *_numberButtons[static_cast<size_t>(digit)];
        // The digit is captured by value, since the loop variable is gone by the time a button is
        // pressed.
        button.OnClick.Add(this, [this, digit] { OnNumberPressed(digit); });
        if (button.Caption) {
            button.Caption->SetText(std::to_string(digit));
        }
    }
    _clearButton.OnClick.Add(this, &NumpadScript::OnClearPressed);
    _outputText.SetText("");
}

const std::string& NumpadScript::OutputText() const {
    return _outputText.Text();
}

void NumpadScript::Reset() {
    _outputText.SetText("");
    OnAnswerChanged.Invoke("");
}

void NumpadScript::LogKey(const std::string& key) {
    _analytics->LogEventWithParam(AgeVerificationStrings::AgeScreenButtonTapped, AnalyticsType::Tarvex,
                                  {{AgeVerificationStrings::KeyTapped, key}});
}

void NumpadScript::OnNumberPressed(int digit) {
    LogKey(std::to_string(digit));
    // With 8 digits a ninth is still taken; a tenth is logged, but makes no sound and raises no
    // event.
    if (OutputText().size() >= MaximumLength) {
        return;
    }
    const std::string text = OutputText() + std::to_string(digit);
    _outputText.SetText(text);
    _audioManager->PlayButtonClickSound();
    OnAnswerChanged.Invoke(text);
}

void NumpadScript::OnClearPressed() {
    LogKey(AgeVerificationStrings::Bksp);
    _audioManager->PlayButtonClickSound();
    if (OutputText().empty()) {
        return;
    }
    // Turns 120 into 12. The empty check above matters, because size() - 1 would wrap around at
    // zero.
    const std::string text = OutputText().substr(0, OutputText().size() - 1);
    _outputText.SetText(text);
    OnAnswerChanged.Invoke(text);
}

} // namespace Brindle::Hub
