#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace Brindle {

/// A shape in its object's local units, for ray casts and overlap tests. Together with a `PointerHandler` on the same
/// object or an ancestor it makes a world object tappable. Only enabled colliders are found by the queries below.
class Collider : public Component {
public:
    Vec3 Center;

    /// The distance to the shape along the ray; 0 for a ray that starts on or inside it.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    /// Half the size of the local box round the shape.
    virtual Vec3 HalfSize() const = 0;
    Vec3 WorldCenter() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 1}) : Size(size) {}

    Vec3 Size;

    std::optional<float> Intersect(const Ray& ray) const override;
    Vec3 HalfSize() const override { return Size * 0.5f; }
};

/// Its radius grows with the object's largest scale.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : Radius(radius) {}

    float Radius;

    std::optional<float> Intersect(const Ray& ray) const override;
    Vec3 HalfSize() const override { return Vec3(Radius); }
};

/// A flat shape in the world's xy plane. Its tests ignore z.
class Collider2D : public Collider {
public:
    bool Contains(Vec2 worldPoint) const;
    /// At the objects' present positions; shapes that touch overlap.
    bool Overlaps(const Collider2D& other) const;
    std::optional<float> Intersect(const Ray& ray) const override;

    /// Every point within `Radius` of a parallelogram, which describes boxes, circles and points alike.
    struct Outline {
        Vec2 Center;
        std::array<Vec2, 2> HalfAxes;
        float Radius = 0;
    };

private:
    virtual Outline WorldOutline() const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : Size(size) {}

    Vec2 Size;

    Vec3 HalfSize() const override { return {Size * 0.5f, 0}; }

private:
    Outline WorldOutline() const override;
};

/// Its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : Radius(radius) {}

    float Radius;

    Vec3 HalfSize() const override { return {Radius, Radius, 0}; }

private:
    Outline WorldOutline() const override;
};

struct RayHit {
    Collider* Target = nullptr;
    float Distance = 0;
    Vec3 Point;
};

/// The nearest collider along a ray, among those that `accepts` lets pass.
std::optional<RayHit> RayCast(const Ray& ray, float maximumDistance = std::numeric_limits<float>::infinity(),
                              const std::function<bool(const Collider&)>& accepts = {});
/// The flat colliders that hold a point, the one drawn on top first.
std::vector<Collider2D*> CollidersAt(Vec2 worldPoint);
/// In the order of enabling.
const std::vector<Collider*>& EnabledColliders();
/// The sorting layer and order of the picture on the collider's object or below it.
std::pair<int, int> DrawOrderOf(const Collider& collider);

} // namespace Brindle
