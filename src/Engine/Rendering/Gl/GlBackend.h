#pragma once

#include "Engine/Rendering/IRenderBackend.h"

#include <memory>
#include <span>

namespace Brindle {

/// An OpenGL ES 3 context that is current on the main thread for as long as it lives.
class IGlContext {
public:
    virtual ~IGlContext() = default;

    virtual void* FunctionAddress(const char* name) = 0;
    virtual void SwapBuffers() = 0;
    /// Whether `ShowAreas` can show parts of the window's buffer. Such a window is swapped only for a picture of a
    /// new size, so that its buffer keeps what was drawn into it and only what changed is copied out.
    virtual bool ShowsAreas() const { return false; }
    /// Shows these parts of what was drawn, in pixels from the bottom left corner.
    virtual void ShowAreas(std::span<const PixelRect> /*areas*/) {}
    /// Before the first picture at a window's new size, where it shows parts: sizes the buffer anew, which otherwise
    /// only a swap does.
    virtual void FitBuffer() {}
};

/// Makes the back end that draws with a context. What it has created there goes with the context.
std::unique_ptr<IRenderBackend> CreateGlBackend(std::shared_ptr<IGlContext> context);

} // namespace Brindle
