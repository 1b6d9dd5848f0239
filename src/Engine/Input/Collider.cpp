/*
 * Answers ray casts, point queries and overlap tests from one shared list, which colliders join in
 * OnEnable and leave in OnDisable. The solid shapes work out their own ray distances, while the
 * flat ones reduce to an Outline, so that a single Overlap serves boxes, circles and points.
 * Distances are in world units only for a ray direction of length 1, which RayCast sees to before
 * it asks a shape.
 */
#include "Engine/Input/Collider.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {
namespace {

using Outline = Collider2D::Outline;

struct ColliderRegistry {
    std::vector<Collider*> Enabled;
};

Vec2 Perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}

std::array<Vec2, 4> Corners(const Outline& outline) {
    const auto& [across, up] = outline.HalfAxes;
    const Vec2 center = outline.Center;
    return {center - across - up, center + across - up, center + across + up, center - across + up};
}

// Half the length of the outline's shadow on the axis, which must have length 1 because Radius is
// added unscaled. Half axes (2, 0) and (0, 1) on the axis (0.6, 0.8) give 1.2 + 0.8 = 2.
float Reach(const Outline& outline, Vec2 axis) {
    return std::abs(glm::dot(outline.HalfAxes[0], axis)) + std::abs(glm::dot(outline.HalfAxes[1], axis)) +
           outline.Radius;
}

/// Two convex shapes are apart exactly when their shadows on some axis are. It is enough to try the normals of the
/// edges, the line between the centres, and the lines from each corner to the other centre, which a circle needs.
bool Overlap(const Outline& first, const Outline& second) {
    const Vec2 between = second.Center - first.Center;
    const auto separates = [&](Vec2 direction) {
        const Vec2 axis = Normalized(direction);
        return std::abs(glm::dot(between, axis)) > Reach(first, axis) + Reach(second, axis);
    };
    // The half axes of a sheared outline are not at right angles, so an edge's normal comes from
    // turning its own half axis, not from taking the other one.
    const auto hasSeparatingAxis = [&](const Outline& own, const Outline& other) {
        return std::ranges::any_of(own.HalfAxes, separates, Perpendicular) ||
               std::ranges::any_of(Corners(own), [&](Vec2 corner) { return separates(corner - other.Center); });
    };
    return !separates(between) && !hasSeparatingAxis(first, second) && !hasSeparatingAxis(second, first);
}

} // namespace

Vec3 Collider::WorldCenter() const {
    return Object().TransformPoint(Center);
}

void Collider::OnEnable() {
    Global<ColliderRegistry>().Enabled.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Global<ColliderRegistry>().Enabled, this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Quat toBox = glm::inverse(Object().Rotation());
    const Vec3 origin = toBox * (ray.Origin - WorldCenter());
    const Vec3 direction = toBox * ray.Direction;
    // The margin keeps a start that lies on a face from being rounded to just outside it.
    constexpr float Margin = 1e-4f;
    // Without abs, the negative scale of a mirrored object would give a negative half size and
    // break the comparisons below.
    const Vec3 half = glm::abs(HalfSize() * Object().WorldScale());
    if (glm::all(glm::lessThanEqual(glm::abs(origin), half + Margin))) {
        return 0.0f;
    }

    // The ray is in the box while it is between all three pairs of faces. As enter starts at 0, a
    // box behind the ray, with its negative leave, is a miss. Faces at -1 and 1, met from -5 in
    // direction 1, give 4 and 6.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them, and dividing could yield 0 / 0. It
        // misses unless it starts between them.
        if (direction[axis] != 0) {
            const float low = (-half[axis] - origin[axis]) / direction[axis];
            const float high = (half[axis] - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        } else if (std::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float radius = Radius * std::max({scale.x, scale.y, scale.z});
    const Vec3 toCenter = WorldCenter() - ray.Origin;
    if (glm::length(toCenter) <= radius) {
        return 0.0f;
    }
    // For radius 5, toCenter (10, 3, 0) and direction (1, 0, 0), `along` is 10, `miss` is 3 and
    // half the chord is 4, so the surface is met at 6. A negative `along` is a miss because the
    // start is known to be outside.
    const float along = glm::dot(toCenter, ray.Direction);
    const float miss = glm::length(toCenter - ray.Direction * along);
    if (along < 0 || miss > radius) {
        return std::nullopt;
    }
    return along - std::sqrt(radius * radius - miss * miss);
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    return Overlap(WorldOutline(), {.Center = worldPoint});
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    return Overlap(WorldOutline(), other.WorldOutline());
}

std::optional<float> Collider2D::Intersect(const Ray& ray) const {
    if (ray.Direction.z == 0) {
        return std::nullopt;
    }
    const float distance = (WorldCenter().z - ray.Origin.z) / ray.Direction.z;
    return distance >= 0 && Contains(ray.At(distance)) ? std::optional(distance) : std::nullopt;
}

Outline BoxCollider2D::WorldOutline() const {
    const Mat4& world = Object().WorldMatrix();
    // The matrix columns carry turn, scale and shear at once. A 4 by 2 box turned by 90 degrees
    // gets the half axes (0, 2) and (-1, 0).
    return {WorldCenter(), {Vec2(world[0]) * Size.x * 0.5f, Vec2(world[1]) * Size.y * 0.5f}};
}

Outline CircleCollider2D::WorldOutline() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {.Center = WorldCenter(), .Radius = Radius * std::max(scale.x, scale.y)};
}

std::optional<RayHit> RayCast(const Ray& ray, float maximumDistance,
                              const std::function<bool(const Collider&)>& accepts) {
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    std::optional<RayHit> nearest;
    for (Collider* collider : EnabledColliders()) {
        const std::optional<float> distance = collider->Intersect(unit);
        const bool isNearer = distance && *distance <= maximumDistance && (!nearest || *distance < nearest->Distance);
        // `accepts` is asked only about a collider that would become the nearest. It must not
        // enable or disable colliders, as the loop walks the live list.
        if (isNearer && (!accepts || accepts(*collider))) {
            nearest = RayHit{collider, *distance, unit.At(*distance)};
        }
    }
    return nearest;
}

std::vector<Collider2D*> CollidersAt(Vec2 worldPoint) {
    std::vector<Collider2D*> found;
    const auto height = [](const Collider2D* flat) { return std::pair(DrawOrderOf(*flat), -flat->WorldCenter().z); };
    for (Collider* collider : EnabledColliders()) {
        if (auto* flat = dynamic_cast<Collider2D*>(collider); flat && flat->Contains(worldPoint)) {
            // Keeps the list sorted from the top down. A collider goes in before its equals, so
            // the one enabled last comes first.
            found.insert(std::ranges::lower_bound(found, height(flat), std::greater{}, height), flat);
        }
    }
    return found;
}

const std::vector<Collider*>& EnabledColliders() {
    return Global<ColliderRegistry>().Enabled;
}

std::pair<int, int> DrawOrderOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    const auto* group = object.GetComponentInParent<SortingGroup>();
    // A group found upwards goes before one found below, and either goes before a picture's own
    // order.
    if (group = group ? group : object.GetComponentInChildren<SortingGroup>(); group) {
        return {group->SortingLayer, group->SortingOrder};
    }
    const auto* picture = object.GetComponentInChildren<Drawable>();
    return picture ? std::pair(picture->SortingLayer, picture->SortingOrder) : std::pair(0, 0);
}

} // namespace Brindle
