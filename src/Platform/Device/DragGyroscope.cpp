#include "Platform/Device/DragGyroscope.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"

namespace Brindle {

namespace {

// A handheld's rig and camera correction, which the attitude is given in.
const Quat RigRotation = FromEuler({90, 180, 0});
const Quat RotationFix(0, 0, 0, 1);

// A drag across the screen's height turns the view by about the camera's vertical field of view, so what is under
// the finger stays under it.
constexpr float DegreesPerScreenHeight = 60;

} // namespace

Quat DragGyroscope::AttitudeFor(float yawDegrees, float pitchDegrees) {
    const Quat look = glm::angleAxis(glm::radians(yawDegrees), Vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(-pitchDegrees), Vec3(1, 0, 0));
    return glm::inverse(RigRotation) * look * glm::inverse(RotationFix);
}

Quat DragGyroscope::Attitude() const {
    return AttitudeFor(_yaw, _pitch);
}

void DragGyroscope::Turn(float yawDegrees, float pitchDegrees) {
    _yaw = std::fmod(_yaw + yawDegrees, 360.0f);
    _pitch = std::clamp(_pitch + pitchDegrees, -PitchLimit, PitchLimit);
}

void DragGyroscope::Update() {
    if (!_isEnabled) {
        return;
    }
    const Finger& finger = Input::CurrentFinger();
    if (finger.IsActive && !finger.StartedOverUi) {
        // The world follows the finger, so the view turns the other way.
        const float degreesPerPixel = DegreesPerScreenHeight / static_cast<float>(Global<Screen>().Height());
        Turn(-finger.Delta.x * degreesPerPixel, -finger.Delta.y * degreesPerPixel);
    }
    const float step = KeyDegreesPerSecond * Time::UnscaledDeltaTime();
    const auto axis = [](Key positive, Key negative) {
        return (Input::IsKeyHeld(positive) ? 1.0f : 0.0f) - (Input::IsKeyHeld(negative) ? 1.0f : 0.0f);
    };
    Turn(axis(Key::Right, Key::Left) * step, axis(Key::Up, Key::Down) * step);
}

} // namespace Brindle
