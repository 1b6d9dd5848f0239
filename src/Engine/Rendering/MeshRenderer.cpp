/*
 * Builds floor and panorama meshes and hands a mesh to the draw list with its object's transform.
 * Both builders lay their vertices row by row and then call JoinGrid, which relies on that order.
 * The renderer looks at the texture coordinates to choose whether the picture repeats.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Brindle {

Mesh Mesh::Floor(Vec2 size, Vec2 repeats) {
    Mesh mesh;
    // These corners form a grid two wide, the row at -z first, as JoinGrid(2) expects.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 place = (corner - 0.5f) * size;
        mesh.Vertices.push_back({{place.x, 0, place.y}, corner * repeats});
    }
    mesh.JoinGrid(2);
    return mesh;
}

Mesh Mesh::Panorama(float radius, float lowestPitch, float highestPitch, float repeats) {
    constexpr int Columns = 49;
    constexpr int Rows = 19;

    Mesh mesh;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(Columns - 1, Rows - 1);
            const float yaw = glm::radians((share.x - 0.5f) * 360);
            const float pitch = glm::radians(glm::mix(lowestPitch, highestPitch, share.y));
            const Vec3 heading{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
            // Scaling u round 0.5 keeps the picture's middle at +z: with 2 repeats u runs from
            // -0.5 to 1.5.
            mesh.Vertices.push_back({heading * radius, {(share.x - 0.5f) * repeats + 0.5f, share.y}});
        }
    }
    mesh.JoinGrid(Columns);
    return mesh;
}

void Mesh::JoinGrid(int columns) {
    for (int corner = 0; corner + columns + 1 < std::ssize(Vertices); ++corner) {
        // The last vertex of a row has no neighbour to its right; joining it would wrap round to
        // the next row.
        if ((corner + 1) % columns == 0) {
            continue;
        }
        for (const int offset : {0, 1, columns + 1, 0, columns + 1, columns}) {
            Indices.push_back(static_cast<uint16_t>(corner + offset));
        }
    }
}

MeshRenderer::MeshRenderer(Mesh shape, Sprite surface, int sortingOrder)
    : Shape(std::move(shape)), Surface(std::move(surface)) {
    SortingOrder = sortingOrder;
}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
    const bool repeats = std::ranges::any_of(
        Shape.Vertices, [](const MeshVertex& vertex) { return vertex.Uv != glm::clamp(vertex.Uv, 0.0f, 1.0f); });
    list.AddMesh(Surface, Object().WorldMatrix(), Shape.Vertices, Shape.Indices, Tint,
                 repeats ? TextureWrap::Repeat : TextureWrap::Clamp);
}

} // namespace Brindle
