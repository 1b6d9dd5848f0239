#pragma once

#include "Engine/Scene/Component.h"

#include <string>
#include <string_view>

namespace Brindle {
class Analytics;
class TextField;
} // namespace Brindle

namespace Brindle::Hub {

class SignInErrorMessageScript;

/// The parent's e-mail address, checked as it is typed.
class EnterEmailScript final : public Component {
public:
    EnterEmailScript(TextField& inputField, SceneObject& outline, SignInErrorMessageScript* errorMessage)
        : _outline(outline), _errorMessage(errorMessage), _inputField(inputField) {}
    void Construct(Analytics& analytics) { _analytics = &analytics; }

    bool IsEmailCorrect() const { return _isEmailCorrect; }
    const std::string& Email() const;
    /// Empties the field without a word, for a new parent.
    void Clear();

    /// A bare address of the usual syntax, whose domain has a dot, no empty part, and a last part of two letters or
    /// more. A display name, angle brackets or blanks round it make it false.
    static bool IsEmail(std::string_view email);
    /// Letters and digits from the cryptographic generator.
    static std::string GeneratePassword(int length);

    void ShowInvalidEmailMessage();
    void SetOutline(bool isShown);
    void ShowError(const std::string& message);
    void HideError();

private:
    void OnEnable() override;
    void OnValueChanged(const std::string& value);
    void OnSelected();

    SceneObject& _outline;
    SignInErrorMessageScript* _errorMessage;
    TextField& _inputField;
    Analytics* _analytics = nullptr;
    bool _isInputStarted = false;
    bool _isEmailCorrect = false;
    bool _isClearing = false;
};

} // namespace Brindle::Hub
