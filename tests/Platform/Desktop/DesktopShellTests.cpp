#include "Engine/Core/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneLoader.h"
#include "Platform/Desktop/DesktopShell.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Brindle {
namespace {

class CountingBackend final : public IRenderBackend {
public:
    explicit CountingBackend(int& presented) : _presented(presented) {}

    TextureId CreateTexture(int, int, std::span<const uint8_t>, TextureWrap) override { return TextureId{1}; }
    void DestroyTexture(TextureId) override {}
    void Begin(RenderTarget, int, int, Vec4) override {}
    void Draw(std::span<const Vertex>, std::span<const uint32_t>, std::span<const DrawCall>) override {}
    void DrawAgain(std::span<const DrawCall>) override {}
    void Present() override { ++_presented; }
    void ReadBack(std::span<uint8_t>) override {}

private:
    int& _presented;
};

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
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};

TEST_F(DesktopShellTest, AMinimisedOrHiddenWindowPausesAndDrawsNothing) {
    DesktopShell shell("Brindle");
    int presented = 0;
    Global<Renderer>().SetBackendFactory([&] { return std::make_unique<CountingBackend>(presented); });
    Counter& counter = Scenes().Persistent().CreateScript<Counter>("Counter");
    shell.RunFrame();
    shell.RunFrame();
    // The second frame looks as the first did.
    ASSERT_EQ(presented, 1);

    for (const auto [away, back] : {std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                    {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}) {
        SendWindowEvent(away);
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
        EXPECT_EQ(presented, drawn + 1) << back;
        EXPECT_EQ(counter.Updates, updated + 1) << back;
        EXPECT_FALSE(Application::IsPaused());
    }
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
    shell.Run();
    EXPECT_TRUE(hasQuit);
}

} // namespace
} // namespace Brindle
