#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/TextureCache.h"

#include <optional>
#include <span>

namespace Brindle {

/// Hands draw lists to a back end: finds each batch its texture and the cheapest state that looks right.
class DrawSubmitter {
public:
    explicit DrawSubmitter(std::unique_ptr<IRenderBackend> backend);

    /// Begins a picture and draws the list into it. The caller ends it on `Backend()`.
    void Submit(const DrawList& list, RenderTarget target, Color ground);
    /// Where the back end keeps the window's picture: the first batches of a repair.
    struct Backdrop {
        /// Those that the back end's backdrop shows.
        size_t Batches = 0;
        /// Draw them into the backdrop first.
        bool IsRedrawn = false;
    };

    /// Draws the list's batches on the window only within `areas`, from other vertices and indices that the batches
    /// fit, where the back end keeps the last picture. The caller ends it on `Backend()`.
    void SubmitRepair(const DrawList& list, Color ground, std::span<const PixelRect> areas,
                      std::span<const Vertex> vertices, std::span<const uint32_t> indices, Backdrop backdrop);

    IRenderBackend& Backend() const { return *_backend; }
    const TextureCache& Textures() const { return _textures; }
    size_t DrawCallCount() const { return _callCount; }

private:
    /// Of the target's pixels that a triangle may draw: from `Low` up to `High`.
    struct TriangleBox {
        IVec2 Low;
        IVec2 High;
    };

    static TriangleBox BoxOf(std::span<const Vertex> vertices, std::span<const uint32_t> indices, size_t triangle,
                             Vec2 targetSize);
    static bool Meets(const TriangleBox& box, const PixelRect& area);
    void Disjoin(std::span<const PixelRect> areas);
    void FindUncovered(std::span<const Vertex> vertices, Vec2 targetSize);
    /// Into `_joinedCalls` and `_joinedIndices`, with the box of each triangle of those in `_joinedBoxes`.
    void JoinCalls(std::span<const Vertex> vertices, std::span<const uint32_t> indices, std::span<const DrawCall> calls,
                   Vec2 targetSize);
    void Gather(const DrawList& list);
    void UploadAhead(const DrawList& list);
    void AddCall(const DrawBatch& batch, const DrawList& list);
    void AddMaskedCalls(DrawCall call, const AlphaMask& mask);
    DrawMask Resolve(const AlphaMask& mask);
    PictureTier TierFor(float scale) const;

    std::unique_ptr<IRenderBackend> _backend;
    TextureCache _textures;
    std::vector<DrawCall> _calls;
    std::vector<TextureCache::Request> _requests;
    float _canvasScale = 1;
    /// Kept between frames for their memory.
    std::vector<DrawCall> _repairCalls;
    std::vector<uint32_t> _repairIndices;
    /// The areas of a repair, as boxes that do not overlap, and what finds them.
    std::vector<PixelRect> _pieces;
    std::vector<int> _edges;
    std::vector<std::pair<int, int>> _runs;
    /// Of the pieces, where the backdrop is copied, and for each piece in turn, which of its cells need it not.
    std::vector<PixelRect> _uncovered;
    std::vector<uint8_t> _coveredCells;
    std::vector<uint8_t> _insideCorners;
    /// Of the triangles of the calls given, by their place there.
    std::vector<TriangleBox> _triangleBoxes;
    /// A run of calls of one state, drawn by one call where the first of them was.
    struct JoinedCall {
        size_t FirstCall = 0;
        size_t LastCall = 0;
        TriangleBox Box;
    };
    std::vector<JoinedCall> _joins;
    /// For each call, the next of its join.
    std::vector<size_t> _nextInJoin;
    std::vector<DrawCall> _joinedCalls;
    std::vector<uint32_t> _joinedIndices;
    std::vector<TriangleBox> _joinedBoxes;
    /// Where each batch's calls start, and the end.
    std::vector<size_t> _firstCalls;
    size_t _callCount = 0;
};

} // namespace Brindle
