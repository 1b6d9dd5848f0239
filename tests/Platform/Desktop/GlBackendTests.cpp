#include "Engine/Core/Global.h"
#include "Engine/Rendering/Gl/GlBackend.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Platform/Desktop/GlWindow.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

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

/// Pixels where some channel differs by more than `tolerance`.
int CountDifferentPixels(const Picture& a, const Picture& b, int tolerance) {
    int count = 0;
    for (size_t pixel = 0; pixel + 4 <= a.Pixels.size(); pixel += 4) {
        for (size_t channel = 0; channel < 4; ++channel) {
            if (std::abs(int{a.Pixels[pixel + channel]} - int{b.Pixels[pixel + channel]}) > tolerance) {
                ++count;
                break;
            }
        }
    }
    return count;
}

class GlWindowPictureTest : public EngineTest {
protected:
    static constexpr int Width = 160;
    static constexpr int Height = 90;

    GlWindowPictureTest() {
        Global<Screen>().Resize(Width, Height);
        Global<Renderer>().SetBackendFactory([this] { return CreateGlBackend(Window); });
    }

    /// What the window shows, top row first.
    Picture WindowPixels() const {
        using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
        const auto readPixels = reinterpret_cast<ReadPixels>(Window->FunctionAddress("glReadPixels"));
        Picture picture(Width, Height);
        readPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
        Picture upright(Width, Height);
        for (int y = 0; y < Height; ++y) {
            std::ranges::copy(std::span(picture.Pixels).subspan(static_cast<size_t>(y) * Width * 4, Width * 4),
                              upright.Pixels.begin() + static_cast<std::ptrdiff_t>((Height - 1 - y) * Width * 4));
        }
        return upright;
    }

    const std::shared_ptr<GlWindow> Window =
        std::make_shared<GlWindow>("Brindle", Width, Height, GlWindow::Display::Offscreen);
};

TEST_F(GlWindowPictureTest, RepairsFromTheBackdropShowWhatAWholePictureWould) {
    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    const Sprite cloud = PlainSprite(4, 4, Color::FromRgb(0xE0E0F0, 0.5f));
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(this, [&](DrawList& list) {
        const auto at = [&](float speed, float from) {
            return std::fmod(from + speed * static_cast<float>(frame), 150.0f);
        };
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, {Width, Height}});
        list.AddImage(cloud, Mat4(1), Rect::FromSize({10, 50}, {70, 30}));
        // A drift too slow to show each frame, a fast square, one that comes and goes, and a fading one.
        list.AddImage({}, Mat4(1), Rect::FromSize({at(0.2f, 5), 10}, {16, 16}), Color::FromRgb(0xF0C020));
        if (frame % 7 < 4) {
            list.AddImage({}, Mat4(1), Rect::FromSize({120, 5}, {20, 20}), Color::FromRgb(0x8020C0));
        }
        list.AddImage({}, Mat4(1), Rect::FromSize({at(3.0f, 40), 30}, {12, 12}), Color::FromRgb(0x20C040));
        list.AddImage({}, Mat4(1), Rect::FromSize({60, 60}, {20, 20}),
                      Color::FromRgb(0xC02020, 0.5f + 0.5f * std::sin(static_cast<float>(frame) * 0.05f)));
    });

    Renderer& renderer = Global<Renderer>();
    std::map<Renderer::FrameOutcome, int> outcomes;
    for (frame = 0; frame < 90; ++frame) {
        renderer.DrawFrame();
        outcomes[renderer.LastFrameOutcome()]++;
        if (renderer.LastFrameOutcome() == Renderer::FrameOutcome::Kept) {
            continue;
        }
        // Only what waits for a slight change may differ, by less than a pixel's worth.
        const Picture shown = WindowPixels();
        const Picture whole = renderer.CaptureScreen();
        ASSERT_LE(CountDifferentPixels(shown, whole, 8), 2 * 17) << frame;
    }
    EXPECT_GT(outcomes[Renderer::FrameOutcome::Repaired], 80);
}

} // namespace
} // namespace Brindle
