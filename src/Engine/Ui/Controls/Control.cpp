/*
 * Gives controls their answer to a press: pointer events set a flag and a kick, and Update runs a
 * spring that turns them into the rectangle's FeedbackScale. The interactable switch tints the
 * same rectangle. Both write through _box, so the control must be attached first.
 */
#include "Engine/Ui/Controls/Control.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"

namespace Brindle {
namespace {

constexpr float SqueezeDepth = 0.09f;
// An underdamped spring, so that a released control overshoots a little.
constexpr float Stiffness = 700;
// Critical damping would be twice the square root of 700, about 53.
constexpr float Damping = 24;
constexpr float PressKick = 22;
// In a single step of 0.1 seconds the spring would throw the squeeze from 0 to 7, so a frame is
// cut into short steps.
constexpr float LongestSpringStep = 1.0f / 120;

} // namespace

bool Control::IsInteractable() const {
    return _isInteractable && PointerHandler::IsInteractable();
}

void Control::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    ApplyTint();
}

void Control::SetDisabledTint(Color tint) {
    _disabledTint = tint;
    ApplyTint();
}

void Control::HandlePointerDown(const PointerEvent&) {
    _isPressed = true;
    if (Motion == PressMotion::Squeeze) {
        // The kick shows even a tap that ends within the frame.
        _squeezeSpeed = PressKick;
    }
    if (!PressSound.empty()) {
        PlaySound(PressSound);
    }
}

void Control::HandlePointerUp(const PointerEvent&) {
    _isPressed = false;
}

void Control::OnAttach() {
    _box = &UiRect::Of(Object());
}

void Control::OnDisable() {
    _isPressed = false;
    _squeeze = _squeezeSpeed = 0;
    // Update returns early while squeeze and speed are 0, so it would not restore the scale later.
    _box->FeedbackScale = 1;
}

void Control::Update() {
    const float target = _isPressed && Motion == PressMotion::Squeeze ? 1 : 0;
    if (_squeeze == target && _squeezeSpeed == 0) {
        return;
    }
    for (float left = std::min(Time::UnscaledDeltaTime(), 0.1f); left > 0; left -= LongestSpringStep) {
        const float step = std::min(left, LongestSpringStep);
        _squeezeSpeed += ((target - _squeeze) * Stiffness - _squeezeSpeed * Damping) * step;
        _squeeze += _squeezeSpeed * step;
    }
    // Both must be small, as a spring that swings through its target is close to it but still
    // fast.
    if (std::abs(_squeeze - target) < 0.01f && std::abs(_squeezeSpeed) < 0.2f) {
        _squeeze = target;
        _squeezeSpeed = 0;
    }
    _box->FeedbackScale = 1 - _squeeze * SqueezeDepth;
}

void Control::ApplyTint() {
    _box->FeedbackTint = _isInteractable ? Color::White() : _disabledTint;
}

} // namespace Brindle
