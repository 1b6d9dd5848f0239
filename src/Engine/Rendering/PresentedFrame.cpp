/*
 * Remembers the triangles, batches and masks of the frame on show and finds the pixel rectangles
 * that a new draw list changes. Compare first tests for what rules out a comparison, then goes
 * through the triangles, gathers their boxes into a bounded set of areas and reports these, no
 * change, or a default result where areas do not serve. Keep then stores the whole new frame,
 * while KeepAreas stores only the triangles that Compare took into its areas, so it needs the same
 * list that was just compared. Counts of still frames run alongside, for the leading batches that
 * stay the same.
 */
#include "Engine/Rendering/PresentedFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brindle {
namespace {

bool IsSameColor(Color a, Color b) {
    return a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
}

// The comparison is exact, so even the least movement counts as a change here; IsSlightChange
// judges its size later.
bool IsSameVertex(const Vertex& a, const Vertex& b) {
    return a.Position == b.Position && a.Uv == b.Uv && a.Tint == b.Tint;
}

// The smallest box that holds both: 10 by 10 at (0, 0) and 10 by 10 at (20, 5) give 30 by 15 at
// (0, 0). An empty box would still stretch the result, so FindChanged drops those before they get
// here.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.X, b.X);
    const int bottom = std::min(a.Y, b.Y);
    return {left, bottom, std::max(a.X + a.Width, b.X + b.Width) - left,
            std::max(a.Y + a.Height, b.Y + b.Height) - bottom};
}

// Widened before multiplying, so that the product is not limited to the range of an int.
int64_t AreaOf(const PixelRect& box) {
    return int64_t{box.Width} * box.Height;
}

/// A triangle with no area draws no pixel, wherever it lies.
bool CoversNothing(const std::array<Vec2, 3>& corners) {
    // The cross product of two sides is twice the triangle's area, with a sign for its winding,
    // which the absolute value removes.
    const Vec2 one = corners[1] - corners[0];
    const Vec2 other = corners[2] - corners[0];
    return std::abs(one.x * other.y - one.y * other.x) < 1e-6f;
}

/// The least and most x and y of a triangle's pixels between two rows, if it reaches between them.
std::optional<std::pair<Vec2, Vec2>> ExtentBetween(const std::array<Vec2, 3>& corners, float bottom, float top) {
    // Low starts above high, so if no point is taken they stay crossed and the last line returns
    // nothing.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    const auto take = [&](Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    // The part of a triangle between two rows is a convex shape whose corners are the triangle's
    // own corners in the band and the points where its sides cross the rows. Taking just these
    // gives its exact extent.
    for (size_t at = 0; at < 3; ++at) {
        const Vec2 one = corners[at];
        const Vec2 other = corners[(at + 1) % 3];
        if (one.y >= bottom && one.y <= top) {
            take(one);
        }
        for (const float row : {bottom, top}) {
            // Negative only if the side's ends lie strictly on either side of the row, so the
            // division below never meets a level side. An end right on the row was taken above.
            if ((one.y - row) * (other.y - row) < 0) {
                // A side from (0, 0) to (10, 20) crosses row 5 at x = 0 + 5 * 10 / 20 = 2.5.
                take({one.x + (row - one.y) * (other.x - one.x) / (other.y - one.y), row});
            }
        }
    }
    return low.x <= high.x ? std::optional(std::pair(low, high)) : std::nullopt;
}

/// The largest of its channels.
int TintStep(const Vertex& from, const Vertex& to) {
    // Channels are subtracted as ints, so a fall does not wrap round: from 250 to 10 is a step of
    // 240.
    const auto step = [&](size_t channel) { return std::abs(int{from.Tint[channel]} - int{to.Tint[channel]}); };
    return std::max({step(0), step(1), step(2), step(3)});
}

// Slight means the same texture coordinates, a tint step up to and including SlightTint, and a
// move along each axis that stays below SlightMove.
bool IsSlightChange(const Vertex& from, const Vertex& to, Vec2 fromPixel, Vec2 toPixel) {
    const Vec2 move = glm::abs(toPixel - fromPixel);
    return from.Uv == to.Uv && TintStep(from, to) <= PresentedFrame::SlightTint &&
           std::max(move.x, move.y) < PresentedFrame::SlightMove;
}

} // namespace

// The result is a default FrameChange wherever the frames cannot be compared or the areas would
// cover too much. Otherwise it lists areas or says that nothing is to be drawn. Without wantsAreas
// it only answers whether something is to be drawn, and stops at the first such change.
FrameChange PresentedFrame::Compare(const DrawList& list, Color ground, const Uploads& uploads, bool showsSlight,
                                    bool wantsAreas, std::optional<SlowMotion> waits) {
    _changed.clear();
    _areas.clear();
    _leavesOutSlight = false;
    // Only while comparing.
    struct Forget {
        const Uploads*& Comparing;
        // Clears the member through the reference on every way out, so no pointer to the caller's
        // uploads outlives the call. IsUploadedAnew reads it, so it has to be set before the masks
        // and batches are compared.
        ~Forget() { Comparing = nullptr; }
    } forget{_uploads = &uploads};
    _comparedUploadCount = uploads.Count;
    // If uploads happened since the kept frame and nothing can tell which pictures they touched,
    // any picture may have changed, and the comparison is given up.
    const bool knowsUploads = uploads.Count == _uploadCount || uploads.LatestOf;
    const bool isSameGround = _isKept && list.TargetSize() == _targetSize && IsSameColor(ground, _ground) &&
                              knowsUploads && HasSameMasks(list);
    // Counted ahead of the early returns, so that each call that wants areas updates the counts.
    // Where the frames cannot be compared, a first change at 0 resets them all.
    if (wantsAreas) {
        CountStillFrames(isSameGround ? FirstChangedBatch(list) : 0);
    }
    // The order matters: FindChanged reads a kept batch for each new one, which holds only once
    // HasSameBatches has found as many of both.
    if (!isSameGround || !HasSameBatches(list) || !FindChanged(list, wantsAreas ? nullptr : &showsSlight)) {
        return {};
    }
    // A change may wait only if it is not sudden and both its move and its tint step lie below the
    // limits; one that reaches either limit is drawn.
    const auto isSlow = [&](const Changed& changed) {
        return waits && !changed.IsSudden && changed.Move < waits->Move && changed.TintStep < waits->TintStep;
    };
    for (Changed& changed : _changed) {
        if ((!changed.IsSlight || showsSlight) && !isSlow(changed)) {
            changed.IsInAreas = true;
            AddArea(changed.Box);
        }
    }
    // Runs once all direct choices are made, since it spreads from the taken triangles. The flag
    // below is worked out after it, because it may take slight changes that were left out at
    // first.
    TakeWhatTouchesTaken(list);
    for (const Changed& changed : _changed) {
        _leavesOutSlight = _leavesOutSlight || (changed.IsSlight && !showsSlight && !changed.IsInAreas);
    }
    if (_areas.empty()) {
        return {.What = FrameChange::Kind::None, .LeavesOutSlight = _leavesOutSlight};
    }
    JoinOverlaps();
    // Areas that still overlap count their common pixels twice, so the sum can only err towards
    // giving up on areas.
    int64_t covered = 0;
    for (const PixelRect& area : _areas) {
        covered += AreaOf(area);
    }
    if (static_cast<double>(covered) >= WholeShare * static_cast<double>(_targetSize.x * _targetSize.y)) {
        return {};
    }
    FrameChange change{.What = FrameChange::Kind::Areas, .Areas = _areas, .LeavesOutSlight = _leavesOutSlight};
    // The largest steps are those of the changes in the areas; what was left out does not raise
    // them.
    for (const Changed& changed : _changed) {
        if (changed.IsInAreas) {
            change.LargestMove = std::max(change.LargestMove, changed.Move);
            change.LargestTintStep = std::max(change.LargestTintStep, changed.TintStep);
            change.IsSudden = change.IsSudden || changed.IsSudden;
        }
    }
    return change;
}

// Compares each triangle with the kept one at the same place in its batch. With a null pointer it
// records all changes in _changed; otherwise it records none and returns false at the first that
// is to be drawn. It also returns false if a corner has no pixel in the target, and Compare then
// gives up on areas.
bool PresentedFrame::FindChanged(const DrawList& list, const bool* stopsAtDrawnChange) {
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    const std::span<const DrawBatch> batches = list.Batches();
    const auto corner = [&](size_t triangle, size_t index) -> const Vertex& {
        return vertices[indices[triangle * 3 + index]];
    };
    // In whole pixels, with one more round it for what filtering reaches at the edges.
    const auto toBox = [&](Vec2 low, Vec2 high) {
        // From 10.4 to 20.2 the box runs from 9 to 22. Something wholly beyond an edge is clamped
        // to that edge at both ends, which leaves a width or height of 0, and the next function
        // drops it.
        const Vec2 min = glm::clamp(glm::floor(low) - 1.0f, Vec2(0), _targetSize);
        const Vec2 max = glm::clamp(glm::ceil(high) + 1.0f, min, _targetSize);
        return PixelRect{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x - min.x),
                         static_cast<int>(max.y - min.y)};
    };
    // False where it stops. Without areas to find, the changes need not be kept.
    const auto add = [&](const Changed& changed) {
        if (changed.Box.Width <= 0 || changed.Box.Height <= 0) {
            return true;
        }
        if (stopsAtDrawnChange != nullptr) {
            // Here a true result means that the search goes on: a slight change that is not to be
            // shown is noted and passed over, while another ends it.
            const bool waits = changed.IsSlight && !*stopsAtDrawnChange;
            _leavesOutSlight = _leavesOutSlight || waits;
            return waits;
        }
        _changed.push_back(changed);
        return true;
    };
    // A large triangle, such as one half of a road seen in depth, is boxed in bands of rows: its box alone would hold
    // much that it does not reach, and what lies in front there would be drawn again for nothing.
    const auto addTriangle = [&](const Changed& changed, const std::array<Vec2, 3>& fromCorners,
                                 const std::array<Vec2, 3>& toCorners, Vec2 low, Vec2 high) {
        const auto ownArea = [](const std::array<Vec2, 3>& corners) {
            const Vec2 size = glm::max(glm::max(corners[0], corners[1]), corners[2]) -
                              glm::min(glm::min(corners[0], corners[1]), corners[2]);
            return static_cast<double>(size.x) * static_cast<double>(size.y);
        };
        // The old and new places are measured apart. A small triangle that jumps far therefore
        // keeps a single box, although that box spans both places.
        const double largest = std::max(ownArea(fromCorners), ownArea(toCorners));
        if (stopsAtDrawnChange != nullptr ||
            largest < LargeTriangleShare * static_cast<double>(_targetSize.x * _targetSize.y)) {
            return add(changed);
        }
        const float bandHeight = _targetSize.y / static_cast<float>(TriangleBands);
        // Only the target's rows: a corner just in front of the eye may lie a world away from them.
        const float top = std::min(high.y, _targetSize.y);
        // Bands start at multiples of their height, so those of different triangles line up. With
        // bands of 90 rows, a triangle whose lowest point is at 200 starts at floor(200 / 90) * 90
        // = 180.
        for (float bottom = std::floor(std::max(low.y, 0.0f) / bandHeight) * bandHeight; bottom < top;
             bottom += bandHeight) {
            const auto from = ExtentBetween(fromCorners, bottom, bottom + bandHeight);
            const auto to = ExtentBetween(toCorners, bottom, bottom + bandHeight);
            if (from || to) {
                Changed band = changed;
                // The box must hold the old and the new extent, since old pixels have to be
                // painted over. If just one of them reaches this band, it stands in for the other.
                band.Box = toBox(glm::min(from ? from->first : to->first, to ? to->first : from->first),
                                 glm::max(from ? from->second : to->second, to ? to->second : from->second));
                add(band);
            }
        }
        return true;
    };
    for (size_t index = 0; index < batches.size(); ++index) {
        const DrawBatch& batch = batches[index];
        const Batch& kept = _batches[index];
        // Triangles are numbered across the whole index list, so a batch's first index has to be a
        // multiple of three for its corners to line up.
        const size_t first = batch.FirstIndex / 3;
        const size_t count = batch.IndexCount / 3;
        const std::span<const Vertex> shown = std::span(_shown).subspan(kept.FirstTriangle * 3, kept.TriangleCount * 3);
        if (count != kept.TriangleCount) {
            // Something came or went: all that the batch drew and draws is new, as a road that gains a tile ahead
            // and loses one behind; each triangle is boxed on its own.
            const auto addWhole = [&](const std::span<const Vertex> corners) {
                std::array<Vec2, 3> pixels;
                for (size_t at = 0; at < 3; ++at) {
                    const std::optional<Vec2> pixel = ToTargetPixel(corners[at], _targetSize);
                    if (!pixel) {
                        return false;
                    }
                    pixels[at] = *pixel;
                }
                const Vec2 low = glm::min(glm::min(pixels[0], pixels[1]), pixels[2]);
                const Vec2 high = glm::max(glm::max(pixels[0], pixels[1]), pixels[2]);
                // A triangle without area counts as handled, not as a failure. No triangle number
                // is given, as old and new ones no longer match; KeepAreas stores such a batch
                // anew as a whole.
                return CoversNothing(pixels) || addTriangle({.Batch = index, .Box = toBox(low, high), .IsSudden = true},
                                                            pixels, pixels, low, high);
            };
            // The old triangles are boxed as well as the new: where one has gone, its pixels must
            // be drawn again to show what lay behind it.
            for (size_t number = 0; number < kept.TriangleCount; ++number) {
                if (!addWhole(shown.subspan(number * 3, 3))) {
                    return false;
                }
            }
            for (size_t triangle = first; triangle < first + count; ++triangle) {
                const std::array<Vertex, 3> corners{corner(triangle, 0), corner(triangle, 1), corner(triangle, 2)};
                if (!addWhole(corners)) {
                    return false;
                }
            }
            continue;
        }
        // With another picture, another revision or a fresh upload, the same vertices show
        // different pixels. Every triangle of the batch then counts as changed, and as sudden, so
        // neither showsSlight nor waits can hold it back.
        const bool hasNewPixels = !kept.Source.Is(batch.Source) ||
                                  (batch.Source && batch.Source->Revision() != kept.Revision) ||
                                  IsUploadedAnew(batch.Source);
        for (size_t number = 0; number < count; ++number) {
            const std::span<const Vertex> was = shown.subspan(number * 3, 3);
            const size_t triangle = first + number;
            if (!hasNewPixels && IsSameVertex(was[0], corner(triangle, 0)) &&
                IsSameVertex(was[1], corner(triangle, 1)) && IsSameVertex(was[2], corner(triangle, 2))) {
                continue;
            }
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            bool isSlight = !hasNewPixels;
            bool isSudden = hasNewPixels;
            float move = 0;
            int tintStep = 0;
            std::array<Vec2, 3> fromCorners;
            std::array<Vec2, 3> toCorners;
            for (size_t at = 0; at < 3; ++at) {
                const std::optional<Vec2> from = ToTargetPixel(was[at], _targetSize);
                const std::optional<Vec2> to = ToTargetPixel(corner(triangle, at), _targetSize);
                if (!from || !to) {
                    return false;
                }
                fromCorners[at] = *from;
                toCorners[at] = *to;
                // The box spans the corners of both frames, so drawing it clears the old place and
                // fills the new one.
                low = glm::min(low, glm::min(*from, *to));
                high = glm::max(high, glm::max(*from, *to));
                // One corner that changes more than slightly makes the whole triangle more than
                // slight, and one corner with new texture coordinates makes it sudden.
                isSlight = isSlight && IsSlightChange(was[at], corner(triangle, at), *from, *to);
                isSudden = isSudden || was[at].Uv != corner(triangle, at).Uv;
                const Vec2 moved = glm::abs(*to - *from);
                move = std::max({move, moved.x, moved.y});
                tintStep = std::max(tintStep, TintStep(was[at], corner(triangle, at)));
            }
            // Such as something scaled to nothing along one axis.
            if (CoversNothing(fromCorners) && CoversNothing(toCorners)) {
                continue;
            }
            const Changed changed{.Batch = index,
                                  .Triangle = triangle,
                                  .Box = toBox(low, high),
                                  .IsSlight = isSlight,
                                  .Move = move,
                                  .TintStep = tintStep,
                                  .IsSudden = isSudden};
            if (!addTriangle(changed, fromCorners, toCorners, low, high)) {
                return false;
            }
        }
    }
    return true;
}

// Takes left-out triangles that share a corner with a taken one of the same batch, and then their
// neighbours in turn. Otherwise one side of a shared edge would be drawn at its new place and the
// other kept at its old one, which could open a gap between them.
void PresentedFrame::TakeWhatTouchesTaken(const DrawList& list) {
    // Corners this close are one corner, whatever their transforms rounded.
    constexpr float Near = 1.0f / 32;
    // A cell is twice as wide as the tolerance, so two corners that count as one lie in the same
    // cell or in adjacent ones. Corners at x = 0.06 and 0.07 fall in cells 0 and 1, though they
    // are only 0.01 apart.
    constexpr float Cell = 2 * Near;
    const auto cellOf = [](Vec2 pixel) { return Vec2(std::floor(pixel.x / Cell), std::floor(pixel.y / Cell)); };
    const auto keyOf = [](Vec2 cell) {
        // Each coordinate gets its own half of the key. Going through 32 unsigned bits keeps a
        // negative y from spreading its sign over the half that holds x.
        return (static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int32_t>(cell.x))) << 32) |
               static_cast<uint32_t>(static_cast<int32_t>(cell.y));
    };
    const auto cornersOf = [&](size_t triangle) {
        std::array<Vec2, 3> pixels;
        for (size_t at = 0; at < 3; ++at) {
            // Each was found in the target when the triangle was compared.
            pixels[at] = ToTargetPixel(list.Vertices()[list.Indices()[triangle * 3 + at]], _targetSize).value();
        }
        return pixels;
    };
    // The changes of one batch lie together, a triangle's bands one after another.
    for (size_t begin = 0; begin < _changed.size();) {
        size_t end = begin;
        bool hasTaken = false;
        bool hasLeftOut = false;
        while (end < _changed.size() && _changed[end].Batch == _changed[begin].Batch) {
            const bool isTriangle = _changed[end].Triangle.has_value();
            hasTaken = hasTaken || (isTriangle && _changed[end].IsInAreas);
            hasLeftOut = hasLeftOut || (isTriangle && !_changed[end].IsInAreas);
            ++end;
        }
        // Only a batch with both kinds has anything to spread. Its changes all carry a triangle
        // number, because FindChanged records a batch either with numbers throughout or, where the
        // count differs, with none.
        if (hasTaken && hasLeftOut) {
            _leftOut.clear();
            _leftOutByCell.clear();
            _takenCorners.clear();
            for (size_t at = begin; at < end;) {
                const size_t triangle = _changed[at].Triangle.value();
                size_t last = at + 1;
                while (last < end && _changed[last].Triangle == triangle) {
                    ++last;
                }
                const std::array<Vec2, 3> corners = cornersOf(triangle);
                // The first band speaks for all: a triangle's bands differ only in their boxes, so
                // Compare has taken all of them or none.
                if (_changed[at].IsInAreas) {
                    _takenCorners.insert(_takenCorners.end(), corners.begin(), corners.end());
                } else {
                    for (const Vec2& corner : corners) {
                        _leftOutByCell.emplace(keyOf(cellOf(corner)), _leftOut.size());
                    }
                    _leftOut.push_back({.FirstChange = at, .EndChange = last, .Corners = corners});
                }
                at = last;
            }
            while (!_takenCorners.empty()) {
                // Copied, because the corners added further down may move the vector's storage.
                const Vec2 taken = _takenCorners.back();
                _takenCorners.pop_back();
                const Vec2 cell = cellOf(taken);
                for (float dx = -1; dx <= 1; ++dx) {
                    for (float dy = -1; dy <= 1; ++dy) {
                        // The cells only narrow the search. They may also hold corners that are
                        // farther away, so the real distance is tested below.
                        const auto [from, to] = _leftOutByCell.equal_range(keyOf(cell + Vec2(dx, dy)));
                        for (auto found = from; found != to; ++found) {
                            LeftOut& left = _leftOut[found->second];
                            const auto touches = [&](Vec2 corner) {
                                return std::max(std::abs(corner.x - taken.x), std::abs(corner.y - taken.y)) <= Near;
                            };
                            if (left.IsTaken || std::ranges::none_of(left.Corners, touches)) {
                                continue;
                            }
                            // Set before its corners are added, so each triangle is taken at most
                            // once and the loop ends.
                            left.IsTaken = true;
                            for (size_t change = left.FirstChange; change < left.EndChange; ++change) {
                                _changed[change].IsInAreas = true;
                                AddArea(_changed[change].Box);
                            }
                            _takenCorners.insert(_takenCorners.end(), left.Corners.begin(), left.Corners.end());
                        }
                    }
                }
            }
        }
        begin = end;
    }
}

// Keeps at most MostAreas rectangles that together hold every box added. Once the list is full,
// the box goes into the area that grows by the fewest pixels to hold it.
void PresentedFrame::AddArea(const PixelRect& box) {
    for (const PixelRect& area : _areas) {
        if (Union(area, box) == area) {
            return;
        }
    }
    if (_areas.size() < MostAreas) {
        _areas.push_back(box);
        return;
    }
    PixelRect* least = &_areas.front();
    for (PixelRect& area : _areas) {
        if (AreaOf(Union(area, box)) - AreaOf(area) < AreaOf(Union(*least, box)) - AreaOf(*least)) {
            least = &area;
        }
    }
    *least = Union(*least, box);
}

/// Two areas that overlap are drawn as one where that draws no more pixels, as the boxes round the triangles of a
/// scrolling road do, so that no pixel there is drawn twice.
void PresentedFrame::JoinOverlaps() {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t one = 0; one < _areas.size() && !joined; ++one) {
            for (size_t other = one + 1; other < _areas.size() && !joined; ++other) {
                const PixelRect both = Union(_areas[one], _areas[other]);
                // Squares of 10 by 10 at x = 0 and x = 5 join, as 150 is no more than 200. Set off
                // by 9 along both axes, they would need 361 and stay apart despite their overlap.
                if (AreaOf(both) <= AreaOf(_areas[one]) + AreaOf(_areas[other])) {
                    _areas[one] = both;
                    _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(other));
                    // Ends both inner loops, since the indices have shifted and the grown area may
                    // now join one that was already passed. Each round removes an area, so this
                    // comes to an end.
                    joined = true;
                }
            }
        }
    }
}

// Stores the complete list as the frame on show. The caller gives the upload count that this frame
// reflects; later uploads are told by their higher numbers.
void PresentedFrame::Keep(const DrawList& list, Color ground, uint64_t uploadCount) {
    _isKept = true;
    _targetSize = list.TargetSize();
    _ground = ground;
    _uploadCount = uploadCount;
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    _shown.clear();
    // Assigned in place, so that a frame like the last allocates nothing.
    _batches.resize(list.Batches().size());
    for (size_t index = 0; index < _batches.size(); ++index) {
        const DrawBatch& batch = list.Batches()[index];
        // Called before the batch's vertices are added, so the current length is where its
        // triangles will start.
        KeepBatch(index, batch, _shown.size() / 3);
        // Corners are stored one by one without indices, so triangle n of a batch is found by
        // position alone. Dividing and multiplying by three drops indices that make no full
        // triangle.
        for (uint32_t at = batch.FirstIndex; at < batch.FirstIndex + batch.IndexCount / 3 * 3; ++at) {
            _shown.push_back(vertices[indices[at]]);
        }
    }
    ExtendSequence();
    _stillFrames.resize(_batches.size());
    _masks.resize(list.Masks().size());
    for (size_t index = 0; index < _masks.size(); ++index) {
        const AlphaMask& mask = list.Masks()[index];
        Mask& kept = _masks[index];
        for (size_t shape = 0; shape < mask.Shapes.size(); ++shape) {
            kept.Shapes[shape] = {.Source = KeptSource(mask.Shapes[shape].Outline.Source()),
                                  .Region = mask.Shapes[shape].Outline.Region(),
                                  .ScreenArea = mask.Shapes[shape].ScreenArea};
        }
        kept.Mode = mask.Mode;
        kept.CutOff = mask.CutOff;
    }
}

void PresentedFrame::KeepBatch(size_t index, const DrawBatch& batch, size_t firstTriangle) {
    _batches[index] = {.Source = KeptSource(batch.Source),
                       .Revision = batch.Source ? batch.Source->Revision() : 0,
                       .Wrap = batch.Wrap,
                       .Clip = batch.Clip,
                       .Mask = batch.Mask,
                       .IsOpaque = batch.IsOpaque,
                       .FirstTriangle = firstTriangle,
                       .TriangleCount = batch.IndexCount / 3};
}

// Valid only after Compare has returned areas for this list, as it reads _changed and counts on
// equal numbers of batches. The target size, ground and masks need no update, since Compare has
// found them unchanged.
void PresentedFrame::KeepAreas(const DrawList& list) {
    // An upload while the areas are drawn reaches only them: what draws from that picture elsewhere is drawn next.
    _uploadCount = _comparedUploadCount;
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    _isTakenNew.assign(indices.size() / 3, 0);
    for (const Changed& changed : _changed) {
        if (changed.IsInAreas && changed.Triangle) {
            _isTakenNew[*changed.Triangle] = 1;
        }
    }
    // What was left out stays as it was shown, so that its slight changes add up. A batch whose triangles changed
    // in number is drawn anew.
    _nextShown.clear();
    for (size_t index = 0; index < _batches.size(); ++index) {
        const DrawBatch& batch = list.Batches()[index];
        // A copy, because KeepBatch overwrites this entry while its old first triangle and count
        // are still needed.
        const Batch kept = _batches[index];
        const size_t first = batch.FirstIndex / 3;
        const size_t count = batch.IndexCount / 3;
        KeepBatch(index, batch, _nextShown.size() / 3);
        for (size_t number = 0; number < count; ++number) {
            const size_t at = (first + number) * 3;
            const bool isNew = count != kept.TriangleCount || _isTakenNew[first + number] != 0;
            for (size_t corner = 0; corner < 3; ++corner) {
                // Changes that were never recorded, such as those outside the target, also keep
                // their old vertices and are compared with them again next time.
                _nextShown.push_back(isNew ? vertices[indices[at + corner]]
                                           : _shown[(kept.FirstTriangle + number) * 3 + corner]);
            }
        }
    }
    // The old vertices are read until the last batch is done, so the new ones are built apart.
    // Swapping keeps both buffers for reuse.
    std::swap(_shown, _nextShown);
    ExtendSequence();
}

// Returns how many leading batches are exactly as kept, in state, picture and vertices. Slight
// changes count too, so a batch with one that was left out is not still.
size_t PresentedFrame::FirstChangedBatch(const DrawList& list) const {
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    const std::span<const DrawBatch> batches = list.Batches();
    const size_t count = std::min(batches.size(), _batches.size());
    for (size_t index = 0; index < count; ++index) {
        const DrawBatch& batch = batches[index];
        const Batch& kept = _batches[index];
        if (batch.Wrap != kept.Wrap || batch.Clip != kept.Clip || batch.Mask != kept.Mask ||
            batch.IsOpaque != kept.IsOpaque || batch.IndexCount / 3 != kept.TriangleCount ||
            !kept.Source.Is(batch.Source) || (batch.Source && batch.Source->Revision() != kept.Revision) ||
            IsUploadedAnew(batch.Source)) {
            return index;
        }
        const std::span<const Vertex> shown = std::span(_shown).subspan(kept.FirstTriangle * 3, kept.TriangleCount * 3);
        for (size_t corner = 0; corner < shown.size(); ++corner) {
            if (!IsSameVertex(shown[corner], vertices[indices[batch.FirstIndex + corner]])) {
                return index;
            }
        }
    }
    return count;
}

void PresentedFrame::CountStillFrames(size_t firstChanged) {
    _stillFrames.resize(_batches.size());
    for (size_t index = 0; index < _stillFrames.size(); ++index) {
        // With counts of 5, 5 and 2 and a first change at 1, the result is 6, 0 and 0. All behind
        // a changed batch start again, so the counts never rise from one batch to the next.
        _stillFrames[index] = index < firstChanged ? _stillFrames[index] + 1 : 0;
    }
}

// Gives the length of the leading run that has been still for at least this many frames: counts of
// 6, 0 and 0 give 1 for 3 frames. For 0 frames it gives all batches.
size_t PresentedFrame::StillBatches(uint32_t frames) const {
    const auto moving = std::ranges::find_if(_stillFrames, [&](uint32_t still) { return still < frames; });
    return static_cast<size_t>(moving - _stillFrames.begin());
}

// Holds 0, 1, 2 and so on, at least one number for each kept vertex, which is the index list for
// corners stored without sharing. It only grows, so a shorter frame costs nothing.
void PresentedFrame::ExtendSequence() {
    while (_sequence.size() < _shown.size()) {
        _sequence.push_back(static_cast<uint32_t>(_sequence.size()));
    }
}

// Leaves out the picture and the triangle count on purpose of the later step: FindChanged can box
// those changes, but not a change of clip, mask, wrapping or opacity.
bool PresentedFrame::HasSameBatches(const DrawList& list) const {
    return std::ranges::equal(list.Batches(), _batches, [](const DrawBatch& batch, const Batch& kept) {
        return batch.Wrap == kept.Wrap && batch.Clip == kept.Clip && batch.Mask == kept.Mask &&
               batch.IsOpaque == kept.IsOpaque;
    });
}

// A changed mask may alter pixels whose triangles stayed the same, so Compare gives up on areas
// for it. A fresh upload of a mask's picture counts as a change as well.
bool PresentedFrame::HasSameMasks(const DrawList& list) const {
    return std::ranges::equal(list.Masks(), _masks, [&](const AlphaMask& mask, const Mask& kept) {
        return mask.Mode == kept.Mode && mask.CutOff == kept.CutOff &&
               std::ranges::equal(mask.Shapes, kept.Shapes, [&](const AlphaMask::Shape& shape, const MaskShape& same) {
                   return same.Source.Is(shape.Outline.Source()) && shape.Outline.Region() == same.Region &&
                          shape.ScreenArea == same.ScreenArea && !IsUploadedAnew(shape.Outline.Source());
               });
    });
}

bool PresentedFrame::IsUploadedAnew(const std::shared_ptr<const PictureSource>& source) const {
    if (_uploads == nullptr || _uploads->Count == _uploadCount) {
        return false;
    }
    // Kept at count 12, a picture last uploaded as number 14 is new and one uploaded as number 9
    // is not. A batch without a picture never is.
    return source && _uploads->LatestOf && _uploads->LatestOf(*source) > _uploadCount;
}

} // namespace Brindle
