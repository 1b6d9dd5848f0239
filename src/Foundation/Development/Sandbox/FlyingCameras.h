#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {

// Ways to look round a scene while making it. The mouse turns a camera only while it is dragged.

/// Flies with W, A, S, D or the arrows, climbs with Q and sinks with E. Shift is fast and Control is slow. End keeps
/// the mouse pointer inside the window, or lets it go again.
class ExtendedFlycam final : public Component {
public:
    float CameraSensitivity = 90;
    float ClimbSpeed = 4;
    float NormalMoveSpeed = 10;
    float SlowMoveFactor = 0.25f;
    float FastMoveFactor = 3;

    void ResetPosition();
    void Quit();

private:
    void Update() override;

    Vec2 _rotation;
};

/// Rides round a smooth path, or moves freely with damping.
class FlyOrMoveController final : public Component {
public:
    std::vector<Vec3> MovePath;
    /// Where the camera looks on its way. It may be empty.
    std::vector<Vec3> LookPath;
    /// The share of the paths that is behind it.
    float Percentage = 0;
    float Speed = 20;
    float RotationSpeed = 10;
    float DampingTime = 0.2f;
    /// In units for each fiftieth of a second.
    float MovingSensitivity = 1;

    void SetFreeMove(bool isFree);

private:
    void Start() override { SetFreeMove(_freeMove); }
    void Update() override;
    void MoveFreely();
    void RidePath();

    bool _freeMove = false;
    Vec3 _targetAngles;
    Vec3 _targetPosition;
};

/// Turns its object about the vertical with A and D, or a drag.
class CameraRotate final : public Component {
    void Update() override;
};

} // namespace Brindle
