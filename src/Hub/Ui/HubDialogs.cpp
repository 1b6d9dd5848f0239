/*
 * Opens and closes the two dialogs through global events that carry a bool, true to show and false
 * to hide. The buttons that raise these events thus need no reference to the dialogs. The
 * locked-location dialog can go in two ways: its close button hides the wrapper at once, while the
 * popup's own Close plays an animation first and raises the hiding event afterwards.
 */
#include "Hub/Ui/HubDialogs.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/Ui/UIElementsEvents.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"

namespace Brindle::Hub {

void DialogsControllerScript::OnEnable() {
    Global<HubEconomyEvents>().OnFailedToSpendCoins.Add(WhileEnabled(), this,
                                                        &DialogsControllerScript::OnFailedToSpendCoins);
}

void DialogsControllerScript::OnFailedToSpendCoins(bool show) {
    if (show) {
        ShowNotEnoughCoinsDialog();
    } else {
        HideNotEnoughCoinsDialog();
    }
}

void DialogsControllerScript::ShowNotEnoughCoinsDialog() {
    NotEnoughCoinsDialog.SetActive(true);
}

void DialogsControllerScript::HideNotEnoughCoinsDialog() {
    NotEnoughCoinsDialog.SetActive(false);
}

void BackFromNotEnoughDialogScript::Start() {
    _button.OnClick.Add(this, &BackFromNotEnoughDialogScript::CloseDialog);
}

void BackFromNotEnoughDialogScript::CloseDialog() {
    // Goes through the event, so DialogsControllerScript does the hiding and has to be enabled for
    // it.
    Global<HubEconomyEvents>().OnFailedToSpendCoins.Invoke(false);
}

void NextLocationControllerScript::Start() {
    _button.OnClick.Add(this, &NextLocationControllerScript::GoToNextLocation);
}

void NextLocationControllerScript::GoToNextLocation() {
    CDebug::Log("Go to next location!");
    Global<UIElementsEvents>().OnShowLockedLocationDialog.Invoke(true);
}

void LockedLocationDialogScript::OnEnable() {
    Global<UIElementsEvents>().OnShowLockedLocationDialog.Add(WhileEnabled(), this,
                                                              &LockedLocationDialogScript::ShowDialog);
    CloseButton.OnClick.Add(WhileEnabled(), this, &LockedLocationDialogScript::CloseDialog);
}

void LockedLocationDialogScript::ShowDialog(bool show) {
    DialogWrapper.SetActive(show);
}

void LockedLocationDialogScript::CloseDialog() {
    DialogWrapper.SetActive(false);
}

void LocationLockedPopupScript::OnEnable() {
    // Played on every enabling, so the popup springs open each time it is shown; this also sets
    // the state that Close asks for.
    _animator.Play(PopupAnimation::Open);
}

void LocationLockedPopupScript::Update() {
    if (Input::KeyWentDown(Key::Escape)) {
        Close();
    }
}

void LocationLockedPopupScript::Close() {
    // A second Escape while the popup is shrinking ends here, so the animation isn't restarted and
    // no second timer is set.
    if (_animator.CurrentState() != PopupAnimation::Open) {
        return;
    }
    _animator.Play(PopupAnimation::Close);
    // The dialog is hidden only after CloseSeconds, to leave the animation time to be seen. If the
    // popup is disabled sooner, the wait is dropped and can't hide a popup that was opened again.
    // Real time keeps it running while game time is paused.
    After(
        WhileEnabled(), CloseSeconds, [] { Global<UIElementsEvents>().OnShowLockedLocationDialog.Invoke(false); },
        TimeBase::Real);
}

} // namespace Brindle::Hub
