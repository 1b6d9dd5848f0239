#include "Platform/Desktop/GlWindow.h"

#include "Platform/Desktop/DriverLeaks.h"
#include "Platform/Desktop/FrameTrace.h"

#include <SDL.h>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {
namespace {

constexpr int MinimumWidth = 640;
constexpr int MinimumHeight = 360;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void RequestLeanContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

GlWindow::VideoSubsystem::VideoSubsystem(Display display) {
    // Left to itself, SDL answers a missing display with an invisible window.
    if (display == Display::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
        // Without a GPU, Mesa's rasteriser starts a thread for each core, and for the parts of a picture that a
        // frame redraws most of them only wait on each other: four draw a whole picture in time at far less cost.
        // A driver for a GPU does not read it, and whoever set it knows better.
        setenv("LP_NUM_THREADS", "4", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("Cannot open a display");
    }
}

GlWindow::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, int width, int height, Display display)
    : _video(display), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    RequestLeanContext();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        Fail("Cannot open a window");
    }
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        Fail("Cannot start OpenGL ES 3");
    }
    KeepDriversLoadedForLeakCheck();
    if (display == Display::Desktop) {
        SDL_SetWindowMinimumSize(_window.get(), MinimumWidth, MinimumHeight);
        SDL_GL_SetSwapInterval(1);
    }
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void* GlWindow::FunctionAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void GlWindow::SwapBuffers() {
    FrameTrace* trace = FrameTrace::Get();
    if (trace != nullptr) {
        const glm::ivec2 size = DrawableSize();
        trace->BeforeSwap(SDL_GL_GetProcAddress, size.x, size.y);
    }
    SDL_GL_SwapWindow(_window.get());
    if (trace != nullptr) {
        trace->AfterSwap();
    }
}

} // namespace Brindle
