/*
 * Turns the camera each frame in two steps: first the heading, then the tilt from the
 * accelerometer. The heading comes from the camera picture's estimated shift, from the sideways
 * pull, or is left alone, as `TrackingWay` says. `Start` reads the stored way before it decides
 * whether to open the camera, and only there is the camera opened. Changing to `BackCamera` later
 * therefore gives no heading, because `_hasOpticalEstimate` stays false.
 */
#include "MiniGames/Photo/Motion/AccelerometerCameraControl.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGames/Photo/Motion/DeviceChecks.h"
#include "Platform/Device/CameraFeed.h"
#include "Platform/Device/MotionSensors.h"
#include "Platform/Storage/Preferences.h"

namespace Brindle::Photo {

namespace {

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The upper
    // bound keeps rounding from pushing `acos` out of its domain.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Close to 1 `acos` loses precision, so angles below about 0.16 degrees count as zero.
    return dot > 1 - 1e-6f ? 0.0f : glm::degrees(2 * std::acos(dot));
}

} // namespace

void AccelerometerCameraControl::Construct(LazyIfBound<IAccelerometer> accelerometer,
                                           LazyIfBound<ICameraFeed> cameraFeed, LazyIfBound<Preferences> preferences) {
    _accelerometer = accelerometer;
    _cameraFeed = cameraFeed;
    _preferences = preferences;
}

void AccelerometerCameraControl::SetTrackingWayWithPlayerPrefs(Preferences& preferences,
                                                               AccelerometerTracking trackingWay) {
    // The enum's number is what gets stored, so renumbering `AccelerometerTracking` would change
    // the meaning of values already saved.
    preferences.SetInt(TrackingWayPrefstoreKey, static_cast<int>(trackingWay));
}

void AccelerometerCameraControl::InitTrackingWayWithPrefstore() {
    Preferences* preferences = _preferences.Get();
    if (preferences && preferences->HasKey(TrackingWayPrefstoreKey)) {
        // Clamping keeps a stored number within the enum: 7 becomes 2, `NoneCameraXZRotation`.
        // Without a stored key the field keeps its preset value.
        TrackingWay =
            static_cast<AccelerometerTracking>(std::clamp(preferences->GetInt(TrackingWayPrefstoreKey), 0, 2));
    }
}

void AccelerometerCameraControl::Start() {
    if (IsTrackingWayFromPrefstore) {
        InitTrackingWayWithPrefstore();
    }
    if (TrackingWay == AccelerometerTracking::BackCamera) {
        InitCamera();
    }
}

void AccelerometerCameraControl::InitCamera() {
    ICameraFeed* feed = _cameraFeed.Get();
    if (!feed || !feed->HasCamera()) {
        CDebug::LogWarning("Camera 🎥 is not available: the device has no camera");
        return;
    }
    // The background's own request, scaled.
    const Vec2 resolution = Vec2(CameraAsBackground::RequestedResolution()) * CameraResolutionFactor;
    // The feed may already be playing for the background, so it is stopped before it is started
    // with the scaled size.
    feed->Stop();
    feed->Play(static_cast<int>(std::round(resolution.x)), static_cast<int>(std::round(resolution.y)), 30);
    _hasOpticalEstimate = true;
}

void AccelerometerCameraControl::Update() {
    Turn(Time::DeltaTime());
}

void AccelerometerCameraControl::Turn(float deltaTime) {
    // Heading goes first: `RotateXZ` reads the rotation this leaves and carries its y angle into
    // the tilt target.
    RotateY(deltaTime);
    RotateXZ(deltaTime);
}

void AccelerometerCameraControl::RotateY(float deltaTime) {
    switch (TrackingWay) {
    case AccelerometerTracking::BackCamera: RotateYYaw(deltaTime); break;
    case AccelerometerTracking::NoneCamera: RotateYNoneCam(); break;
    case AccelerometerTracking::NoneCameraXZRotation: break;
    }
}

void AccelerometerCameraControl::RotateXZ(float deltaTime) {
    IAccelerometer* accelerometer = _accelerometer.Get();
    if (!accelerometer) {
        return;
    }
    const Vec3 acceleration = accelerometer->Acceleration();
    const Quat local = _cameraTransform->LocalRotation();
    // Only x and z come from the sensor, while y is kept from the current rotation. An
    // acceleration of 0.5 along z asks for an x angle of -45 degrees.
    const Quat target = FromEuler(
        {acceleration.z * RotationalAngleFactorXZ, ToEuler(local).y, acceleration.x * RotationalAngleFactorXZ});
    const Quat sharp = glm::slerp(local, target, std::clamp(deltaTime * SensitivityXZ, 0.0f, 1.0f));
    // Large gaps close quickly and small ones slowly, which damps sensor jitter. At 0.02 s the
    // quick step covers 10% of the gap: 10 degrees gives a 1 degree step, which is used. A gap of
    // 4 degrees would give 0.4, under the limit, so only 2% is taken, 0.08 degrees.
    if (AngleBetween(local, sharp) > SmoothLimitXZ) {
        _cameraTransform->SetLocalRotation(sharp);
    } else {
        _cameraTransform->SetLocalRotation(glm::slerp(local, target, std::clamp(deltaTime, 0.0f, 1.0f)));
    }
}

void AccelerometerCameraControl::RotateYNoneCam() {
    IAccelerometer* accelerometer = _accelerometer.Get();
    if (!accelerometer) {
        return;
    }
    const Vec3 acceleration = accelerometer->Acceleration();
    // A zero vector has no direction, and normalizing it would put NaN into the comparison below.
    if (glm::length(acceleration) == 0) {
        return;
    }
    const float speed = acceleration.x * RotationalSpeedFactorYNoneCamera;
    const float sideways = glm::normalize(acceleration).x;
    // Compares the sideways share of the pull, not its strength, so a nearly upright device causes
    // no turn.
    if (sideways >= SensitivityYNoneCamera || sideways <= -SensitivityYNoneCamera) {
        TurnAboutOwnUp(SensitivityYNoneCamera * speed);
    }
}

void AccelerometerCameraControl::RotateYYaw(float deltaTime) {
    ICameraFeed* feed = _cameraFeed.Get();
    // Without a picture there is nothing to compare, every frame.
    if (!_hasOpticalEstimate || !feed || feed->Width() <= 0 || feed->Height() <= 0) {
        return;
    }
    // Sizes the estimate on the first usable picture and again when the width changes. This drops
    // the previous frame, so the next `AddFrame` reports no shift and the heading rests for that
    // frame.
    if (_estimate.Width() != feed->Width()) {
        _estimate.InitCamera(feed->Width(), feed->Height());
    }
    int shift = 0;
    if (_estimate.AddFrame(feed->Pixels(), shift)) {
        _flatteningYaw = GetFlatteningAngle(_flatteningYaw, deltaTime, static_cast<float>(shift));
        _currentRotationYaw = _flatteningYaw;
        TurnAboutOwnUp(_flatteningYaw * deltaTime * RotationalSpeedFactorYaw);
    }
}

float AccelerometerCameraControl::GetFlatteningAngle(float flat, float deltaTime, float shift) {
    // The two weights add up to 1. With `flat` 0, `shift` 4 and 0.02 s they are 0.8 and 0.2,
    // giving 0.8. From 0.1 s upwards the old value is dropped entirely.
    const float keep = std::clamp(1 - deltaTime * FlatteningSpeed, 0.0f, 1.0f);
    const float take = std::clamp(deltaTime * FlatteningSpeed, 0.0f, 1.0f);
    return flat * keep + take * shift;
}

void AccelerometerCameraControl::TurnAboutOwnUp(float degrees) {
    // Multiplying on the right turns about the camera's own up axis; on the left it would turn
    // about the parent's.
    _cameraTransform->SetLocalRotation(_cameraTransform->LocalRotation() *
                                       glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)));
}

} // namespace Brindle::Photo
