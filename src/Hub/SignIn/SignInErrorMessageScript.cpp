/*
 * Swaps an error line with its placeholder, so that one gives way to the other. Init() has to run
 * first, since without a label no message appears.
 */
#include "Hub/SignIn/SignInErrorMessageScript.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Localization.h"

namespace Brindle::Hub {

void SignInErrorMessageScript::Init() {
    _errorMessageText = Object().GetComponent<Label>();
}

void SignInErrorMessageScript::ShowError(const std::string& message) {
    if (_errorMessageText) {
        _errorMessageText->SetText(message);
        Object().SetActive(true);
    }
    if (_placeHolder) {
        // With no label the placeholder stays visible, so the place is not left blank.
        _placeHolder->SetActive(!_errorMessageText);
    }
}

void SignInErrorMessageScript::ShowErrorByLocalizationKey(std::string_view key) {
    ShowError(Localization::Translate(key));
}

void SignInErrorMessageScript::HideError() {
    if (_errorMessageText) {
        Object().SetActive(false);
    }
    if (_placeHolder) {
        _placeHolder->SetActive(true);
    }
}

bool SignInErrorMessageScript::IsShown() const {
    // Without a label this is false even if the object is active.
    return _errorMessageText && Object().IsActiveInHierarchy();
}

} // namespace Brindle::Hub
