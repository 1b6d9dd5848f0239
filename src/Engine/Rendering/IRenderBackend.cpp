/*
 * Supplies the defaults for a back end that neither keeps the window's picture nor defers a copy:
 * a repair starts a whole new picture, a backdrop is ignored, and a later read-back is taken at
 * once and held in memory.
 */
#include "Engine/Rendering/IRenderBackend.h"

#include <algorithm>
#include <vector>

namespace Brindle {
namespace {

class CopiedReadBack final : public IPendingReadBack {
public:
    explicit CopiedReadBack(std::vector<uint8_t> pixels) : _pixels(std::move(pixels)) {}

    void Read(std::span<uint8_t> pixels) override {
        std::copy_n(_pixels.begin(), std::min(pixels.size(), _pixels.size()), pixels.begin());
        // Leaves nothing for a second call to copy.
        _pixels.clear();
    }

private:
    std::vector<uint8_t> _pixels;
};

} // namespace

void IRenderBackend::BeginRepair(int width, int height, glm::vec4 clearColor, std::span<const PixelRect> /*areas*/,
                                 bool /*fromBackdrop*/, std::span<const PixelRect> /*copied*/) {
    Begin(RenderTarget::Window, width, height, clearColor);
}

void IRenderBackend::DrawBackdrop(int /*width*/, int /*height*/, glm::vec4 /*clearColor*/,
                                  std::span<const Vertex> /*vertices*/, std::span<const uint32_t> /*indices*/,
                                  std::span<const DrawCall> /*calls*/) {}

std::unique_ptr<IPendingReadBack> IRenderBackend::ReadBackLater(size_t byteCount) {
    std::vector<uint8_t> pixels(byteCount);
    // Ends the off-screen picture now, so the returned object needs nothing more from the back
    // end.
    ReadBack(pixels);
    return std::make_unique<CopiedReadBack>(std::move(pixels));
}

} // namespace Brindle
