#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Brindle {

/// Names a texture of the back end; `None` draws plain colour.
enum class TextureId : uint32_t { None };
enum class TextureWrap : uint8_t { Clamp, Repeat };
enum class RenderTarget { Window, Offscreen };

/// A corner in clip space, with a premultiplied colour. Texture coordinates count from the picture's top left.
struct Vertex {
    glm::vec4 Position;
    glm::vec2 Uv;
    std::array<uint8_t, 4> Tint;
};

/// Whole pixels of the target, from its bottom left corner.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Two shapes whose joined alpha cuts what is drawn.
struct DrawMask {
    struct Shape {
        TextureId Texture = TextureId::None;
        /// Left, bottom, right and top in pixels of the target. An empty area covers nothing.
        glm::vec4 Area{0};
        /// The texture coordinates at those edges.
        glm::vec4 Uv{0};
    };

    std::array<Shape, 2> Shapes;
    bool CutsHoles = true;
    /// When set, alpha above it counts as 1 and the rest as 0.
    std::optional<float> CutOff;
};

/// A run of triangles with one state.
struct DrawCall {
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    TextureId Texture = TextureId::None;
    TextureWrap Wrap = TextureWrap::Clamp;
    /// Blending and mipmaps are the dear parts of a software rasteriser, so each is asked for only where it shows.
    bool NeedsBlending = true;
    bool NeedsMipmaps = false;
    PixelRect Clip;
    std::optional<DrawMask> Mask;
};

/// An off-screen picture whose pixels are copied out later.
class IPendingReadBack {
public:
    virtual ~IPendingReadBack() = default;
    /// Fills `pixels` and lets the picture go; a second call leaves them as they are.
    virtual void Read(std::span<uint8_t> pixels) = 0;
};

/// All that the engine asks of a graphics library. Pixels are premultiplied RGBA bytes, with the top row first.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    /// `wrap` says how the texture will be sampled. Only a repeating one must be stored at its exact size; the
    /// coordinates of a draw call always span the picture itself.
    virtual TextureId CreateTexture(int width, int height, std::span<const uint8_t> pixels, TextureWrap wrap) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Starts a picture, filled with a premultiplied colour.
    virtual void Begin(RenderTarget target, int width, int height, glm::vec4 clearColor) = 0;
    /// Whether the back end keeps the picture last shown on the window, so that `BeginRepair` can change a part of it.
    virtual bool KeepsWindowPicture() const { return false; }
    /// Where the back end keeps it: draws on from the picture last shown on the window, filling `areas`, which do
    /// not overlap, with the colour, or where `fromBackdrop` with the backdrop, copied only within `copied`: the rest
    /// of the areas calls of the `Draw` that follows cover without blending. Each call of it must stay within one of
    /// the areas. Elsewhere the same as `Begin`.
    virtual void BeginRepair(int width, int height, glm::vec4 clearColor, std::span<const PixelRect> areas,
                             bool fromBackdrop, std::span<const PixelRect> copied);
    /// Where the back end keeps the window's picture: draws calls on a colour into a picture of the window's size
    /// that it keeps, the backdrop, from which repairs can start. It ends no picture.
    virtual void DrawBackdrop(int width, int height, glm::vec4 clearColor, std::span<const Vertex> vertices,
                              std::span<const uint32_t> indices, std::span<const DrawCall> calls);
    virtual void Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                      std::span<const DrawCall> calls) = 0;
    /// Ends a picture on the window by showing it.
    virtual void Present() = 0;
    /// Ends an off-screen picture by copying it out.
    virtual void ReadBack(std::span<uint8_t> pixels) = 0;
    /// Ends an off-screen picture but leaves its copy for later, so that a library that draws behind the caller can
    /// finish it meanwhile. By default the copy is taken at once.
    virtual std::unique_ptr<IPendingReadBack> ReadBackLater(size_t byteCount);
};

} // namespace Brindle
