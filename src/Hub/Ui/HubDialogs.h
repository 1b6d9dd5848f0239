#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Animator;
class Button;
} // namespace Brindle

// The hub's two small dialogs, about too few coins and about the locked next location, and what opens and closes them.
namespace Brindle::Hub {

/// Shows and hides the dialog about too few coins when asked through `HubEconomyEvents`.
class DialogsControllerScript final : public Component {
public:
    explicit DialogsControllerScript(SceneObject& notEnoughCoinsDialog) : NotEnoughCoinsDialog(notEnoughCoinsDialog) {}

    void ShowNotEnoughCoinsDialog();
    void HideNotEnoughCoinsDialog();

    SceneObject& NotEnoughCoinsDialog;

private:
    void OnEnable() override;
    void OnFailedToSpendCoins(bool show);
};

class BackFromNotEnoughDialogScript final : public Component {
public:
    explicit BackFromNotEnoughDialogScript(Button& button) : _button(button) {}

    void CloseDialog();

private:
    void Start() override;

    Button& _button;
};

/// On the next-location button: the next location is still locked, so it says so.
class NextLocationControllerScript final : public Component {
public:
    explicit NextLocationControllerScript(Button& button) : _button(button) {}

    void GoToNextLocation();

private:
    void Start() override;

    Button& _button;
};

/// Shows and hides the locked-location dialog when asked through `UIElementsEvents`.
class LockedLocationDialogScript final : public Component {
public:
    LockedLocationDialogScript(SceneObject& dialogWrapper, Button& closeButton)
        : DialogWrapper(dialogWrapper), CloseButton(closeButton) {}

    void ShowDialog(bool show);
    void CloseDialog();

    SceneObject& DialogWrapper;
    Button& CloseButton;

private:
    void OnEnable() override;
};

/// The locked-location popup itself, which springs open and shrinks away.
class LocationLockedPopupScript final : public Component {
public:
    static constexpr double CloseSeconds = 1;

    explicit LocationLockedPopupScript(Animator& animator) : _animator(animator) {}

    void Close();

private:
    void OnEnable() override;
    void Update() override;

    Animator& _animator;
};

} // namespace Brindle::Hub
