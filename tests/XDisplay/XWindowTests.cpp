#include "Engine/Core/Global.h"
#include "Engine/Rendering/Gl/GlBackend.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Platform/Desktop/GlWindow.h"
#include "Platform/Desktop/WindowPixels.h"
#include "Support/EngineTest.h"
#include "Support/Pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>

namespace Brindle {
namespace {

/// The app's own window on an X display, read back from the display server: what a child would see, rather than
/// what the context's buffer holds.
class XWindowTest : public EngineTest {
protected:
    XWindowTest() {
        const IVec2 size = Window->DrawableSize();
        Global<Screen>().Resize(size.x, size.y);
        Global<Renderer>().SetBackendFactory([this] { return CreateGlBackend(Window); });
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(Window->SdlWindow(), &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
            _display = info.info.x11.display;
            _window = info.info.x11.window;
        }
    }

    bool IsOnX() const { return _display != nullptr; }

    /// On the connection that drew it, so that once the server has answered it has done all that came before.
    Picture Shown() const {
        XSync(_display, False);
        const IVec2 size = Window->DrawableSize();
        XImage* image = XGetImage(_display, _window, 0, 0, size.x, size.y, AllPlanes, ZPixmap);
        if (image == nullptr) {
            ADD_FAILURE() << "the display gave no picture of the window";
            return {};
        }
        Picture picture(size.x, size.y);
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            return static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
        };
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                uint8_t* at = picture.At(x, y);
                at[0] = channel(pixel, image->red_mask);
                at[1] = channel(pixel, image->green_mask);
                at[2] = channel(pixel, image->blue_mask);
                at[3] = 255;
            }
        }
        XDestroyImage(image);
        return picture;
    }

    void Resize(IVec2 size) const {
        SDL_SetWindowSize(Window->SdlWindow(), size.x, size.y);
        XSync(_display, False);
        Global<Screen>().Resize(size.x, size.y);
    }

    const std::shared_ptr<GlWindow> Window = std::make_shared<GlWindow>("Brindle", 640, 360);

private:
    Display* _display = nullptr;
    ::Window _window = 0;
};

TEST_F(XWindowTest, TheDisplayShowsAWholePictureAfterEveryFrameAndResize) {
    ASSERT_TRUE(IsOnX()) << "run on an X display with SDL's x11 driver, not " << SDL_GetCurrentVideoDriver();
    ASSERT_TRUE(Window->ShowsAreas()) << "the window swaps every frame: no software rasteriser with GLX here?";

    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    const Sprite cloud = PlainSprite(4, 4, Color::FromRgb(0xE0E0F0, 0.5f));
    // Pictures of their own, beside one that stays, so that the one that comes and goes repairs only round them.
    const Sprite flash = PlainSprite(4, 4, Color::FromRgb(0x8020C0));
    int frame = 0;
    Global<Renderer>().OnDrawOverlay.Add(this, [&](DrawList& list) {
        const Vec2 size = Global<Screen>().Size();
        const auto f = static_cast<float>(frame);
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, size});
        list.AddImage(cloud, Mat4(1), Rect::FromSize({40, 200}, {260, 90}));
        // Squares that cross the screen each way, one under the cloud, one that comes and goes, one that steps
        // through colours, and one that jumps from end to end of an edge, so that a frame repairs far-apart boxes,
        // though none that covers most of the screen, which is drawn whole.
        list.AddImage({}, Mat4(1), Rect::FromSize({std::fmod(10 + 7 * f, size.x - 40), 30}, {40, 40}),
                      Color::FromRgb(0x20C040));
        list.AddImage({}, Mat4(1), Rect::FromSize({300, std::fmod(5 * f, size.y - 30)}, {30, 30}),
                      Color::FromRgb(0xF0C020, 0.7f));
        list.AddImage({}, Mat4(1), Rect::FromSize({std::fmod(20 + 4 * f, size.x - 60), 230}, {60, 20}),
                      Color::FromRgb(0xC02080));
        if (frame % 5 < 2) {
            list.AddImage(flash, Mat4(1), Rect::FromSize({500, 40}, {50, 50}));
        }
        list.AddImage(flash, Mat4(1), Rect::FromSize({560, 40}, {20, 20}));
        list.AddImage({}, Mat4(1), Rect::FromSize({450, 150}, {40, 40}),
                      frame % 6 < 3 ? Color::FromRgb(0xC02020) : Color::FromRgb(0x2080E0));
        const bool isLeft = frame % 8 < 4;
        list.AddImage({}, Mat4(1),
                      Rect::FromSize(isLeft ? Vec2{5, size.y - 25} : Vec2{size.x - 25, size.y - 25}, {20, 20}),
                      Color::FromRgb(0xFFFFFF));
    });

    // Larger and smaller again, each size long enough for the sky to become the backdrop that repairs start from.
    const std::map<int, IVec2> resizes{{80, {800, 450}}, {160, {640, 360}}};
    Renderer& renderer = Global<Renderer>();
    std::map<Renderer::FrameOutcome, int> outcomes;
    for (frame = 0; frame < 220; ++frame) {
        if (const auto resize = resizes.find(frame); resize != resizes.end()) {
            Resize(resize->second);
        }
        renderer.DrawFrame();
        outcomes[renderer.LastFrameOutcome()]++;
        const Picture shown = Shown();
        const Picture whole = renderer.CaptureScreen();
        ASSERT_EQ(shown.Width, whole.Width) << frame;
        ASSERT_EQ(shown.Height, whole.Height) << frame;
        ASSERT_EQ(CountDifferentPixels(shown, whole, 8), 0)
            << "frame " << frame << ", " << shown.Width << " x " << shown.Height;
    }
    // Every frame but those after a resize and the first after the backdrop is drawn is a repair.
    EXPECT_GT(outcomes[Renderer::FrameOutcome::Repaired], 200);
}

} // namespace
} // namespace Brindle
