#include "Platform/Desktop/GlWindow.h"

#include "Platform/Desktop/DriverLeaks.h"
#include "Platform/Desktop/FrameTrace.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdlib>
#include <cstring>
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
        FindAreaCopy();
    }
}

void GlWindow::FindAreaCopy() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
        return;
    }
    const auto currentContext = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions =
        reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto getString = reinterpret_cast<const GLubyte* (*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const auto copyArea = reinterpret_cast<void (*)(void*, unsigned long, int, int, int, int)>(
        SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // Only where SDL drew with GLX, not EGL.
    if (currentContext == nullptr || currentDisplay == nullptr || currentDrawable == nullptr || extensions == nullptr ||
        getString == nullptr || copyArea == nullptr || currentContext() == nullptr) {
        return;
    }
    // A GPU copies the whole window at no cost, and there a swap waits for the display's refresh.
    const auto* renderer = reinterpret_cast<const char*>(getString(GL_RENDERER));
    const char* names = extensions(currentDisplay(), 0);
    if (renderer == nullptr || names == nullptr || std::strstr(names, "GLX_MESA_copy_sub_buffer") == nullptr ||
        (std::strstr(renderer, "llvmpipe") == nullptr && std::strstr(renderer, "softpipe") == nullptr)) {
        return;
    }
    // Already loaded by SDL, which stays loaded as long as the window.
    void* x11 = SDL_LoadObject("libX11.so.6");
    _setErrorHandler =
        x11 == nullptr ? nullptr
                       : reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(SDL_LoadFunction(x11, "XSetErrorHandler"));
    _sync = x11 == nullptr ? nullptr : reinterpret_cast<int (*)(void*, int)>(SDL_LoadFunction(x11, "XSync"));
    if (_setErrorHandler == nullptr || _sync == nullptr) {
        return;
    }
    _xDisplay = currentDisplay();
    _xDrawable = currentDrawable();
    _copyArea = copyArea;
}

void GlWindow::FitBuffer() {
    SDL_GL_SwapWindow(_window.get());
}

void GlWindow::ShowAreas(std::span<const PixelRect> areas) {
    FrameTrace* trace = FrameTrace::Get();
    if (trace != nullptr) {
        const glm::ivec2 size = DrawableSize();
        trace->BeforeSwap(SDL_GL_GetProcAddress, size.x, size.y);
    }
    // While the window is being resized, the driver may know its new size before the picture has it, and refuse
    // the copy with an error that would end the program. A swap then shows what there is, at any size.
    static bool hasFailed = false;
    hasFailed = false;
    const ErrorHandler previous = _setErrorHandler([](void*, void*) {
        hasFailed = true;
        return 0;
    });
    for (const PixelRect& area : areas) {
        _copyArea(_xDisplay, _xDrawable, area.X, area.Y, area.Width, area.Height);
    }
    _sync(_xDisplay, 0);
    _setErrorHandler(previous);
    if (hasFailed) {
        SDL_GL_SwapWindow(_window.get());
    }
    if (trace != nullptr) {
        trace->AfterSwap();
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
