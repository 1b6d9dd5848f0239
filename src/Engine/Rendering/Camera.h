#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"

#include <optional>

namespace Brindle {

enum class Projection { Orthographic, Perspective };

enum class ViewFit {
    /// On a screen narrower than the reference canvas the view grows taller, so that its width is never cut.
    Expand,
    /// The height is the same on every screen.
    Height,
};

/// Looks along its object's +z, with x to the right and y up. With its defaults it shows the reference canvas at
/// `Screen::PixelsPerUnit`. Screen points are pixels from the bottom left corner.
class Camera : public Component {
public:
    Projection Mode = Projection::Orthographic;
    ViewFit Fit = ViewFit::Expand;
    /// Half the view's height, in units.
    float OrthographicSize = 5;
    /// From the bottom of the view to its top, in degrees.
    float FieldOfView = 60;
    /// These limit a perspective view only; an orthographic one shows every z.
    float NearClip = 0.1f;
    float FarClip = 1000;

    /// Cameras draw from the lowest depth to the highest.
    int Depth = 0;
    /// What lies behind this camera's picture; without it, the picture of the cameras before.
    std::optional<Color> ClearColor;
    LayerMask CullingMask = AllLayers;
    /// When set, what lies further along this axis is drawn first: (0, 1, 0) puts lower things in front.
    std::optional<Vec3> SortAxis;

    /// The enabled camera of the lowest depth, or null.
    static Camera* Main();

    /// The result's z is the distance in front of the camera, negative behind it. Points behind come out mirrored.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// `point.z` is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// The width and height, in units, of what the screen shows at a distance. An orthographic view ignores it.
    Vec2 ViewSize(float distance = 1) const;
    /// The same for a picture of another shape.
    Vec2 ViewSize(float distance, float aspect) const;
    Mat4 WorldToClip(float aspect) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brindle
