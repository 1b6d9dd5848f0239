#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {

class AsyncOperationViewControllerScript;
class Button;

namespace MainMenuEvents {
inline constexpr char BackButtonPress[] = "back_button_press";
}

/// The app-wide top menu: a back button, which the back key also presses, and a settings button.
class MainMenuScript final : public Component {
public:
    MainMenuScript(Button& backButton, Button& settingsButton)
        : _backButton(backButton), _settingsButton(settingsButton) {}

    void Construct(AsyncOperationViewControllerScript& asyncOperationViewController);

    /// Emits "back_button_press" and, unless the game handles that itself, pops the scene.
    void OnBackButtonPress();
    void OnSettingsButtonPress();

    void ShowBackButton();
    void HideBackButton();
    void ShowSettingsButton();
    void HideSettingsButton();
    void SetCustomBackButtonBehaviour() { _backButtonHasCustomBehaviour = true; }
    void SetNativeBackButtonBehaviour() { _backButtonHasCustomBehaviour = false; }

private:
    void Awake() override;
    void Update() override;

    Button& _backButton;
    Button& _settingsButton;
    AsyncOperationViewControllerScript* _asyncOperationViewController = nullptr;
    bool _backButtonHasCustomBehaviour = false;
};

/// Both buttons start hidden.
MainMenuScript& BuildMainMenu(SceneObject& parent);

} // namespace Brindle
