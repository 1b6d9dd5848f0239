/*
 * Drives the engine from an SDL window. The constructor connects the clock, the GL back end and
 * the sound output, and Run then paces calls to RunFrame until a quit is requested. A frame
 * empties SDL's event queue into Input, Application and Renderer first, then steps the runtime,
 * applies the cursor mode and draws, so input reaches the step of the same frame. Pausing is
 * steered by window events alone, and _lastFrame is shared by the pacing in Run and the step
 * length in RunFrame.
 */
#include "Platform/Desktop/DesktopShell.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/Container.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneLoader.h"
#include "Platform/Desktop/FrameTrace.h"
#include "Platform/Desktop/GlWindow.h"
#include "Platform/Desktop/SdlAudio.h"
#include "Platform/Desktop/SdlSystem.h"
#include "Platform/Desktop/SystemClock.h"

#include <SDL.h>
#include <random>
#include <thread>

namespace Brindle {

namespace {

constexpr IVec2 FirstWindowSize{1280, 720};
constexpr int MinimisedWaitMilliseconds = 100;

// Left and right variants of a key fold into one, and the system's back key counts as Escape.
// Other keys are looked up by SDL's name for them; a key without a match gives an empty result,
// which Dispatch ignores.
std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT: return Key::Alt;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    default: return KeyFromName(SDL_GetKeyName(code));
    }
}

} // namespace

// The window is the first member to be built, so when it throws, no runtime has been started. The
// screen gets its size last, but still before the first frame.
DesktopShell::DesktopShell(const std::string& title)
    : _window(std::make_shared<GlWindow>(title, FirstWindowSize.x, FirstWindowSize.y)),
      _runtime({.Seed = std::random_device()(), .Pacing = BackgroundPacing::Free}) {
    Time::SetClock(std::make_unique<SystemClock>());
    // The factory holds its own share of the window, so a back end can still be made from it
    // whenever the renderer asks.
    Global<Renderer>().SetBackendFactory([window = _window] { return CreateGlBackend(window); });
    // This hands over null when no sound device opens.
    Global<AudioSystem>().SetOutput(OpenSdlAudioOutput());
    FollowWindowSize();
}

DesktopShell::~DesktopShell() = default;

void DesktopShell::InstallDevices(Container& container) {
    container.BindFactory<IMicrophone>([](Container&) { return MakeSdlMicrophone(); });
    // The earlier bindings are removed first, then SdlSystem takes over all three interfaces in
    // one chain.
    container.Unbind<IClipboard>();
    container.Unbind<IScreenSleep>();
    container.Unbind<IUrlOpener>();
    container.Bind<IClipboard, SdlSystem>().As<IScreenSleep>().As<IUrlOpener>();
}

bool DesktopShell::ShowError(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

void DesktopShell::Run() {
    // Starts the count afresh, so that the time between construction and this call does not land
    // in the first step.
    _lastFrame = Clock::now();
    while (!Application::IsQuitRequested()) {
        RunFrame();
        // The deadline counts from the start of the frame, not its end, so the frame's own work is
        // part of the interval. At a target of 60 it is 16,666,666 ns after _lastFrame; if the
        // frame took longer, the deadline has passed and there is no sleep.
        std::this_thread::sleep_until(_lastFrame +
                                      std::chrono::nanoseconds(std::nano::den / Application::TargetFrameRate()));
    }
    _runtime.Quit();
}

void DesktopShell::RunFrame() {
    FrameTrace* trace = FrameTrace::Get();
    // Begins before the events are handled, so that their cost is part of the traced frame.
    if (trace != nullptr) {
        trace->BeginFrame();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Dispatch(event);
    }
    if (Application::IsPaused()) {
        // The event that brings the window back is handled at once, so that the next frame draws.
        if (SDL_Event event; SDL_WaitEventTimeout(&event, MinimisedWaitMilliseconds) == 1) {
            Dispatch(event);
        }
        // Only the wall clock counts the time spent minimised.
        _lastFrame = Clock::now();
        // Leaves without EndFrame, so a paused pass writes no frame line, and the next BeginFrame
        // overwrites its start.
        return;
    }
    const Clock::time_point now = Clock::now();
    // The exchange yields the previous start and stores the new one. With a last frame at 10.000 s
    // and now at 10.016 s, the runtime steps by 0.016 s and Run sleeps on from 10.016 s.
    _runtime.RunFrame(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count());
    // Comes after the step, so that a lock requested during it takes hold in the same frame.
    FollowCursorLock();
    Failures::Guard([] { Global<Renderer>().DrawFrame(); });
    if (trace != nullptr) {
        const Scene* active = Scenes().Active();
        // The dash keeps the scene column filled when no scene is active.
        trace->EndFrame(active != nullptr ? std::string_view(active->Name()) : std::string_view("-"));
    }
}

// SDL reports touches as the left mouse button too.
void DesktopShell::Dispatch(const SDL_Event& event) {
    // This first pass only tells the renderer that there was input, even for buttons and keys that
    // the second pass drops.
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_TEXTINPUT:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP: Global<Renderer>().NoteInput(); break;
    default: break;
    }
    switch (event.type) {
    case SDL_QUIT: Application::RequestQuit(); break;
    case SDL_WINDOWEVENT: DispatchWindowEvent(event); break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPointerDown : Input::FeedPointerUp;
            feed(ToScreen(event.button.x, event.button.y));
            if (FrameTrace* trace = FrameTrace::Get(); trace != nullptr && event.type == SDL_MOUSEBUTTONUP) {
                trace->NoteTap();
            }
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats key-down events while a key is held, and those repeats are passed on as
        // well.
        if (const auto key = ToKey(event.key.keysym.sym)) {
            (event.type == SDL_KEYDOWN ? Input::FeedKeyDown : Input::FeedKeyUp)(*key);
        }
        break;
    default: break;
    }
}

void DesktopShell::DispatchWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: FollowWindowSize(); break;
    // The window's pixels may be lost while it was covered; the picture that the renderer keeps is not.
    case SDL_WINDOWEVENT_EXPOSED: Global<Renderer>().RedrawNextFrame(); break;
    // Without a window manager, or when it moves the window to another desktop, the window is only hidden; some
    // managers bring a minimised window back only by showing it.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: Application::SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        Application::SetPaused(false);
        Global<Renderer>().RedrawNextFrame();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::FeedFocusLost();
        Application::SetFocused(false);
        break;
    default: break;
    }
}

// Takes the size in pixels, not in window units, which differ on a dense display.
void DesktopShell::FollowWindowSize() {
    const IVec2 size = _window->DrawableSize();
    Failures::Guard([&] { Global<Screen>().Resize(size.x, size.y); });
}

void DesktopShell::FollowCursorLock() {
    const CursorLockMode mode = Input::CursorLockState();
    // Compares and stores in one go, so SDL is called only when the mode changes. Every mode but
    // None keeps the pointer in the window; only Locked also switches to relative motion.
    if (mode == std::exchange(_cursorLock, mode)) {
        return;
    }
    SDL_SetWindowGrab(_window->SdlWindow(), mode == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
    SDL_SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
}

// SDL measures from the top left in window units, the screen from the bottom left in its own. In a
// 1280 by 720 window with a 2560 by 1440 screen, (320, 180) becomes (320, 540), then (0.25, 0.75),
// then (640, 1080). The lower bound of 1 avoids dividing by zero.
Vec2 DesktopShell::ToScreen(int x, int y) const {
    IVec2 size;
    SDL_GetWindowSize(_window->SdlWindow(), &size.x, &size.y);
    return Vec2(x, size.y - y) / Vec2(glm::max(size, 1)) * Global<Screen>().Size();
}

} // namespace Brindle
