#include "Engine/Core/Global.h"
#include "Engine/Rendering/Gl/GlBackend.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Platform/Desktop/GlWindow.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"
#include "WindowPixels.h"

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

class GlWindowPictureTest : public EngineTest {
protected:
    static constexpr int Width = 160;
    static constexpr int Height = 90;

    GlWindowPictureTest() {
        Global<Screen>().Resize(Width, Height);
        Global<Renderer>().SetBackendFactory([this] { return CreateGlBackend(Window); });
    }

    static Picture WindowPixels() { return Brindle::WindowPixels(Width, Height); }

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

/// A repair draws only the triangles that reach its areas; those that reach them by a single row or column count.
TEST_F(GlWindowPictureTest, ARepairDrawsWhatReachesItsAreasByAPixel) {
    struct Case {
        const char* Way;
        /// Of the square, 12 pixels a side, that moves 3 pixels a frame.
        Vec2 From;
        Vec2 Step;
        /// Two bars that stand still beside its path, each reaching one pixel into the boxes round it.
        Rect Bars[2];
    };
    const Case cases[] = {
        {"across", {20, 40}, {3, 0}, {Rect{{0, 30}, {Width, 40}}, Rect{{0, 52}, {Width, 62}}}},
        {"up", {70, 10}, {0, 3}, {Rect{{60, 0}, {70, Height}}, Rect{{82, 0}, {92, Height}}}},
    };
    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    const Case* shown = &cases[0];
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(this, [&](DrawList& list) {
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, {Width, Height}});
        // Plain colours, all in one batch with the square.
        list.AddImage({}, Mat4(1), Rect::FromSize(shown->From + shown->Step * static_cast<float>(frame), {12, 12}),
                      Color::FromRgb(0x20C040));
        for (const Rect& bar : shown->Bars) {
            list.AddImage({}, Mat4(1), bar, Color::FromRgb(0xE0A020));
        }
    });

    Renderer& renderer = Global<Renderer>();
    for (const Case& motion : cases) {
        shown = &motion;
        renderer.RedrawNextFrame();
        int repaired = 0;
        for (frame = 0; frame < 20; ++frame) {
            renderer.DrawFrame();
            repaired += renderer.LastFrameOutcome() == Renderer::FrameOutcome::Repaired ? 1 : 0;
            ASSERT_EQ(CountDifferentPixels(WindowPixels(), renderer.CaptureScreen(), 8), 0)
                << motion.Way << ", frame " << frame;
        }
        EXPECT_GE(repaired, 18) << motion.Way;
    }
}

/// A large slanted picture, as a road seen in depth, is repaired in bands; what stands beside it in its box keeps.
TEST_F(GlWindowPictureTest, ALargeSlantedPictureRepairedInBandsLeavesNothingStale) {
    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    Mat4 lean(1);
    lean[1][0] = 0.9f;
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(this, [&](DrawList& list) {
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, {Width, Height}});
        list.AddImage({}, lean, Rect::FromSize({8 + static_cast<float>(frame % 9), 0}, {36, Height}),
                      Color::FromRgb(0x6040C0 + 0x10 * (frame % 4)));
        // In the slanted picture's box, beside it, and one it passes over.
        list.AddImage({}, Mat4(1), Rect::FromSize({110, 8}, {14, 14}), Color::FromRgb(0xE0A020, 0.7f));
        list.AddImage({}, Mat4(1), Rect::FromSize({12, 70}, {12, 12}), Color::FromRgb(0x20C040));
        list.AddImage({}, Mat4(1), Rect::FromSize({60, 40}, {10, 10}), Color::FromRgb(0xF0F0F0, 0.5f));
    });

    Renderer& renderer = Global<Renderer>();
    int repaired = 0;
    for (frame = 0; frame < 30; ++frame) {
        renderer.DrawFrame();
        repaired += renderer.LastFrameOutcome() == Renderer::FrameOutcome::Repaired ? 1 : 0;
        ASSERT_EQ(CountDifferentPixels(WindowPixels(), renderer.CaptureScreen(), 8), 0) << "frame " << frame;
    }
    EXPECT_GE(repaired, 25);
}

/// The backdrop is not copied beneath an opaque picture, as a road, that covers it; what is drawn before that picture
/// does not show there either, and a translucent one over both still blends with what the backdrop shows beside it.
TEST_F(GlWindowPictureTest, AnOpaquePictureOverTheBackdropLeavesNothingStaleBesideOrBeneathIt) {
    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    const Sprite road = PlainSprite(4, 4, Color::FromRgb(0x6040C0));
    const Sprite glass = PlainSprite(4, 4, Color::FromRgb(0xF0F0F0, 0.5f));
    Mat4 lean(1);
    lean[1][0] = 0.3f;
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(this, [&](DrawList& list) {
        const auto f = static_cast<float>(frame);
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, {Width, Height}});
        // Beneath the road, and partly beside it.
        list.AddImage({}, Mat4(1), Rect::FromSize({30 + std::fmod(2 * f, 50.0f), 30}, {24, 20}),
                      Color::FromRgb(0xE0A020, 0.7f));
        list.AddImage(road, lean, Rect::FromSize({20 + static_cast<float>(frame % 7), 0}, {50, Height}),
                      Color::FromRgb(0xFFFFFF - 0x080808 * (frame % 5)));
        list.AddImage(glass, Mat4(1), Rect::FromSize({40 + std::fmod(f, 40.0f), 10}, {36, 36}));
    });

    Renderer& renderer = Global<Renderer>();
    int repaired = 0;
    // Long enough for the sky to become the backdrop.
    for (frame = 0; frame < 90; ++frame) {
        renderer.DrawFrame();
        repaired += renderer.LastFrameOutcome() == Renderer::FrameOutcome::Repaired ? 1 : 0;
        ASSERT_EQ(CountDifferentPixels(WindowPixels(), renderer.CaptureScreen(), 1), 0) << "frame " << frame;
    }
    EXPECT_GE(repaired, 80);
}

/// Slow motion that nobody caused waits, for every other frame and later every third: the window then shows what a
/// whole picture would, but for that wait.
TEST_F(GlWindowPictureTest, FramesThatWereKeptShowWhatAWholePictureWouldButForWhatWaits) {
    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    const Sprite cloud = PlainSprite(4, 4, Color::FromRgb(0xE0E0F0, 0.5f));
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(this, [&](DrawList& list) {
        const auto f = static_cast<float>(frame);
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, {Width, Height}});
        // A cloud that drifts a pixel every ten frames, a square that crosses the screen once the rate is lower, one
        // that shows for a while once it is lower still, and one that fades in and out.
        list.AddImage(cloud, Mat4(1), Rect::FromSize({10 + 0.1f * f, 50}, {70, 10}));
        list.AddImage({}, Mat4(1), Rect::FromSize({std::clamp(5 + 3 * (f - 100), 5.0f, 130.0f), 25}, {20, 20}),
                      Color::FromRgb(0x20C040));
        if (frame > 320 && frame < 360) {
            list.AddImage({}, Mat4(1), Rect::FromSize({120, 5}, {20, 20}), Color::FromRgb(0x8020C0));
        }
        list.AddImage({}, Mat4(1), Rect::FromSize({60, 60}, {20, 20}),
                      Color::FromRgb(0xC02020, 0.5f + 0.5f * std::sin(f * 0.05f)));
    });

    // A frame's fade is under 7 steps of 255, and a kept frame is at most two behind.
    constexpr int FadeWaits = 3 * 7;
    // The cloud's two edges, which a drift under a pixel leaves as they were: two columns of each, and a third while
    // the frame is kept.
    constexpr int DrawnDriftWaits = 2 * 2 * 10;
    constexpr int KeptDriftWaits = 2 * 3 * 10;
    Renderer& renderer = Global<Renderer>();
    std::map<Renderer::FrameOutcome, int> outcomes;
    for (frame = 0; frame < 420; ++frame) {
        renderer.DrawFrame();
        const Renderer::FrameOutcome outcome = renderer.LastFrameOutcome();
        outcomes[outcome]++;
        const Picture shown = WindowPixels();
        const Picture whole = renderer.CaptureScreen();
        if (outcome == Renderer::FrameOutcome::Kept) {
            ASSERT_LE(CountDifferentPixels(shown, whole, FadeWaits), KeptDriftWaits) << frame;
        } else {
            ASSERT_LE(CountDifferentPixels(shown, whole, 8), DrawnDriftWaits) << frame;
        }
    }
    // Every third frame once the screen has been left alone for ten seconds.
    EXPECT_GT(outcomes[Renderer::FrameOutcome::Kept], 200);
    EXPECT_GT(outcomes[Renderer::FrameOutcome::Repaired], 100);
}

/// A slight change waits until it adds up; one that comes to rest before it does is shown as it is soon after.
TEST_F(GlWindowPictureTest, ASlightChangeThatComesToRestIsShownExactly) {
    struct Case {
        const char* Motion;
        /// Of the square, at each frame, from half a second after a touch until it rests 31 frames later.
        Vec2 Step;
        int TintStep;
    };
    const Case cases[] = {{"a fade", {}, 3}, {"a drift", {0.3f, 0.2f}, 0}, {"both", {0.4f, 0}, 2}};
    constexpr int Starts = 16;
    constexpr int Rests = Starts + 31;
    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    const Case* shown = &cases[0];
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(this, [&](DrawList& list) {
        const int moved = std::clamp(frame, Starts, Rests) - Starts;
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, {Width, Height}});
        list.AddImage({}, Mat4(1), Rect::FromSize(Vec2(40, 30) + shown->Step * static_cast<float>(moved), {30, 20}),
                      Color::FromRgb(static_cast<uint32_t>(0x40 + shown->TintStep * moved) << 16 | 0x8020));
    });
    Renderer& renderer = Global<Renderer>();
    for (const Case& motion : cases) {
        shown = &motion;
        renderer.RedrawNextFrame();
        renderer.NoteInput();
        int firstExact = -1;
        for (frame = 0; frame < 80; ++frame) {
            renderer.DrawFrame();
            const bool isExact = CountDifferentPixels(WindowPixels(), renderer.CaptureScreen(), 1) == 0;
            firstExact = isExact ? (firstExact < 0 ? frame : firstExact) : -1;
        }
        EXPECT_GE(firstExact, Rests) << motion.Motion << ": until it rests, a slight change waits";
        EXPECT_LE(firstExact, Rests + 12) << motion.Motion;
    }
}

/// A window that shows parts of its buffer as a display would: what it shows changes only where it is told to show.
class AreaShowingWindow final : public IGlContext {
public:
    AreaShowingWindow(std::shared_ptr<GlWindow> window, int width, int height)
        : _window(std::move(window)), _width(width), _height(height) {}

    void* FunctionAddress(const char* name) override { return _window->FunctionAddress(name); }
    void SwapBuffers() override {
        ++Swaps;
        Displayed = WindowPixels(_width, _height);
    }
    bool ShowsAreas() const override { return true; }
    void ShowAreas(std::span<const PixelRect> areas) override {
        const Picture buffer = WindowPixels(_width, _height);
        for (const PixelRect& area : areas) {
            ShownPixels += area.Width * area.Height;
            // From the bottom left, into rows from the top.
            for (int y = std::max(area.Y, 0); y < std::min(area.Y + area.Height, _height); ++y) {
                for (int x = std::max(area.X, 0); x < std::min(area.X + area.Width, _width); ++x) {
                    std::copy_n(buffer.At(x, _height - 1 - y), Picture::BytesPerPixel,
                                Displayed.At(x, _height - 1 - y));
                }
            }
        }
    }
    void FitBuffer() override { ++Fits; }

    int Swaps = 0;
    int Fits = 0;
    int ShownPixels = 0;
    /// What the display shows: the last picture swapped, and since then the parts shown of the buffer.
    Picture Displayed;

private:
    std::shared_ptr<GlWindow> _window;
    int _width;
    int _height;
};

/// Where only the repaired parts are copied to the window, its buffer still holds a whole picture after every frame,
/// and the parts it is told to show cover all that changed.
TEST_F(GlWindowPictureTest, AWindowThatShowsPartsHoldsAWholePictureFromTheRepairedPartsAlone) {
    const auto window = std::make_shared<AreaShowingWindow>(Window, Width, Height);
    Global<Renderer>().SetBackendFactory([&] { return CreateGlBackend(window); });
    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(this, [&](DrawList& list) {
        const auto f = static_cast<float>(frame);
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, {Width, Height}});
        list.AddImage({}, Mat4(1), Rect::FromSize({5 + 2 * f, 20}, {12, 12}), Color::FromRgb(0x20C040));
        list.AddImage({}, Mat4(1), Rect::FromSize({120, 60}, {20, 20}),
                      Color::FromRgb(0x8020C0, 0.5f + 0.2f * std::sin(f * 0.3f)));
    });
    // The first picture, as one of a new size, is drawn into a buffer that the driver sized for it, and swapped.
    Renderer& renderer = Global<Renderer>();
    renderer.DrawFrame();
    ASSERT_EQ(window->Fits, 1);
    ASSERT_EQ(window->Swaps, 1);

    for (frame = 1; frame < 60; ++frame) {
        if (frame == 30) {
            renderer.RedrawNextFrame();
        }
        renderer.DrawFrame();
        const Picture whole = renderer.CaptureScreen();
        ASSERT_EQ(CountDifferentPixels(WindowPixels(), whole, 8), 0) << frame;
        // And the parts it was told to show hold every change, or the display would keep what was there before.
        ASSERT_EQ(CountDifferentPixels(window->Displayed, whole, 8), 0) << frame;
    }
    EXPECT_EQ(window->Fits, 1);
    EXPECT_EQ(window->Swaps, 1);
    // One redraw of the whole, and else small boxes round the squares: far less than a whole picture each frame.
    EXPECT_LT(window->ShownPixels, 5 * Width * Height);
}

} // namespace
} // namespace Brindle
