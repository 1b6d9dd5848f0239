#include "Engine/Rendering/DrawSubmitter.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"

namespace Brindle {

DrawSubmitter::DrawSubmitter(std::unique_ptr<IRenderBackend> backend)
    : _backend(std::move(backend)), _textures(*_backend) {}

void DrawSubmitter::Submit(const DrawList& list, RenderTarget target, Color ground) {
    _canvasScale = Global<Screen>().CanvasScale();
    _textures.BeginFrame();
    _calls.clear();
    UploadAhead(list);
    for (const DrawBatch& batch : list.Batches()) {
        AddCall(batch, list);
    }

    const IVec2 size = list.TargetSize();
    _backend->Begin(target, size.x, size.y, Vec4(ground.R, ground.G, ground.B, 1) * ground.A);
    _backend->Draw(list.Vertices(), list.Indices(), _calls);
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
