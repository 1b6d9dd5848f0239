#pragma once

#include "Engine/Ui/Controls/Control.h"

namespace Brindle {

class Image;
class Label;

/// A control that is tapped or held.
class Button : public Control {
public:
    /// The finger was released over the button that it pressed, and stayed near its press.
    Event<> OnClick;
    Event<> OnPointerDown;
    /// Follows every `OnPointerDown`, wherever and however the touch ends.
    Event<> OnPointerUp;

    /// The parts of its look, where it has them.
    Handle<Image> Background;
    Handle<Image> Icon;
    Handle<Label> Caption;

    /// Raises `OnClick` from code, if the button is active and interactable.
    void Click();

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void HandleClick(const PointerEvent& event) override;
};

/// A control that each tap switches on or off.
class Toggle : public Control {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` if the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    /// The object that is active exactly while the toggle is on.
    SceneObject* CheckMark() const { return _checkMark.Get(); }
    void SetCheckMark(SceneObject* checkMark);

    void HandleClick(const PointerEvent& event) override;

private:
    Handle<SceneObject> _checkMark;
    bool _isOn = false;
};

} // namespace Brindle
