/*
 * Turns key, mouse and path data into an object's position and rotation, with one component for
 * each style of movement. Each Update writes the transform directly and knows nothing of the other
 * components, so an object that carries several needs just one enabled at a time. The free-moving
 * style steers a target pose and lets the object catch up with it, while the riding style computes
 * its pose from the share of the path covered.
 */
#include "Foundation/Development/Sandbox/FlyingCameras.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle {

namespace {

float Held(Key key, Key alternative) {
    return Input::IsKeyHeld(key) || Input::IsKeyHeld(alternative) ? 1 : 0;
}

/// To the right and forward.
Vec3 MoveAxes() {
    return {Held(Key::D, Key::Right) - Held(Key::A, Key::Left), 0, Held(Key::W, Key::Up) - Held(Key::S, Key::Down)};
}

Vec2 MouseAxes() {
    constexpr float UnitsPerPixel = 0.1f;
    return Input::CurrentFinger().Delta * UnitsPerPixel;
}

/// On the Catmull-Rom curve through the points.
Vec3 PointOnPath(const std::vector<Vec3>& points, float share) {
    // The points must not be empty, or the clamp below would get an upper bound of -1. With three
    // points and a share of 0.75, place is 1.5: the curve runs from point 1 to point 2 with t at
    // 0.5, and the missing point after the end is replaced by the last one. A single point gives
    // that point for every share.
    const int last = static_cast<int>(points.size()) - 1;
    const float place = Clamp01(share) * static_cast<float>(last);
    const auto near = [&](int offset) { return points[std::clamp(static_cast<int>(place) + offset, 0, last)]; };
    const Vec3 before = near(-1), from = near(0), to = near(1), after = near(2);
    const float t = place - std::floor(place);
    return from +
           0.5f * t *
               (to - before +
                t * (2.0f * before - 5.0f * from + 4.0f * to - after + t * (3.0f * (from - to) + after - before)));
}

} // namespace

// Clears the stored angles too, because Update rewrites the object's angles from them and would
// bring the old view back.
void ExtendedFlycam::ResetPosition() {
    CDebug::Log("Reset");
    _rotation = {};
    Object().SetPosition({0, 1.3f, -13}).SetLocalEulerAngles({});
}

void ExtendedFlycam::Quit() {
    Application::RequestQuit();
}

void ExtendedFlycam::Update() {
    constexpr double SettlingSeconds = 3;
    if (Time::RealTime() < SettlingSeconds) {
        return;
    }
    const float factor = Input::IsKeyHeld(Key::Shift)     ? FastMoveFactor
                         : Input::IsKeyHeld(Key::Control) ? SlowMoveFactor
                                                          : 1;
    // Unscaled time keeps the camera flying while the game's time is stopped. The factor also
    // speeds up or slows down looking round.
    const float step = factor * Time::UnscaledDeltaTime();
    _rotation += MouseAxes() * CameraSensitivity * step;
    // Stops at straight up and straight down, so that the view cannot tip over backwards.
    _rotation.y = std::clamp(_rotation.y, -90.0f, 90.0f);
    Object().SetLocalEulerAngles({-_rotation.y, _rotation.x, 0});

    const Vec3 climb(0, Held(Key::Q, Key::Q) - Held(Key::E, Key::E), 0);
    // The climb is rotated along with the rest, so Q rises along the camera's own up and not the
    // world's.
    Object().SetPosition(Object().Position() +
                         Object().Rotation() * (MoveAxes() * NormalMoveSpeed + climb * ClimbSpeed) * step);

    if (Input::KeyWentDown(Key::End)) {
        const CursorLockMode mode = Input::CursorLockState();
        CDebug::Log("End {0}", ToString(mode));
        Input::SetCursorLockState(mode == CursorLockMode::Confined ? CursorLockMode::None : CursorLockMode::Confined);
    }
}

// Takes the present pose as the target, so that moving freely starts from here instead of drifting
// to an old target.
void FlyOrMoveController::SetFreeMove(bool isFree) {
    _freeMove = isFree;
    _targetAngles = Object().LocalEulerAngles();
    _targetPosition = Object().Position();
}

void FlyOrMoveController::Update() {
    _freeMove ? MoveFreely() : RidePath();
}

void FlyOrMoveController::MoveFreely() {
    constexpr float StepsPerSecond = 50;
    const float seconds = Time::UnscaledDeltaTime();
    // A drag of 10 pixels adds 10 * 0.1 * 10 = 10 degrees at the default RotationSpeed.
    _targetAngles += Vec3(-MouseAxes().y, MouseAxes().x, 0) * RotationSpeed;
    _targetPosition += Object().Rotation() * MoveAxes() * MovingSensitivity * StepsPerSecond * seconds;

    // The exponential closes the same part of the gap in the same time at any frame rate: about 63
    // percent after DampingTime.
    const float catchUp = 1 - std::exp(-seconds / DampingTime);
    Object().SetLocalEulerAngles(Lerp(Object().LocalEulerAngles(), _targetAngles, catchUp));
    Object().SetPosition(Lerp(Object().Position(), _targetPosition, catchUp));
}

void FlyOrMoveController::RidePath() {
    // At the default Speed of 20 this adds 0.025 a second, so one ride takes 40 seconds before it
    // starts again.
    Percentage += Time::UnscaledDeltaTime() * Speed / 800;
    if (Percentage >= 1) {
        Percentage = 0;
    }
    if (!MovePath.empty()) {
        Object().SetPosition(PointOnPath(MovePath, Percentage));
    }
    if (!LookPath.empty()) {
        // Needs the position set just above, since the direction is taken from there to the look
        // point.
        Object().SetRotation(LookRotation(PointOnPath(LookPath, Percentage) - Object().Position()));
    }
}

void CameraRotate::Update() {
    constexpr float DegreesPerSecond = 90;
    const float drag = MouseAxes().x;
    // A key and a drag in the same direction count once, and opposite ones cancel out to 0.
    const int turn = (Input::IsKeyHeld(Key::A) || drag > 0) - (Input::IsKeyHeld(Key::D) || drag < 0);
    Object().SetRotation(FromEuler({0, static_cast<float>(turn) * DegreesPerSecond * Time::DeltaTime(), 0}) *
                         Object().Rotation());
}

} // namespace Brindle
