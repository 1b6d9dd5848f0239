/*
 * Turns images and meshes into clip-space vertices with premultiplied colours, and into indices
 * grouped in batches. Reset must come first, because the pixel view, the clips and the scale
 * measurements rest on the target size. View, clip and mask are states that hold for the additions
 * after them. Each addition gets its batch from BatchFor and then appends its triangles at the
 * end, so the order of the indices is the painting order.
 */
#include "Engine/Rendering/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Brindle {
namespace {

using PackedColor = std::array<uint8_t, 4>;

PackedColor Premultiplied(Color color) {
    // Written so that a value that is not a number becomes 0.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    const float alpha = unit(color.A) * 255;
    const auto byte = [](float value) { return static_cast<uint8_t>(value + 0.5f); };
    // Colours are scaled by the unrounded alpha: red 0.5 at alpha 0.5 gives 0.5 * 127.5, stored as
    // 64, beside an alpha of 128.
    return {byte(unit(color.R) * alpha), byte(unit(color.G) * alpha), byte(unit(color.B) * alpha), byte(alpha)};
}

/// From a share of the sprite, counted from its bottom left, to texture coordinates.
Vec2 TextureCoordinates(const SpriteRegion& region, Vec2 share) {
    return {region.Left + (region.Right - region.Left) * share.x,
            region.Bottom + (region.Top - region.Bottom) * share.y};
}

/// A transform's xy plane, in clip space.
struct Plane {
    // The z column is left out because points of the plane have z 0.
    Plane(const Mat4& worldToClip, const Mat4& transform)
        : Right(worldToClip * transform[0]), Up(worldToClip * transform[1]), Origin(worldToClip * transform[3]) {}

    Vec4 At(Vec2 point) const { return Origin + Right * point.x + Up * point.y; }

    std::array<Vec4, 4> Corners(Vec2 minimum, Vec2 maximum) const {
        return {At(minimum), At({maximum.x, minimum.y}), At(maximum), At({minimum.x, maximum.y})};
    }

    /// The pixels that one unit along each axis covers at a point.
    Vec2 PixelsPerUnit(Vec2 point, Vec2 targetSize) const {
        const Vec4 place = At(point);
        const float depth = std::max(place.w, 0.001f);
        const auto along = [&](Vec4 axis) {
            // The slope of the projected position, including the change of w along the axis. In
            // the pixel view an axis is 2 / width long and w is 1, so one unit gives one pixel.
            // The least depth keeps the division finite at or behind the eye.
            return glm::length((Vec2(axis) - Vec2(place) * (axis.w / depth)) * targetSize) / (2 * depth);
        };
        return {along(Right), along(Up)};
    }

    Vec4 Right;
    Vec4 Up;
    Vec4 Origin;
};

} // namespace

std::optional<Vec2> ToTargetPixel(const Vertex& corner, Vec2 targetSize) {
    constexpr float Nearest = 1e-6f;
    // Negated so that a w that is not a number is turned away too.
    if (!(corner.Position.w > Nearest)) {
        return std::nullopt;
    }
    // From -1..1 to 0..size: x 0.5 at w 1 on a target 800 wide is pixel 600.
    const Vec2 pixel = (Vec2(corner.Position) / corner.Position.w + 1.0f) * 0.5f * targetSize;
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) {
        return std::nullopt;
    }
    return pixel;
}

/// Cuts one image into triangles. Its parts are given as shares of the area and of the sprite.
class DrawList::ImageWriter {
public:
    ImageWriter(DrawList& list, DrawBatch& batch, const Sprite& sprite, const Plane& plane, const Rect& area,
                PackedColor tint)
        : _list(list), _batch(batch), _sprite(sprite), _plane(plane), _area(area), _tint(tint) {}

    void Write(const ImageStyle& style) {
        // Slices and tiles divide by the pixel size, so without a sprite or a positive size the
        // image is stretched instead.
        const bool keepsPixelSize = _sprite && style.PixelSize > 0;
        if (style.Type == ImageType::Sliced && keepsPixelSize && _sprite.HasBorder()) {
            WriteSlices(style.PixelSize);
        } else if (style.Type == ImageType::Tiled && keepsPixelSize) {
            WriteTiles(style.PixelSize);
        } else if (style.Type == ImageType::Filled && style.FillAmount < 1) {
            NoteStretchedScale();
            WriteFill(style);
        } else {
            NoteStretchedScale();
            WriteQuad({0, 0}, {1, 1});
        }
    }

private:
    void NoteStretchedScale() {
        if (_sprite) {
            NoteScale(_area.Size() / _sprite.Size());
        }
    }

    /// Takes the less stretched axis, since what is stretched far is a plain band or a gradient.
    void NoteScale(Vec2 unitsPerPixel) {
        const Vec2 scales = _plane.PixelsPerUnit(_area.Center(), _list._targetSize) * unitsPerPixel;
        const float scale = std::min(scales.x, scales.y);
        const SpriteRegion& region = _sprite.Region();
        _batch.LargestScale = std::max(_batch.LargestScale, scale);
        // Scales the sprite's width up to the whole texture: 64 pixels that fill a quarter of it,
        // at scale 0.5, give 0.5 * 64 / 0.25 = 128.
        _batch.SmallestSpan = std::min(_batch.SmallestSpan, scale * _sprite.Size().x / (region.Right - region.Left));
    }

    void WriteSlices(float pixelSize) {
        const SpriteBorder& border = _sprite.Border();
        const Vec2 low{border.Left, border.Bottom};
        const Vec2 high{border.Right, border.Top};
        // In too small an area both axes shrink alike, so that round corners stay round.
        const Vec2 room = _area.Size() / glm::max(low + high, 0.001f);
        // `room` is the pixel size at which the two borders just fill an axis: borders of 10 and
        // 10 in an area 10 wide allow at most 0.5.
        pixelSize = std::min({pixelSize, room.x, room.y});
        NoteScale(Vec2(pixelSize));

        // The four cut lines along each axis, as shares. With borders of 10, an area of 100 sprite
        // pixels is cut at 0, 0.1, 0.9 and 1, and a sprite of 40 at 0, 0.25, 0.75 and 1. A missing
        // border makes an empty slice, which WriteQuad drops.
        const auto cuts = [&](Vec2 size) { return std::array{Vec2(0), low / size, 1.0f - high / size, Vec2(1)}; };
        const auto places = cuts(_area.Size() / pixelSize);
        const auto shares = cuts(_sprite.Size());
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                WriteQuad({places[column].x, places[row].y}, {places[column + 1].x, places[row + 1].y},
                          {shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y});
            }
        }
    }

    void WriteTiles(float pixelSize) {
        constexpr float MostTilesAcross = 256;

        NoteScale(Vec2(pixelSize));
        // May be fractional: an area of 25 with tiles of 10 gives 2.5, so the third tile is half
        // as wide and shows half the sprite. At the limit the tiles grow to fill the area, because
        // places are shares of the count.
        const Vec2 count = glm::min(_area.Size() / (_sprite.Size() * pixelSize), MostTilesAcross);
        for (Vec2 tile{0}; tile.y < count.y; ++tile.y) {
            for (tile.x = 0; tile.x < count.x; ++tile.x) {
                const Vec2 end = glm::min(tile + 1.0f, count);
                WriteQuad(tile / count, end / count, {0, 0}, end - tile);
            }
        }
    }

    void WriteFill(const ImageStyle& style) {
        const float amount = style.FillAmount;
        switch (style.Fill) {
        case FillMethod::FromLeft: return WriteQuad({0, 0}, {amount, 1});
        case FillMethod::FromRight: return WriteQuad({1 - amount, 0}, {1, 1});
        case FillMethod::FromBottom: return WriteQuad({0, 0}, {1, amount});
        case FillMethod::FromTop: return WriteQuad({0, 1 - amount}, {1, 1});
        case FillMethod::Clockwise: return WriteSector(style.FillStartAngle, amount * 360);
        // Drawn as the clockwise sector that ends at the start angle.
        case FillMethod::CounterClockwise: return WriteSector(style.FillStartAngle - amount * 360, amount * 360);
        }
    }

    /// A fan round the centre, with a spoke at each corner that it passes.
    void WriteSector(float start, float sweep) {
        // Angle 0 points up and angles grow clockwise. Dividing by the larger component carries
        // the point out to the square's edge, so 45 degrees gives the corner (1, 1).
        const auto edgePoint = [](float degrees) {
            const Vec2 heading{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
            return 0.5f + 0.5f * heading / std::max(std::abs(heading.x), std::abs(heading.y));
        };
        float angle = std::fmod(start, 360.0f);
        const float end = angle + sweep;
        // Starts at the first corner strictly beyond `angle`, so each step moves on: 0 gives 45,
        // and 45 gives 135. A sweep of 120 from 0 makes two triangles, 0 to 45 and 45 to 120. A
        // sweep of 0 makes none.
        for (float corner = std::floor((angle + 45) / 90) * 90 + 45; angle < end; corner += 90) {
            const float next = std::min(corner, end);
            const auto first = static_cast<uint32_t>(_list._vertices.size());
            for (const Vec2& share : {Vec2(0.5f), edgePoint(angle), edgePoint(next)}) {
                WriteVertex(share, share);
            }
            WriteIndices({first, first + 1, first + 2});
            angle = next;
        }
    }

    void WriteQuad(Vec2 from, Vec2 to) { WriteQuad(from, to, from, to); }

    void WriteQuad(Vec2 from, Vec2 to, Vec2 spriteFrom, Vec2 spriteTo) {
        // Drops empty slices and fills of amount 0.
        if (to.x <= from.x || to.y <= from.y) {
            return;
        }
        // Taken before the vertices are added, as the indices count from here.
        const auto first = static_cast<uint32_t>(_list._vertices.size());
        WriteVertex(from, spriteFrom);
        WriteVertex({to.x, from.y}, {spriteTo.x, spriteFrom.y});
        WriteVertex(to, spriteTo);
        WriteVertex({from.x, to.y}, {spriteFrom.x, spriteTo.y});
        // Both triangles start at the first corner and share the diagonal to the third.
        // DrawSubmitter::FindUncovered recognises a quad by this order.
        WriteIndices({first, first + 1, first + 2, first, first + 2, first + 3});
    }

    void WriteVertex(Vec2 place, Vec2 share) {
        _list._vertices.push_back(
            {_plane.At(_area.Min + _area.Size() * place), TextureCoordinates(_sprite.Region(), share), _tint});
    }

    void WriteIndices(std::initializer_list<uint32_t> indices) {
        _list._indices.insert(_list._indices.end(), indices);
        // Must grow with the list, or the batch would leave out its last triangles.
        _batch.IndexCount += indices.size();
    }

    DrawList& _list;
    // Points into the list's batches, so no batch may be added while a writer is at work.
    DrawBatch& _batch;
    const Sprite& _sprite;
    const Plane& _plane;
    const Rect& _area;
    PackedColor _tint;
};

// The size is set before SetPixelView, which divides by it. The mask must be cleared along with
// the masks, since it is an index into them.
void DrawList::Reset(Vec2 targetSize) {
    _targetSize = targetSize;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _masks.clear();
    _clips.assign(1, {0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)});
    ClearMask();
    SetPixelView();
}

void DrawList::SetView(const Mat4& worldToClip) {
    _worldToClip = worldToClip;
}

void DrawList::SetPixelView() {
    // Maps x 0 to -1 and x at the full width to 1; z is flattened to 0.
    _worldToClip = Mat4({2 / _targetSize.x, 0, 0, 0}, {0, 2 / _targetSize.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1});
}

void DrawList::AddImage(const Sprite& sprite, const Mat4& transform, const Rect& area, Color tint,
                        const ImageStyle& style) {
    const PackedColor packedTint = Premultiplied(tint);
    const Plane plane(_worldToClip, transform);
    // Tested before BatchFor, so an unseen image neither adds a batch nor parts two neighbours
    // that could join.
    if (packedTint[3] == 0 || area.IsEmpty() || IsOutOfSight(plane.Corners(area.Min, area.Max))) {
        return;
    }
    DrawBatch& batch = BatchFor(sprite, TextureWrap::Clamp);
    batch.IsOpaque = batch.IsOpaque && packedTint[3] == 255;
    ImageWriter(*this, batch, sprite, plane, area, packedTint).Write(style);
}

void DrawList::AddMesh(const Sprite& sprite, const Mat4& transform, std::span<const MeshVertex> vertices,
                       std::span<const uint16_t> indices, Color tint, TextureWrap wrap) {
    // One index out of range drops the whole mesh. The size is tested first because an empty range
    // has no maximum.
    if (indices.size() < 3 || std::ranges::max(indices) >= vertices.size()) {
        return;
    }
    DrawBatch& batch = BatchFor(sprite, wrap);
    if (wrap == TextureWrap::Repeat) {
        // What repeats is a floor that runs into the distance.
        batch.SmallestSpan = 0;
    }

    const Mat4 toClip = _worldToClip * transform;
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const MeshVertex& vertex : vertices) {
        const PackedColor packedTint = Premultiplied(vertex.Tint * tint);
        // A single translucent corner makes the whole batch blend.
        batch.IsOpaque = batch.IsOpaque && packedTint[3] == 255;
        _vertices.push_back(
            {toClip * Vec4(vertex.Position, 1), TextureCoordinates(sprite.Region(), vertex.Uv), packedTint});
    }
    // Leaves out an unfinished triangle: of 7 indices, 6 are used. Each batch thus starts at a
    // multiple of three, which DrawSubmitter needs to number triangles.
    for (const uint16_t index : indices.first(indices.size() / 3 * 3)) {
        _indices.push_back(first + index);
        ++batch.IndexCount;
    }
}

void DrawList::PushClip(const Mat4& transform, const Rect& area) {
    const PixelRect outer = _clips.back();
    // Rounds to whole pixels inside the outer clip: for 0 to 100, 20.6 gives 21, 130 gives 100 and
    // -5 gives 0. The limit is applied before the conversion, so a huge value does not overflow an
    // int. An area wholly outside ends up with no width or height, and IsOutOfSight then hides
    // every image.
    const auto within = [](float value, int start, int length) {
        return value > static_cast<float>(start)
                   ? static_cast<int>(std::min(value + 0.5f, static_cast<float>(start + length)))
                   : start;
    };
    const Rect pixels = ToPixels(transform, area);
    const int left = within(pixels.Min.x, outer.X, outer.Width);
    const int bottom = within(pixels.Min.y, outer.Y, outer.Height);
    _clips.push_back({left, bottom, within(pixels.Max.x, outer.X, outer.Width) - left,
                      within(pixels.Max.y, outer.Y, outer.Height) - bottom});
}

void DrawList::PopClip() {
    // The whole target stays at the bottom, because BatchFor and IsOutOfSight read the last clip
    // without asking.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

void DrawList::SetMask(const AlphaMask& mask) {
    // Each call makes a new index, so setting an equal mask again still starts a new batch.
    _mask = static_cast<int>(_masks.size());
    _masks.push_back(mask);
}

void DrawList::ClearMask() {
    // The masks themselves stay, since earlier batches refer to them by index.
    _mask = DrawBatch::NoMask;
}

Rect DrawList::ToPixels(const Mat4& transform, const Rect& area) const {
    Vec2 minimum(std::numeric_limits<float>::max());
    Vec2 maximum = -minimum;
    // All four corners count, because a turned transform can put any of them outermost.
    for (const Vec4& corner : Plane(_worldToClip, transform).Corners(area.Min, area.Max)) {
        const Vec2 pixel = (Vec2(corner) / corner.w + 1.0f) * 0.5f * _targetSize;
        minimum = glm::min(minimum, pixel);
        maximum = glm::max(maximum, pixel);
    }
    return Rect{minimum, maximum};
}

float DrawList::PixelsPerUnit(const Mat4& transform, Vec2 point) const {
    const Vec2 scales = Plane(_worldToClip, transform).PixelsPerUnit(point, _targetSize);
    // The larger axis, unlike NoteScale, which takes the smaller.
    return std::max(scales.x, scales.y);
}

DrawBatch& DrawList::BatchFor(const Sprite& sprite, TextureWrap wrap) {
    const auto fits = [&](const DrawBatch& batch) {
        return batch.Source == sprite.Source() && batch.Wrap == wrap && batch.Clip == _clips.back() &&
               batch.Mask == _mask;
    };
    // Only the last batch is tried, as joining an earlier one would change the painting order. The
    // returned reference holds until the next batch is added, and the caller must append its
    // indices before then.
    if (_batches.empty() || !fits(_batches.back())) {
        _batches.push_back({.Source = sprite.Source(),
                            .Wrap = wrap,
                            .Clip = _clips.back(),
                            .Mask = _mask,
                            .FirstIndex = static_cast<uint32_t>(_indices.size())});
    }
    DrawBatch& batch = _batches.back();
    // Opaque only while everything that joined is; a mask always calls for blending.
    batch.IsOpaque = batch.IsOpaque && (!sprite || sprite.IsOpaque()) && _mask == DrawBatch::NoMask;
    return batch;
}

bool DrawList::IsOutOfSight(std::span<const Vec4> corners) const {
    const PixelRect& clip = _clips.back();
    if (clip.Width <= 0 || clip.Height <= 0) {
        return true;
    }
    // The clip's edges in the range -1 to 1: x 200 on a target 800 wide is -0.5.
    const Vec2 low = Vec2(clip.X, clip.Y) * 2.0f / _targetSize - 1.0f;
    const Vec2 high = Vec2(clip.X + clip.Width, clip.Y + clip.Height) * 2.0f / _targetSize - 1.0f;
    // One bit for each side of the view that some corner is within. A corner that is not a number is within none.
    unsigned sides = 0;
    for (const Vec4& corner : corners) {
        // Compares against multiples of w instead of dividing, so corners at or behind the eye
        // need no special case.
        sides |= (corner.x > low.x * corner.w) << 0 | (corner.x < high.x * corner.w) << 1 |
                 (corner.y > low.y * corner.w) << 2 | (corner.y < high.y * corner.w) << 3 |
                 (corner.z > -corner.w) << 4 | (corner.z < corner.w) << 5;
    }
    // Hidden when all corners lie beyond the same side. An image past a corner of the view may
    // still be kept, which costs a few triangles but loses nothing visible.
    return sides != 0b111111;
}

} // namespace Brindle
