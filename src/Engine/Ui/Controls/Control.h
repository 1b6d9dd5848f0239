#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/Ui/UiRect.h"

#include <string>

namespace Brindle {

enum class PressMotion { None, Squeeze };

/// What buttons, toggles, sliders and text fields share: an interactable switch with its look, and the answer to a
/// press. The answer goes through the rectangle's feedback values, never through the object's scale.
class Control : public PointerHandler {
public:
    PressMotion Motion = PressMotion::Squeeze;
    /// Played when the finger goes down. Clear it where a script plays its own.
    std::string PressSound = "ui/click";

    UiRect& Box() const { return *_box; }

    /// Also false under a group that is not interactable, which does not change the look.
    bool IsInteractable() const override;
    void SetInteractable(bool isInteractable);
    /// What the control is multiplied by while it is switched off; white leaves it as it is.
    void SetDisabledTint(Color tint);
    bool IsPressed() const { return _isPressed; }

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyTint();

    UiRect* _box = nullptr;
    Color _disabledTint{0.62f, 0.64f, 0.72f, 1};
    bool _isInteractable = true;
    bool _isPressed = false;
    float _squeeze = 0;
    float _squeezeSpeed = 0;
};

} // namespace Brindle
