#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {
class Label;
}

namespace Brindle::Hub {

/// A line that tells what went wrong, and shows its placeholder, if any, while nothing did.
class SignInErrorMessageScript final : public Component {
public:
    explicit SignInErrorMessageScript(SceneObject* placeholder = nullptr) : _placeHolder(placeholder) {}

    /// Finds the label on the same object.
    void Init();
    void ShowError(const std::string& message);
    void ShowErrorByLocalizationKey(std::string_view key);
    void HideError();

    bool IsShown() const;

private:
    Handle<SceneObject> _placeHolder;
    Handle<Label> _errorMessageText;
};

} // namespace Brindle::Hub
