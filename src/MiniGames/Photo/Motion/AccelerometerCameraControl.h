#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/LazyIfBound.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Photo/Motion/OpticalYawEstimate.h"

namespace Brindle {
class IAccelerometer;
class ICameraFeed;
class Preferences;
} // namespace Brindle

namespace Brindle::Photo {

enum class AccelerometerTracking : int32_t { BackCamera = 0, NoneCamera = 1, NoneCameraXZRotation = 2 };

/// Turns the camera by the accelerometer's tilt and, without a gyroscope, by an estimate of the turn: from the back
/// camera's picture, or from the sideways pull.
class AccelerometerCameraControl final : public Component {
public:
    static constexpr char TrackingWayPrefstoreKey[] = "AccelerometerTracking";
    static constexpr float SensitivityXZ = 5;
    static constexpr float SmoothLimitXZ = 0.5f;
    static constexpr float RotationalAngleFactorXZ = -90;
    static constexpr int RotationalSpeedFactorYaw = 32;
    static constexpr float SensitivityYNoneCamera = 0.11f;
    static constexpr float RotationalSpeedFactorYNoneCamera = 50;
    static constexpr float FlatteningSpeed = 10;

    explicit AccelerometerCameraControl(SceneObject& cameraTransform) : _cameraTransform(&cameraTransform) {}

    void Construct(LazyIfBound<IAccelerometer> accelerometer, LazyIfBound<ICameraFeed> cameraFeed,
                   LazyIfBound<Preferences> preferences);

    bool IsTrackingWayFromPrefstore = true;
    AccelerometerTracking TrackingWay = AccelerometerTracking::BackCamera;
    float CameraResolutionFactor = 1;

    static void SetTrackingWayWithPlayerPrefs(Preferences& preferences, AccelerometerTracking trackingWay);
    void InitTrackingWayWithPrefstore();
    bool HasOpticalEstimate() const { return _hasOpticalEstimate; }
    float CurrentRotationYaw() const { return _currentRotationYaw; }

    /// One frame of turning, for the given frame time.
    void Turn(float deltaTime);

    /// The next smoothed shift: `flat` moves towards `shift` at the flattening speed.
    static float GetFlatteningAngle(float flat, float deltaTime, float shift);

private:
    void Start() override;
    void Update() override;
    void InitCamera();
    void RotateY(float deltaTime);
    void RotateXZ(float deltaTime);
    void RotateYYaw(float deltaTime);
    void RotateYNoneCam();
    void TurnAboutOwnUp(float degrees);

    SceneObject* _cameraTransform;
    LazyIfBound<IAccelerometer> _accelerometer;
    LazyIfBound<ICameraFeed> _cameraFeed;
    LazyIfBound<Preferences> _preferences;
    OpticalYawEstimate _estimate;
    bool _hasOpticalEstimate = false;
    float _currentRotationYaw = 0;
    float _flatteningYaw = 0;
};

} // namespace Brindle::Photo
