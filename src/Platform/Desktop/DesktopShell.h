#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"

#include <chrono>
#include <memory>
#include <string>

union SDL_Event;

namespace Brindle {

class Container;
class GlWindow;

/// Runs the engine in a window, with the machine's clock, input and sound.
class DesktopShell {
public:
    /// Throws std::runtime_error, with one line for the user, when no window can be opened.
    explicit DesktopShell(const std::string& title);
    ~DesktopShell();

    static void InstallDevices(Container& container);

    /// A message box of its own, for what ends the app before its window can say it. It waits for the user, and
    /// answers false when there is no display to show it on.
    static bool ShowError(const std::string& title, const std::string& text);

    /// Returns when the window is closed or the app asks to quit.
    void Run();

    /// Handles the window's events, then runs and draws one frame. While minimised it only waits a little.
    void RunFrame();

private:
    using Clock = std::chrono::steady_clock;

    void Dispatch(const SDL_Event& event);
    void DispatchWindowEvent(const SDL_Event& event);
    void FollowWindowSize();
    void FollowCursorLock();
    Vec2 ToScreen(int x, int y) const;

    // The renderer's back end goes with the runtime, and needs the window until then.
    std::shared_ptr<GlWindow> _window;
    Runtime _runtime;
    Clock::time_point _lastFrame = Clock::now();
    CursorLockMode _cursorLock = CursorLockMode::None;
};

} // namespace Brindle
