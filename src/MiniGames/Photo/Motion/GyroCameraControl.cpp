/*
 * Copies the gyroscope's attitude to the camera every frame, under a parent turned once in
 * `Start`. Without support, `Start` raises the event and disables the component before touching
 * the rig.
 */
#include "MiniGames/Photo/Motion/GyroCameraControl.h"

#include "Engine/Scene/SceneObject.h"
#include "Platform/Device/MotionSensors.h"

namespace Brindle::Photo {

Quat GyroCameraControl::RotationFix() {
    return {0, 0, 0, 1};
}

Quat GyroCameraControl::DefaultParentRotation() {
    return FromEuler({90, 180, 0});
}

void GyroCameraControl::Start() {
    IGyroscope* gyro = _gyroSource.Get();
    _gyroSupported = gyro && gyro->IsSupported();
    if (!_gyroSupported) {
        OnGyroIsNotSupported.Invoke();
        SetEnabled(false);
        return;
    }
    // Stays null on unsupported devices, so `OnDestroy` won't try to stop a sensor that was never
    // started here.
    _gyro = gyro;
    if (SceneObject* rig = _gyroCamera->Parent()) {
        rig->SetLocalRotation(DefaultParentRotation());
    }
    _gyro->SetRunning(true);
}

void GyroCameraControl::Update() {
    if (_gyroSupported) {
        _gyroCamera->SetLocalRotation(_gyro->Attitude() * RotationFix());
    }
}

void GyroCameraControl::OnDestroy() {
    if (_gyro && IsGyroDisabledOnDestroy) {
        _gyro->SetRunning(false);
    }
}

} // namespace Brindle::Photo
