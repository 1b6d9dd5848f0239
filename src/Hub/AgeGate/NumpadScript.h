#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <string>

namespace Brindle {
class Analytics;
class Button;
class IAudioManager;
class Label;
} // namespace Brindle

namespace Brindle::Hub {

/// Ten digit keys and a key that takes the last digit back. At most nine digits can be typed, so an answer always fits
/// an int.
class NumpadScript final : public Component {
public:
    static constexpr size_t MaximumLength = 9;

    NumpadScript(Label& outputText, std::array<Button*, 10> numberButtons, Button& clearButton)
        : _outputText(outputText), _numberButtons(numberButtons), _clearButton(clearButton) {}
    void Construct(IAudioManager& audioManager, Analytics& analytics);

    Event<const std::string&> OnAnswerChanged;

    const std::string& OutputText() const;
    void Reset();

private:
    void Initialize();
    void OnNumberPressed(int digit);
    void OnClearPressed();
    void LogKey(const std::string& key);

    Label& _outputText;
    std::array<Button*, 10> _numberButtons;
    Button& _clearButton;
    IAudioManager* _audioManager = nullptr;
    Analytics* _analytics = nullptr;
};

} // namespace Brindle::Hub
