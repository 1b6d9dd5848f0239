#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Device/MotionSensors.h"

namespace Brindle {

/// The desktop's gyroscope: dragging the view or holding the arrow keys turns the "device". A drag that starts on a
/// control does not turn it.
class DragGyroscope final : public Component, public IGyroscope {
public:
    static constexpr float KeyDegreesPerSecond = 90;
    static constexpr float PitchLimit = 60;

    bool IsSupported() const override { return true; }
    bool IsRunning() const override { return _isEnabled; }
    void SetRunning(bool isRunning) override { _isEnabled = isRunning; }
    Quat Attitude() const override;

    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }
    /// Positive yaw turns right, positive pitch looks up.
    void Turn(float yawDegrees, float pitchDegrees);

    /// The attitude that makes the camera rig look this way.
    static Quat AttitudeFor(float yawDegrees, float pitchDegrees);

private:
    void Update() override;

    bool _isEnabled = false;
    float _yaw = 0;
    float _pitch = 0;
};

} // namespace Brindle
