/*
 * Converts between angles, quaternions and direction vectors, and reads colours from hex text.
 * FromEuler and ToEuler agree on the order of turns, so the angles of one rebuild the rotation of
 * the other.
 */
#include "Engine/Core/Math.h"

#include <charconv>

namespace Brindle {

float DeltaAngle(float from, float to) {
    // The quotient is rounded to the nearest whole turn: from 350 to 10 is -340, which becomes 20.
    return std::remainder(to - from, 360.0f);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) {
        return roll;
    }
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinePitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    // The cosine of the pitch nearly vanishes here, and the usual atan2 arguments with it. Yaw
    // takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sinePitch) > 0.999999f) {
        // Looking straight up or down, yaw and roll are the same turn.
        return glm::degrees(Vec3(std::asin(sinePitch), std::atan2(-axes[0].z, axes[0].x), 0));
    }
    return glm::degrees(Vec3(std::asin(sinePitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // With up parallel to forward, or zero, the cross product gives no axis, so one well away from
    // forward stands in.
    if (x == Vec3(0)) {
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // For "#FF000080" the shift leaves FF0000, and the low byte gives an alpha of 128/255.
    return text.size() == 7 ? FromRgb(value) : FromRgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

} // namespace Brindle
