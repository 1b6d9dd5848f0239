#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/TextureCache.h"

namespace Brindle {

/// Hands draw lists to a back end: finds each batch its texture and the cheapest state that looks right.
class DrawSubmitter {
public:
    explicit DrawSubmitter(std::unique_ptr<IRenderBackend> backend);

    /// Begins a picture and draws the list into it. The caller ends it on `Backend()`.
    void Submit(const DrawList& list, RenderTarget target, Color ground);

    IRenderBackend& Backend() const { return *_backend; }
    const TextureCache& Textures() const { return _textures; }
    size_t DrawCallCount() const { return _calls.size(); }

private:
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
};

} // namespace Brindle
