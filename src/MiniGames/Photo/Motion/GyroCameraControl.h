#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Injection/LazyIfBound.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class IGyroscope;
}

namespace Brindle::Photo {

/// Turns the camera with the device's gyroscope. Its parent is the rig, which it turns so that the device's attitude
/// maps to a level view.
class GyroCameraControl final : public Component {
public:
    explicit GyroCameraControl(SceneObject& gyroCamera) : _gyroCamera(&gyroCamera) {}

    void Construct(LazyIfBound<IGyroscope> gyro) { _gyroSource = gyro; }

    static Quat RotationFix();
    static Quat DefaultParentRotation();

    bool IsGyroDisabledOnDestroy = true;
    /// Raised at the start on a device without a gyroscope; the component then switches itself off.
    Event<> OnGyroIsNotSupported;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    SceneObject* _gyroCamera;
    LazyIfBound<IGyroscope> _gyroSource;
    IGyroscope* _gyro = nullptr;
    bool _gyroSupported = false;
};

} // namespace Brindle::Photo
