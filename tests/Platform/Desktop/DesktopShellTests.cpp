/*
 * Runs the real desktop shell without a display and checks how window events reach the app and the
 * picture. Each test builds a shell, pushes events into SDL's queue and runs frames, which take
 * them up. Pausing is judged by counting presented frames and script updates, repainting by
 * comparing the window's pixels with a fresh capture of the whole screen. The fixture sets the
 * drivers in its constructor, before a test body builds its shell.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneLoader.h"
#include "Platform/Desktop/DesktopShell.h"
#include "Support/Pixels.h"
#include "WindowPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Brindle {
namespace {

// Draws nothing and counts the frames presented. The count belongs to the test, because the
// backend itself is handed over to the renderer.
class CountingBackend final : public IRenderBackend {
public:
    explicit CountingBackend(int& presented) : _presented(presented) {}

    TextureId CreateTexture(int, int, std::span<const uint8_t>, TextureWrap) override { return TextureId{1}; }
    void DestroyTexture(TextureId) override {}
    void Begin(RenderTarget, int, int, Vec4) override {}
    void Draw(std::span<const Vertex>, std::span<const uint32_t>, std::span<const DrawCall>) override {}
    void Present() override { ++_presented; }
    void ReadBack(std::span<uint8_t>) override {}

private:
    int& _presented;
};

// Records how often the script is updated and each pause change in order, so that a repeated
// notification would show as an extra entry.
class Counter final : public Component {
public:
    int Updates = 0;
    std::vector<bool> Pauses;

private:
    void Awake() override {
        Application::OnPauseChanged().Add(this, [this](bool isPaused) { Pauses.push_back(isPaused); });
    }
    void Update() override { ++Updates; }
};

class DesktopShellTest : public ::testing::Test {
protected:
    // SDL's own drivers without a device, which it takes over the shell's choice.
    DesktopShellTest() {
        // The last argument replaces a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~DesktopShellTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    static void SendWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative
        // number on an error.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    /// As when another window covered it, or its pixels were lost while it was hidden.
    static void Scribble() {
        using ClearColor = void (*)(GLfloat, GLfloat, GLfloat, GLfloat);
        using Clear = void (*)(GLbitfield);
        using BindFramebuffer = void (*)(GLenum, GLuint);
        // Framebuffer 0 is the window's own, so the clear hits what is shown and not a target the
        // renderer may have left bound. The magenta differs from the colours these tests draw.
        reinterpret_cast<BindFramebuffer>(SDL_GL_GetProcAddress("glBindFramebuffer"))(GL_FRAMEBUFFER, 0);
        reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"))(1, 0, 1, 1);
        reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"))(GL_COLOR_BUFFER_BIT);
    }

    /// Pixels of the window that differ from a whole picture of the screen now.
    static int StalePixels() {
        const Vec2 size = Global<Screen>().Size();
        // The last argument is a tolerance, so slight differences in rounding do not count as
        // stale.
        return CountDifferentPixels(WindowPixels(static_cast<int>(size.x), static_cast<int>(size.y)),
                                    Global<Renderer>().CaptureScreen(), 8);
    }
};

TEST_F(DesktopShellTest, AMinimisedOrHiddenWindowPausesAndDrawsNothing) {
    DesktopShell shell("Brindle");
    int presented = 0;
    // Set before the first frame, so that the renderer has the counting backend from the start.
    Global<Renderer>().SetBackendFactory([&] { return std::make_unique<CountingBackend>(presented); });
    Counter& counter = Scenes().Persistent().CreateScript<Counter>("Counter");
    shell.RunFrame();
    shell.RunFrame();
    // The second frame looks as the first did.
    ASSERT_EQ(presented, 1);

    for (const auto [away, back] : {std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                    {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}) {
        SendWindowEvent(away);
        // Both baselines are taken after the event is queued but before a frame handles it, so
        // even the frame that takes it up must neither draw nor update.
        const int drawn = presented;
        const int updated = counter.Updates;
        for (int frame = 0; frame < 3; ++frame) {
            shell.RunFrame();
        }
        EXPECT_EQ(presented, drawn) << away;
        EXPECT_EQ(counter.Updates, updated) << away;
        EXPECT_TRUE(Application::IsPaused());

        SendWindowEvent(back);
        shell.RunFrame();
        // The picture is the same as before, and such a frame was not presented earlier; on coming
        // back it must be, exactly once.
        EXPECT_EQ(presented, drawn + 1) << back;
        EXPECT_EQ(counter.Updates, updated + 1) << back;
        EXPECT_FALSE(Application::IsPaused());
    }
    // Two rounds give one pause and one resume each, although three frames run while the window is
    // away.
    EXPECT_EQ(counter.Pauses, std::vector<bool>({true, false, true, false}));
}

TEST_F(DesktopShellTest, FocusAndClosingTheWindowReachTheApp) {
    DesktopShell shell("Brindle");
    std::vector<bool> focus;
    Application::OnFocusChanged().Add(Scenes().Persistent(), [&](bool isFocused) { focus.push_back(isFocused); });
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    shell.RunFrame();
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    shell.RunFrame();
    EXPECT_EQ(focus, std::vector<bool>({false, true}));

    bool hasQuit = false;
    Application::OnQuit().Add(Scenes().Persistent(), [&] { hasQuit = true; });
    SDL_Event quit{.type = SDL_QUIT};
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // Run keeps going until the app quits, so the quit event has to be in the queue beforehand.
    shell.Run();
    EXPECT_TRUE(hasQuit);
}

TEST_F(DesktopShellTest, AnExposedOrResizedWindowShowsAWholeNewPicture) {
    DesktopShell shell("Brindle");
    const Sprite sky = PlainSprite(4, 4, Color::FromRgb(0x203060));
    Global<Renderer>().OnDrawOverlay.Add(Scenes().Persistent(), [&](DrawList& list) {
        // The size is read at every draw, so after a resize the sky fills the new window and the
        // box moves to its centre, at 400, 225 for 800 x 450.
        const Vec2 size = Global<Screen>().Size();
        list.AddImage(sky, Mat4(1), Rect{{0, 0}, size});
        list.AddImage({}, Mat4(1), Rect::FromCenter(size * 0.5f, {200, 120}), Color::FromRgb(0xE0A020));
        list.AddImage({}, Mat4(1), Rect::FromSize({40, 30}, {60, 60}), Color::FromRgb(0x20C040, 0.5f));
    });
    for (int frame = 0; frame < 3; ++frame) {
        shell.RunFrame();
    }
    ASSERT_EQ(StalePixels(), 0);
    Scribble();
    shell.RunFrame();
    // With nothing changed the frame is kept and the scribble stays. This shows that the clean
    // result after the exposed event comes from the event and not from an ordinary frame.
    ASSERT_EQ(Global<Renderer>().LastFrameOutcome(), Renderer::FrameOutcome::Kept);
    ASSERT_GT(StalePixels(), 0) << "unless told, the shell cannot know that the pixels are lost";

    SendWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    shell.RunFrame();
    EXPECT_EQ(StalePixels(), 0) << "exposed";

    // The offscreen window's pixels stay at their first size, so it grows back no further.
    for (const IVec2& size : {IVec2{800, 450}, IVec2{1280, 720}}) {
        // Spoils the pixels before each resize, so that a frame which redrew only the changed
        // parts would leave magenta behind.
        Scribble();
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
        shell.RunFrame();
        ASSERT_EQ(Global<Screen>().Size(), Vec2(size));
        EXPECT_EQ(StalePixels(), 0) << size.x << " x " << size.y;
    }
}

} // namespace
} // namespace Brindle
