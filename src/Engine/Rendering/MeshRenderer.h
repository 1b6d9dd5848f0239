#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Drawable.h"

#include <vector>

namespace Brindle {

/// Textured triangles, painted in the order of their indices.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    std::vector<uint16_t> Indices;

    /// A rectangle in the xz plane round the origin, with the picture's top towards +z.
    static Mesh Floor(Vec2 size, Vec2 repeats = {1, 1});
    /// The inside of a sphere round the origin. The picture's middle lies towards +z, and it reaches from
    /// `lowestPitch` to `highestPitch` degrees above the horizon.
    static Mesh Panorama(float radius, float lowestPitch = -90, float highestPitch = 90, float repeats = 1);

    /// Joins the rows of a grid of vertices that has `columns` of them in each.
    void JoinGrid(int columns);
};

/// Shows a mesh: a floor, a road or a panorama. It sorts as one thing, so give it a sorting order below what stands on
/// it or inside it.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(Mesh shape = {}, Sprite surface = {}, int sortingOrder = 0);

    Mesh Shape;
    /// Without a sprite only the colours show. To repeat, a sprite must have its picture to itself.
    Sprite Surface;
    Color Tint{1, 1, 1, 1};

    void Draw(DrawList& list, const Camera& camera) override;
};

} // namespace Brindle
