#pragma once

#include "Engine/Rendering/DrawList.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Brindle {

/// What of the screen a new list asks to draw again.
struct FrameChange {
    enum class Kind {
        /// Nothing: the last picture shows the list, or differs from it only slightly.
        None,
        /// Only `Areas`: elsewhere the last picture stands.
        Areas,
        /// Everything, or something that a part of the screen cannot hold.
        Whole,
    };

    Kind What = Kind::Whole;
    /// Boxes, which may overlap.
    std::span<const PixelRect> Areas;
    /// Of what `Areas` redraw since the last picture: the farthest a corner moved, in pixels of the target, and the
    /// largest step of a tint, in steps of 255.
    float LargestMove = 0;
    int LargestTintStep = 0;
    /// Something came or went, or shows other pixels: no slow motion.
    bool IsSudden = false;
    /// A slight change is left out, and the window is that much off the list.
    bool LeavesOutSlight = false;
};

/// The uploads of the pictures' textures: one that comes from a worker, such as a finer decode, changes what a
/// texture shows while the list stays the same.
struct Uploads {
    /// Of every picture so far.
    uint64_t Count = 0;
    /// `Count` as it was after a picture's latest upload. Without it, any upload may have changed every picture.
    std::function<uint64_t(const PictureSource&)> LatestOf;
};

/// Motion slower than this, a frame since the last picture, that nothing sudden comes with.
struct SlowMotion {
    /// In pixels of the target.
    float Move = 0;
    /// In steps of 255.
    int TintStep = 0;
};

/// Keeps what the window shows, so that a frame that would show the same is not drawn, and one that changes parts of
/// the screen draws only those. On a software rasteriser the drawing is nearly all of a frame's cost, and mostly
/// little on screen moves. A slight change, such as the slow drift of something floating, waits until it adds up or
/// until something beside it is drawn anyway.
class PresentedFrame {
public:
    /// In pixels of the target.
    static constexpr float SlightMove = 1.0f;
    /// In steps of 255.
    static constexpr int SlightTint = 4;
    /// More boxes join the two that grow least.
    static constexpr size_t MostAreas = 12;
    /// Areas that add up to this share of the target are drawn as the whole: each area is drawn in full, so where
    /// they overlap, as round a scrolling road, its pixels are drawn again, and every triangle is sorted into them.
    static constexpr double WholeShare = 0.75;
    /// A triangle whose box is this share of the target is boxed in this many bands of rows.
    static constexpr double LargeTriangleShare = 0.125;
    static constexpr int TriangleBands = 8;

    /// Against the list last kept; `Whole` when none is, or when the areas would cover most of the target.
    /// A batch whose picture was uploaded since the last list was kept shows other pixels. With
    /// `showsSlight`, a slight change counts as any other. Without `wantsAreas`, any change to be drawn is `Whole`,
    /// which is found sooner. A change slower than `waits` is left out of the areas, as a slight one is, while the
    /// others are drawn.
    FrameChange Compare(const DrawList& list, Color ground, const Uploads& uploads, bool showsSlight,
                        bool wantsAreas = true, std::optional<SlowMotion> waits = {});
    /// With a picture of the whole list: keeps what it draws. It holds no picture alive.
    void Keep(const DrawList& list, Color ground, uint64_t uploadCount);
    /// Before a picture that draws only the areas of the last `Compare`: keeps the list's triangles that changed
    /// there, and the others as they were shown. What is kept is then what the areas must show, drawn by the list's
    /// batches from `Vertices` and `Indices`.
    void KeepAreas(const DrawList& list);
    void Forget() { _isKept = false; }

    /// How many of the first batches have not changed at all in the last `frames` comparisons: what they draw can
    /// be kept in a picture of its own.
    size_t StillBatches(uint32_t frames) const;

    /// Three for each triangle of the batches, in their order.
    std::span<const Vertex> Vertices() const { return _shown; }
    std::span<const uint32_t> Indices() const { return std::span(_sequence).first(_shown.size()); }

private:
    /// The same while it lives: until then no other source can take its address.
    struct KeptSource {
        KeptSource() = default;
        explicit KeptSource(const std::shared_ptr<const PictureSource>& source)
            : Alive(source), Address(source.get()) {}

        bool Is(const std::shared_ptr<const PictureSource>& source) const {
            return source.get() == Address && (Address == nullptr || !Alive.expired());
        }

        std::weak_ptr<const PictureSource> Alive;
        const PictureSource* Address = nullptr;
    };
    struct Batch {
        KeptSource Source;
        int Revision = 0;
        TextureWrap Wrap = TextureWrap::Clamp;
        PixelRect Clip;
        int Mask = DrawBatch::NoMask;
        bool IsOpaque = true;
        /// Into `_shown`, in triangles.
        size_t FirstTriangle = 0;
        size_t TriangleCount = 0;
    };
    struct MaskShape {
        KeptSource Source;
        SpriteRegion Region;
        Rect ScreenArea;
    };
    struct Mask {
        std::array<MaskShape, 2> Shapes;
        AlphaMask::Effect Mode = AlphaMask::Effect::CutHoles;
        std::optional<float> CutOff;
    };

    /// A triangle that changed, or a batch whose triangles are others now.
    struct Changed {
        size_t Batch = 0;
        /// The triangle's number in the new list; none for a whole batch.
        std::optional<size_t> Triangle;
        /// What it covered and covers, in whole pixels of the target.
        PixelRect Box;
        bool IsSlight = false;
        bool IsInAreas = false;
        float Move = 0;
        int TintStep = 0;
        bool IsSudden = false;
    };

    bool HasSameBatches(const DrawList& list) const;
    /// The first batch that differs in any way from the one kept, or the smaller count.
    size_t FirstChangedBatch(const DrawList& list) const;
    void CountStillFrames(size_t firstChanged);
    bool HasSameMasks(const DrawList& list) const;
    /// Whether the texture that the batch or mask draws from was uploaded since the last list was kept.
    bool IsUploadedAnew(const std::shared_ptr<const PictureSource>& source) const;
    /// False where a corner lies at or behind the eye, or, given whether slight changes show, at the first change
    /// that is drawn.
    bool FindChanged(const DrawList& list, const bool* stopsAtDrawnChange);
    /// A triangle left out beside one that is drawn would leave a sliver between them, as between two tiles of a
    /// road whose far one moved less than a pixel: what shares a corner with a drawn triangle of its batch, and so
    /// on, is drawn with it.
    void TakeWhatTouchesTaken(const DrawList& list);
    void AddArea(const PixelRect& box);
    void JoinOverlaps();
    void KeepBatch(size_t index, const DrawBatch& batch, size_t firstTriangle);
    void ExtendSequence();

    bool _isKept = false;
    Vec2 _targetSize;
    Color _ground;
    uint64_t _uploadCount = 0;
    uint64_t _comparedUploadCount = 0;
    /// While comparing.
    const Uploads* _uploads = nullptr;
    /// The corners of each batch's triangles, as the picture shows them.
    std::vector<Vertex> _shown;
    /// 0, 1, 2 and on, as far as needed.
    std::vector<uint32_t> _sequence;
    std::vector<Batch> _batches;
    /// For each batch, how many comparisons in a row found it the same.
    std::vector<uint32_t> _stillFrames;
    std::vector<Mask> _masks;
    std::vector<Changed> _changed;
    std::vector<PixelRect> _areas;
    bool _leavesOutSlight = false;
    /// A triangle left out of the areas, and its changes in `_changed`.
    struct LeftOut {
        size_t FirstChange = 0;
        size_t EndChange = 0;
        std::array<Vec2, 3> Corners;
        bool IsTaken = false;
    };
    /// For `TakeWhatTouchesTaken` and `KeepAreas`, kept between frames for their memory.
    std::vector<LeftOut> _leftOut;
    std::unordered_multimap<uint64_t, size_t> _leftOutByCell;
    std::vector<Vec2> _takenCorners;
    std::vector<Vertex> _nextShown;
    std::vector<uint8_t> _isTakenNew;
};

} // namespace Brindle
