#pragma once

#include "Engine/Rendering/Gl/GlBackend.h"

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Brindle {

/// A resizable SDL window with an OpenGL ES context. Hand it to `CreateGlBackend` to draw on it.
class GlWindow final : public IGlContext {
public:
    enum class Display { Desktop, Offscreen };

    /// Throws `std::runtime_error`, with one line for the user, when there is no display or no graphics driver.
    GlWindow(const std::string& title, int width, int height, Display display = Display::Desktop);

    /// In pixels, which on a dense display are smaller than the units of SDL's pointer events.
    glm::ivec2 DrawableSize() const;
    SDL_Window* SdlWindow() const { return _window.get(); }

    void* FunctionAddress(const char* name) override;
    void SwapBuffers() override;
    bool ShowsAreas() const override { return _copyArea != nullptr; }
    void ShowAreas(std::span<const PixelRect> areas) override;
    /// A swap, which the driver takes as the sign to size the buffer again: it shows what the window showed.
    void FitBuffer() override;

private:
    /// On an X display with a software rasteriser, whose swap copies every pixel of the window to the display.
    void FindAreaCopy();

    struct VideoSubsystem {
        explicit VideoSubsystem(Display display);
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
        ~VideoSubsystem();
    };

    VideoSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// For `ShowAreas`: the display, the drawable and the copy, of GLX, and what catches the display's errors.
    void* _xDisplay = nullptr;
    unsigned long _xDrawable = 0;
    void (*_copyArea)(void*, unsigned long, int, int, int, int) = nullptr;
    using ErrorHandler = int (*)(void*, void*);
    ErrorHandler (*_setErrorHandler)(ErrorHandler) = nullptr;
    int (*_sync)(void*, int) = nullptr;
};

} // namespace Brindle
