#include "Engine/Rendering/DrawSubmitter.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"

#include <algorithm>
#include <limits>

namespace Brindle {

DrawSubmitter::DrawSubmitter(std::unique_ptr<IRenderBackend> backend)
    : _backend(std::move(backend)), _textures(*_backend) {}

namespace {

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.X, b.X);
    const int bottom = std::max(a.Y, b.Y);
    const int right = std::min(a.X + a.Width, b.X + b.Width);
    const int top = std::min(a.Y + a.Height, b.Y + b.Height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

Vec4 Premultiplied(Color ground) {
    return Vec4(ground.R, ground.G, ground.B, 1) * ground.A;
}

} // namespace

void DrawSubmitter::Submit(const DrawList& list, RenderTarget target, Color ground) {
    Gather(list);
    JoinCalls(list.Vertices(), list.Indices(), _calls, list.TargetSize());
    _callCount = _joinedCalls.size();
    const IVec2 size = list.TargetSize();
    _backend->Begin(target, size.x, size.y, Premultiplied(ground));
    _backend->Draw(list.Vertices(), _joinedIndices, _joinedCalls);
}

void DrawSubmitter::SubmitRepair(const DrawList& list, Color ground, std::span<const PixelRect> areas,
                                 std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                                 Backdrop backdrop) {
    Gather(list);
    const IVec2 size = list.TargetSize();
    const size_t firstCall = _firstCalls[std::min(backdrop.Batches, list.Batches().size())];
    if (backdrop.IsRedrawn) {
        _backend->DrawBackdrop(size.x, size.y, Premultiplied(ground), vertices, indices,
                               std::span(_calls).first(firstCall));
    }
    JoinCalls(vertices, indices, std::span(_calls).subspan(firstCall), list.TargetSize());
    const bool isWhole = areas.size() == 1 && areas.front() == PixelRect{0, 0, size.x, size.y};
    _repairCalls.clear();
    _repairIndices.clear();
    Disjoin(areas);
    // Where areas do not overlap, the order in which they are drawn does not show, so each call is drawn into all of
    // them before the next: the software rasteriser then sets its state up once, and no pixel is drawn twice.
    for (const DrawCall& call : _joinedCalls) {
        for (const PixelRect& piece : _pieces) {
            const PixelRect clip = Intersection(call.Clip, piece);
            if (clip.Width <= 0 || clip.Height <= 0) {
                continue;
            }
            DrawCall repair = call;
            repair.Clip = clip;
            if (!isWhole) {
                // A software rasteriser transforms and sets up every triangle of a call on this thread, wherever
                // the scissor lets it draw, so each area gets only the triangles that reach it.
                repair.FirstIndex = static_cast<uint32_t>(_repairIndices.size());
                for (uint32_t triangle = call.FirstIndex / 3; triangle < (call.FirstIndex + call.IndexCount) / 3;
                     ++triangle) {
                    if (Meets(_joinedBoxes[triangle], clip)) {
                        _repairIndices.insert(_repairIndices.end(), _joinedIndices.begin() + triangle * 3,
                                              _joinedIndices.begin() + triangle * 3 + 3);
                    }
                }
                repair.IndexCount = static_cast<uint32_t>(_repairIndices.size()) - repair.FirstIndex;
                if (repair.IndexCount == 0) {
                    continue;
                }
            }
            _repairCalls.push_back(repair);
        }
    }
    if (firstCall > 0) {
        FindUncovered(vertices, list.TargetSize());
    }
    _backend->BeginRepair(size.x, size.y, Premultiplied(ground), _pieces, firstCall > 0, _uncovered);
    _backend->Draw(vertices, isWhole ? _joinedIndices : _repairIndices, _repairCalls);
    _callCount = _repairCalls.size();
}

/// Into `_pieces`: bands of rows between the areas' edges, in each the runs of columns that areas cover, and a run
/// that goes on as the same run in the band above is one piece with it.
void DrawSubmitter::Disjoin(std::span<const PixelRect> areas) {
    _pieces.clear();
    _edges.clear();
    for (const PixelRect& area : areas) {
        if (area.Width > 0 && area.Height > 0) {
            _edges.push_back(area.Y);
            _edges.push_back(area.Y + area.Height);
        }
    }
    std::ranges::sort(_edges);
    _edges.erase(std::ranges::unique(_edges).begin(), _edges.end());
    for (size_t band = 0; band + 1 < _edges.size(); ++band) {
        const int bottom = _edges[band];
        const int top = _edges[band + 1];
        _runs.clear();
        for (const PixelRect& area : areas) {
            if (area.Width > 0 && area.Y <= bottom && area.Y + area.Height >= top) {
                _runs.emplace_back(area.X, area.X + area.Width);
            }
        }
        std::ranges::sort(_runs);
        for (size_t run = 0; run < _runs.size();) {
            auto [left, right] = _runs[run];
            for (++run; run < _runs.size() && _runs[run].first <= right; ++run) {
                right = std::max(right, _runs[run].second);
            }
            const auto below = std::ranges::find_if(_pieces, [&](const PixelRect& piece) {
                return piece.Y + piece.Height == bottom && piece.X == left && piece.X + piece.Width == right;
            });
            if (below != _pieces.end()) {
                below->Height = top - below->Y;
            } else {
                _pieces.push_back({left, bottom, right - left, top - bottom});
            }
        }
    }
}

/// Into `_uncovered`: the parts of the pieces where the backdrop may show. A call drawn without blending draws its
/// own pixels whatever lay beneath, so the backdrop is not copied in cells of pixels that lie wholly within one of
/// such a call's triangles, such as a road's: what is drawn there before it does not show either.
void DrawSubmitter::FindUncovered(std::span<const Vertex> vertices, Vec2 targetSize) {
    constexpr int Cell = 16;

    _uncovered.clear();
    for (const PixelRect& piece : _pieces) {
        const int columns = (piece.Width + Cell - 1) / Cell;
        const int rows = (piece.Height + Cell - 1) / Cell;
        const auto cellOf = [&](int column, int row) {
            const int x = piece.X + column * Cell;
            const int y = piece.Y + row * Cell;
            return PixelRect{x, y, std::min(Cell, piece.X + piece.Width - x),
                             std::min(Cell, piece.Y + piece.Height - y)};
        };
        _coveredCells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
        bool coversAny = false;
        for (const DrawCall& call : _joinedCalls) {
            if (call.NeedsBlending || call.Mask) {
                continue;
            }
            const PixelRect clip = Intersection(call.Clip, piece);
            if (clip.Width <= 0 || clip.Height <= 0) {
                continue;
            }
            const uint32_t end = (call.FirstIndex + call.IndexCount) / 3;
            for (uint32_t triangle = call.FirstIndex / 3; triangle < end; ++triangle) {
                // A quad drawn as two triangles that share a diagonal, (a, b, c) and (a, c, d), covers as one.
                const std::span<const uint32_t> first = std::span(_joinedIndices).subspan(triangle * 3, 3);
                std::array<uint32_t, 4> ids{first[0], first[1], first[2], 0};
                size_t count = 3;
                const auto isAt = [&](size_t index, uint32_t corner) {
                    return vertices[_joinedIndices[index]].Position == vertices[corner].Position;
                };
                if (triangle + 1 < end && isAt(triangle * 3 + 3, first[0]) && isAt(triangle * 3 + 4, first[2])) {
                    ids[3] = _joinedIndices[triangle * 3 + 5];
                    count = 4;
                }
                std::array<glm::dvec2, 4> corners;
                bool isInFront = true;
                for (size_t corner = 0; corner < count && isInFront; ++corner) {
                    const Vertex& vertex = vertices[ids[corner]];
                    const std::optional<Vec2> pixel = ToTargetPixel(vertex, targetSize);
                    // One that reaches past the near or far plane is cut there.
                    isInFront = pixel && std::abs(vertex.Position.z) < vertex.Position.w;
                    corners[corner] = pixel ? glm::dvec2(*pixel) : glm::dvec2();
                }
                const auto turnAt = [&](size_t corner) {
                    const glm::dvec2 in = corners[(corner + 1) % count] - corners[corner];
                    const glm::dvec2 out = corners[(corner + 2) % count] - corners[(corner + 1) % count];
                    return in.x * out.y - in.y * out.x;
                };
                double turn = turnAt(0);
                if (count == 4 && !(turn * turnAt(1) > 0 && turn * turnAt(2) > 0 && turn * turnAt(3) > 0)) {
                    count = 3;
                    turn = turnAt(0);
                }
                if (!isInFront || std::abs(turn) < 1) {
                    continue;
                }
                TriangleBox box = _joinedBoxes[triangle];
                if (count == 4) {
                    ++triangle;
                    box = {glm::min(box.Low, _joinedBoxes[triangle].Low),
                           glm::max(box.High, _joinedBoxes[triangle].High)};
                }
                const IVec2 low = glm::max(box.Low, IVec2(clip.X, clip.Y));
                const IVec2 high = glm::min(box.High, IVec2(clip.X + clip.Width, clip.Y + clip.Height));
                if (high.x - low.x < 2 * Cell || high.y - low.y < 2 * Cell) {
                    continue;
                }
                // A cell whose corners lie inside holds pixel centres at least half a pixel inside each edge, far
                // more than the rasteriser's rounding moves an edge.
                const auto isInside = [&](double x, double y) {
                    for (size_t edge = 0; edge < count; ++edge) {
                        const glm::dvec2& from = corners[edge];
                        const glm::dvec2& to = corners[(edge + 1) % count];
                        if (((to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x)) * turn < 0) {
                            return false;
                        }
                    }
                    return true;
                };
                // The cells within both, and the corners that they share, each looked at once.
                const auto firstWithin = [&](int from, int start) {
                    return std::max((from - start + Cell - 1) / Cell, 0);
                };
                const auto endWithin = [&](int to, int start, int length, int count) {
                    return to >= start + length ? count : std::max((to - start) / Cell, 0);
                };
                const int firstColumn = firstWithin(low.x, piece.X);
                const int endColumn = endWithin(high.x, piece.X, piece.Width, columns);
                const int firstRow = firstWithin(low.y, piece.Y);
                const int endRow = endWithin(high.y, piece.Y, piece.Height, rows);
                if (firstColumn >= endColumn || firstRow >= endRow) {
                    continue;
                }
                const auto across = static_cast<size_t>(endColumn - firstColumn + 1);
                _insideCorners.resize(across * static_cast<size_t>(endRow - firstRow + 1));
                for (int row = firstRow; row <= endRow; ++row) {
                    const double y = std::min(piece.Y + row * Cell, piece.Y + piece.Height);
                    for (int column = firstColumn; column <= endColumn; ++column) {
                        const double x = std::min(piece.X + column * Cell, piece.X + piece.Width);
                        _insideCorners[static_cast<size_t>(row - firstRow) * across +
                                       static_cast<size_t>(column - firstColumn)] = isInside(x, y) ? 1 : 0;
                    }
                }
                for (int row = firstRow; row < endRow; ++row) {
                    const uint8_t* below = &_insideCorners[static_cast<size_t>(row - firstRow) * across];
                    const uint8_t* above = below + across;
                    for (int column = firstColumn; column < endColumn; ++column) {
                        const auto at = static_cast<size_t>(column - firstColumn);
                        if ((below[at] & below[at + 1] & above[at] & above[at + 1]) != 0) {
                            _coveredCells[static_cast<size_t>(row * columns + column)] = 1;
                            coversAny = true;
                        }
                    }
                }
            }
        }
        if (!coversAny) {
            _uncovered.push_back(piece);
            continue;
        }
        // Runs of cells in each row, and a run that goes on as the same run in the row above is one part with it.
        const size_t first = _uncovered.size();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns;) {
                if (_coveredCells[static_cast<size_t>(row * columns + column)] != 0) {
                    ++column;
                    continue;
                }
                const PixelRect start = cellOf(column, row);
                while (column < columns && _coveredCells[static_cast<size_t>(row * columns + column)] == 0) {
                    ++column;
                }
                const PixelRect end = cellOf(column - 1, row);
                const PixelRect run{start.X, start.Y, end.X + end.Width - start.X, start.Height};
                const auto below = std::find_if(
                    _uncovered.begin() + static_cast<ptrdiff_t>(first), _uncovered.end(), [&](const PixelRect& part) {
                        return part.Y + part.Height == run.Y && part.X == run.X && part.Width == run.Width;
                    });
                if (below != _uncovered.end()) {
                    below->Height += run.Height;
                } else {
                    _uncovered.push_back(run);
                }
            }
        }
    }
}

/// Each state that a call sets costs a software rasteriser more of this thread than a call's few triangles do, and
/// a list changes its picture often, as between a button, its icon and its label. So a call joins an earlier one
/// of the same state where nothing drawn between them reaches a pixel that it may draw: each pixel is then drawn
/// by the same triangles in the same order, and looks the same.
void DrawSubmitter::JoinCalls(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                              std::span<const DrawCall> calls, Vec2 targetSize) {
    constexpr size_t None = std::numeric_limits<size_t>::max();
    const auto isSameState = [](const DrawCall& one, const DrawCall& other) {
        return !one.Mask && !other.Mask && one.Texture == other.Texture && one.Wrap == other.Wrap &&
               one.NeedsBlending == other.NeedsBlending && one.NeedsMipmaps == other.NeedsMipmaps &&
               one.Clip == other.Clip;
    };
    const auto overlaps = [](const TriangleBox& one, const TriangleBox& other) {
        return one.Low.x < other.High.x && other.Low.x < one.High.x && one.Low.y < other.High.y &&
               other.Low.y < one.High.y;
    };

    _triangleBoxes.resize(indices.size() / 3);
    _joins.clear();
    _nextInJoin.assign(calls.size(), None);
    for (size_t index = 0; index < calls.size(); ++index) {
        const DrawCall& call = calls[index];
        // Within the scissor, which also holds a triangle at or behind the eye.
        const IVec2 clipLow{call.Clip.X, call.Clip.Y};
        const IVec2 clipHigh = clipLow + IVec2(call.Clip.Width, call.Clip.Height);
        TriangleBox box{clipHigh, clipLow};
        for (uint32_t triangle = call.FirstIndex / 3; triangle < (call.FirstIndex + call.IndexCount) / 3; ++triangle) {
            _triangleBoxes[triangle] = BoxOf(vertices, indices, triangle, targetSize);
            box.Low = glm::min(box.Low, glm::max(_triangleBoxes[triangle].Low, clipLow));
            box.High = glm::max(box.High, glm::min(_triangleBoxes[triangle].High, clipHigh));
        }
        bool isJoined = false;
        for (auto join = _joins.rbegin(); join != _joins.rend(); ++join) {
            if (isSameState(calls[join->FirstCall], call)) {
                _nextInJoin[join->LastCall] = index;
                join->LastCall = index;
                join->Box = {glm::min(join->Box.Low, box.Low), glm::max(join->Box.High, box.High)};
                isJoined = true;
                break;
            }
            if (overlaps(join->Box, box)) {
                break;
            }
        }
        if (!isJoined) {
            _joins.push_back({.FirstCall = index, .LastCall = index, .Box = box});
        }
    }

    _joinedCalls.clear();
    _joinedIndices.clear();
    _joinedBoxes.clear();
    for (const JoinedCall& join : _joins) {
        DrawCall joined = calls[join.FirstCall];
        joined.FirstIndex = static_cast<uint32_t>(_joinedIndices.size());
        for (size_t index = join.FirstCall; index != None; index = _nextInJoin[index]) {
            const DrawCall& call = calls[index];
            _joinedIndices.insert(_joinedIndices.end(), indices.begin() + call.FirstIndex,
                                  indices.begin() + call.FirstIndex + call.IndexCount / 3 * 3);
            _joinedBoxes.insert(_joinedBoxes.end(), _triangleBoxes.begin() + call.FirstIndex / 3,
                                _triangleBoxes.begin() + (call.FirstIndex + call.IndexCount) / 3);
        }
        joined.IndexCount = static_cast<uint32_t>(_joinedIndices.size()) - joined.FirstIndex;
        _joinedCalls.push_back(joined);
    }
}

/// In whole pixels, with one more round each for what the rasteriser's rounding reaches; everywhere for a triangle
/// with a corner at or behind the eye, which the rasteriser clips.
DrawSubmitter::TriangleBox DrawSubmitter::BoxOf(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                                                size_t triangle, Vec2 targetSize) {
    constexpr int Everywhere = std::numeric_limits<int>::max() / 2;

    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (size_t corner = 0; corner < 3; ++corner) {
        const std::optional<Vec2> pixel = ToTargetPixel(vertices[indices[triangle * 3 + corner]], targetSize);
        if (!pixel) {
            return {IVec2(-Everywhere), IVec2(Everywhere)};
        }
        low = glm::min(low, *pixel);
        high = glm::max(high, *pixel);
    }
    // Clamped first, so that a corner far off screen stays within an int.
    const Vec2 limit(static_cast<float>(Everywhere));
    return {IVec2(glm::clamp(glm::floor(low) - 1.0f, -limit, limit)),
            IVec2(glm::clamp(glm::ceil(high) + 1.0f, -limit, limit))};
}

bool DrawSubmitter::Meets(const TriangleBox& box, const PixelRect& area) {
    return box.Low.x < area.X + area.Width && box.High.x > area.X && box.Low.y < area.Y + area.Height &&
           box.High.y > area.Y;
}

void DrawSubmitter::Gather(const DrawList& list) {
    _canvasScale = Global<Screen>().CanvasScale();
    _textures.BeginFrame();
    _calls.clear();
    _firstCalls.clear();
    UploadAhead(list);
    for (const DrawBatch& batch : list.Batches()) {
        _firstCalls.push_back(_calls.size());
        AddCall(batch, list);
    }
    _firstCalls.push_back(_calls.size());
}

void DrawSubmitter::UploadAhead(const DrawList& list) {
    _requests.clear();
    for (const DrawBatch& batch : list.Batches()) {
        _requests.push_back({batch.Source, TierFor(batch.LargestScale), batch.Wrap});
    }
    _textures.UploadAhead(_requests);
    // Held on, they would keep pictures alive that are gone.
    _requests.clear();
}

void DrawSubmitter::AddCall(const DrawBatch& batch, const DrawList& list) {
    // Up to here, bilinear filtering misses next to no texel.
    constexpr float MostTexelsPerPixel = 2.2f;

    DrawCall call{.FirstIndex = batch.FirstIndex,
                  .IndexCount = batch.IndexCount,
                  .Wrap = batch.Wrap,
                  .NeedsBlending = !batch.IsOpaque,
                  .Clip = batch.Clip};
    if (batch.Source) {
        const TextureCache::Texture texture = _textures.Get(batch.Source, TierFor(batch.LargestScale), batch.Wrap);
        if (texture.Id == TextureId::None) {
            return;
        }
        call.Texture = texture.Id;
        call.NeedsMipmaps = static_cast<float>(texture.Width) / MostTexelsPerPixel > batch.SmallestSpan;
    }
    if (batch.Mask == DrawBatch::NoMask) {
        _calls.push_back(call);
    } else {
        AddMaskedCalls(call, list.Masks()[batch.Mask]);
    }
}

/// A mask mostly darkens the whole screen for a small hole, so its dear shader runs only round the shapes.
void DrawSubmitter::AddMaskedCalls(DrawCall call, const AlphaMask& mask) {
    const IVec2 low{call.Clip.X, call.Clip.Y};
    const IVec2 high = low + IVec2(call.Clip.Width, call.Clip.Height);
    const auto addPart = [&](IVec2 from, IVec2 to) {
        if (to.x > from.x && to.y > from.y) {
            call.Clip = {from.x, from.y, to.x - from.x, to.y - from.y};
            _calls.push_back(call);
        }
    };

    Rect shapes{high, low};
    for (const AlphaMask::Shape& shape : mask.Shapes) {
        shapes = shape.ScreenArea.IsEmpty() ? shapes : shapes.Union(shape.ScreenArea);
    }
    const IVec2 from = glm::clamp(glm::floor(shapes.Min), Vec2(low), Vec2(high));
    const IVec2 to = glm::clamp(glm::ceil(shapes.Max), Vec2(from), Vec2(high));

    if (mask.Mode == AlphaMask::Effect::CutHoles) {
        addPart(low, {high.x, from.y});
        addPart({low.x, from.y}, {from.x, to.y});
        addPart({to.x, from.y}, {high.x, to.y});
        addPart({low.x, to.y}, high);
    }
    call.Mask = Resolve(mask);
    addPart(from, to);
}

DrawMask DrawSubmitter::Resolve(const AlphaMask& mask) {
    DrawMask resolved{.CutsHoles = mask.Mode == AlphaMask::Effect::CutHoles, .CutOff = mask.CutOff};
    for (size_t index = 0; index < mask.Shapes.size(); ++index) {
        const auto& [outline, area] = mask.Shapes[index];
        const SpriteRegion& region = outline.Region();
        resolved.Shapes[index] = {
            .Texture = outline ? _textures.Get(outline.Source(), TierFor(0)).Id : TextureId::None,
            .Area = {area.Min, area.Max},
            .Uv = {region.Left, region.Bottom, region.Right, region.Top},
        };
    }
    return resolved;
}

/// Never coarser than the screen calls for, so that what grows from nothing is decoded once. Finer only when clearly
/// enlarged: that takes four times the memory, which the overshoot of a bounce is not worth.
PictureTier DrawSubmitter::TierFor(float scale) const {
    constexpr float ToleratedEnlargement = 1.3f;
    return TierForScale(std::max(_canvasScale, scale / ToleratedEnlargement));
}

} // namespace Brindle
