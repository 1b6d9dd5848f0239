/*
 * Converts points between world, viewport and screen, and builds the matrix for drawing. ViewSize
 * holds the rules of projection and fit, and both the conversions and WorldToClip scale by it, so
 * a change there moves picking and drawing together. An enabled camera is registered with the
 * global Stage, from which Main picks.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {

Camera* Camera::Main() {
    const auto cameras = Global<Stage>().CamerasByDepth();
    return cameras.empty() ? nullptr : cameras.front();
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Global<Screen>().Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(Global<Screen>().Size(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    // A point level with a perspective camera lies far outside the view, but not infinitely far.
    constexpr float LeastDistance = 1e-6f;

    const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
    // Only the divisor is replaced; the returned z stays exact.
    const float distance = std::abs(seen.z) < LeastDistance ? LeastDistance : seen.z;
    return {Vec2(seen) / ViewSize(distance) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return Object().Position() + Object().Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSize(point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 offset =
        Mode == Projection::Perspective ? (point / Global<Screen>().Size() - 0.5f) * ViewSize() : Vec2(0);
    // At depth 0 a perspective view has no size, so its rays start at the camera; orthographic
    // rays start at the point itself and run parallel.
    return {ScreenToWorldPoint({point, 0}), Object().Rotation() * glm::normalize(Vec3(offset, 1))};
}

Vec2 Camera::ViewSize(float distance) const {
    return ViewSize(distance, Global<Screen>().Aspect());
}

Vec2 Camera::ViewSize(float distance, float aspect) const {
    constexpr float ReferenceAspect = Screen::ReferenceSize.x / Screen::ReferenceSize.y;

    const float halfHeight =
        Mode == Projection::Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    // At half the reference aspect the height doubles, which leaves the width as it was.
    const float expansion = Fit == ViewFit::Expand ? std::max(ReferenceAspect / aspect, 1.0f) : 1;
    return Vec2(aspect, 1) * (2 * halfHeight * expansion);
}

Mat4 Camera::WorldToClip(float aspect) const {
    const Vec2 zoom = 2.0f / ViewSize(1, aspect);
    Mat4 projection({zoom.x, 0, 0, 0}, {0, zoom.y, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1});
    if (Mode == Projection::Perspective) {
        // With w equal to z, NearClip lands at -1 and FarClip at 1 after the division.
        projection[2] = {0, 0, (FarClip + NearClip) / (FarClip - NearClip), 1};
        projection[3] = {0, 0, -2 * FarClip * NearClip / (FarClip - NearClip), 0};
    }
    Mat4 view = glm::mat4_cast(glm::inverse(Object().Rotation()));
    // The right side still reads a pure rotation, so this column becomes the turned, negated
    // position.
    view[3] = view * Vec4(-Object().Position(), 1);
    return projection * view;
}

void Camera::OnEnable() {
    Global<Stage>().Add(*this);
}

void Camera::OnDisable() {
    Global<Stage>().Remove(*this);
}

} // namespace Brindle
