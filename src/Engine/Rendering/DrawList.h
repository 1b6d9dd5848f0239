#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/IRenderBackend.h"
#include "Engine/Rendering/ImageStyle.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Brindle {

/// A corner of a mesh. `Uv` runs over the sprite from (0, 0) at its bottom left to (1, 1).
struct MeshVertex {
    Vec3 Position;
    Vec2 Uv;
    Color Tint{1, 1, 1, 1};
};

/// Up to two shapes that are cut out of what is drawn, or outside which nothing is drawn.
struct AlphaMask {
    enum class Effect { CutHoles, ShowInside };

    struct Shape {
        /// Its alpha is the shape; without a sprite it is the whole area.
        Sprite Outline;
        /// In pixels of the screen. An empty area covers nothing.
        Rect ScreenArea;
    };

    std::array<Shape, 2> Shapes;
    Effect Mode = Effect::CutHoles;
    /// When set, the edge is hard: alpha above this counts as inside.
    std::optional<float> CutOff;
};

/// Neighbouring triangles that one draw call can draw.
struct DrawBatch {
    static constexpr int NoMask = -1;

    /// Null for plain colour.
    std::shared_ptr<const PictureSource> Source;
    TextureWrap Wrap = TextureWrap::Clamp;
    PixelRect Clip;
    /// Into `DrawList::Masks()`.
    int Mask = NoMask;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    bool IsOpaque = true;
    /// The most pixels of the target that a sprite's pixel covers, which says how fine the texture must be.
    float LargestScale = 0;
    /// The fewest pixels of the target that the whole texture's width would cover, which says if it needs mipmaps.
    float SmallestSpan = std::numeric_limits<float>::max();
};

/// Where a corner lies in pixels of the target; nothing at or behind the eye.
std::optional<Vec2> ToTargetPixel(const Vertex& corner, Vec2 targetSize);

/// Collects what one picture shows, in painting order, and joins neighbours that share a texture into batches.
/// It needs no graphics library and decodes nothing.
class DrawList {
public:
    /// Empties the list, keeping its memory, and sets the view to the target's pixels.
    void Reset(Vec2 targetSize);
    Vec2 TargetSize() const { return _targetSize; }

    void SetView(const Mat4& worldToClip);
    /// Makes world positions pixels of the target, from its bottom left corner.
    void SetPixelView();

    /// Covers `area` of the transform's xy plane. An empty sprite draws plain colour.
    void AddImage(const Sprite& sprite, const Mat4& transform, const Rect& area, Color tint = {1, 1, 1, 1},
                  const ImageStyle& style = {});
    /// Triangles, seen from both sides. `Repeat` needs a sprite that has its picture to itself.
    void AddMesh(const Sprite& sprite, const Mat4& transform, std::span<const MeshVertex> vertices,
                 std::span<const uint16_t> indices, Color tint = {1, 1, 1, 1}, TextureWrap wrap = TextureWrap::Clamp);

    /// Confines drawing to the upright box round `area`, within the present clip.
    void PushClip(const Mat4& transform, const Rect& area);
    void PopClip();
    void SetMask(const AlphaMask& mask);
    void ClearMask();

    /// The upright box round `area`, in pixels of the target.
    Rect ToPixels(const Mat4& transform, const Rect& area) const;
    /// How many pixels of the target one unit covers at `point` of the transform's xy plane.
    float PixelsPerUnit(const Mat4& transform, Vec2 point = {}) const;

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const DrawBatch> Batches() const { return _batches; }
    std::span<const AlphaMask> Masks() const { return _masks; }

private:
    class ImageWriter;

    /// The batch that the next triangles join.
    DrawBatch& BatchFor(const Sprite& sprite, TextureWrap wrap);
    bool IsOutOfSight(std::span<const Vec4> corners) const;

    Vec2 _targetSize;
    Mat4 _worldToClip{1};
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    /// The last one is in force; the first is the whole target.
    std::vector<PixelRect> _clips{PixelRect{}};
    std::vector<AlphaMask> _masks;
    int _mask = DrawBatch::NoMask;
};

} // namespace Brindle
