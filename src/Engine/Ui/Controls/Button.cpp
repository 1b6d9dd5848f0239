/*
 * Turns pointer events into the events of buttons and toggles. A tap and a call from code meet in
 * one method, Click or SetIsOn, so both follow the same rules.
 */
#include "Engine/Ui/Controls/Button.h"

#include "Engine/Scene/SceneObject.h"

namespace Brindle {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Invoke();
    }
}

void Button::HandlePointerDown(const PointerEvent& event) {
    Control::HandlePointerDown(event);
    OnPointerDown.Invoke();
}

void Button::HandlePointerUp(const PointerEvent& event) {
    Control::HandlePointerUp(event);
    OnPointerUp.Invoke();
}

void Button::HandleClick(const PointerEvent&) {
    Click();
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn != _isOn) {
        // The state and the check mark change first, so listeners find the new value in place.
        SetIsOnWithoutNotify(isOn);
        OnValueChanged.Invoke(isOn);
    }
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_checkMark) {
        _checkMark->SetActive(isOn);
    }
}

void Toggle::SetCheckMark(SceneObject* checkMark) {
    _checkMark = checkMark;
    // Brings a new check mark in line at once, without raising the event.
    SetIsOnWithoutNotify(_isOn);
}

void Toggle::HandleClick(const PointerEvent&) {
    SetIsOn(!_isOn);
}

} // namespace Brindle
