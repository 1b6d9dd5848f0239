#include "Engine/Rendering/Gl/GlBackend.h"
#include "Platform/Desktop/GlWindow.h"

#include <gtest/gtest.h>

namespace Brindle {
namespace {

constexpr int Size = 8;

/// The left half of the window in a red picture, on blue.
std::vector<uint8_t> DrawFrame(IRenderBackend& backend, TextureId red) {
    backend.Begin(RenderTarget::Window, Size, Size, {0, 0, 1, 1});
    constexpr std::array<uint8_t, 4> Opaque{255, 255, 255, 255};
    const std::array<Vertex, 4> quad{{
        {{-1, -1, 0, 1}, {0, 1}, Opaque},
        {{0, -1, 0, 1}, {1, 1}, Opaque},
        {{0, 1, 0, 1}, {1, 0}, Opaque},
        {{-1, 1, 0, 1}, {0, 0}, Opaque},
    }};
    const std::array<uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    const DrawCall call{.IndexCount = 6, .Texture = red, .Clip = {0, 0, Size, Size}};
    backend.Draw(quad, indices, std::span(&call, 1));
    std::vector<uint8_t> pixels(Size * Size * 4);
    backend.ReadBack(pixels);
    backend.Present();
    return pixels;
}

TEST(GlBackendTest, TheWindowShowsTheSamePictureFrameAfterFrame) {
    const auto backend =
        CreateGlBackend(std::make_shared<GlWindow>("Brindle", Size, Size, GlWindow::Display::Offscreen));
    std::vector<uint8_t> red;
    for (int pixel = 0; pixel < 4; ++pixel) {
        red.insert(red.end(), {255, 0, 0, 255});
    }
    const TextureId texture = backend->CreateTexture(2, 2, red, TextureWrap::Clamp);

    const std::vector<uint8_t> first = DrawFrame(*backend, texture);
    EXPECT_EQ(std::vector(first.begin(), first.begin() + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(std::vector(first.end() - 4, first.end()), (std::vector<uint8_t>{0, 0, 255, 255}));
    // The window's state carries from frame to frame; none of it may leak into the next picture.
    for (int frame = 0; frame < 400; ++frame) {
        ASSERT_EQ(DrawFrame(*backend, texture), first) << frame;
    }
}

} // namespace
} // namespace Brindle
