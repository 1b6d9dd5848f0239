#pragma once

#include "Engine/Rendering/IRenderBackend.h"

#include <memory>

namespace Brindle {

/// An OpenGL ES 3 context that is current on the main thread for as long as it lives.
class IGlContext {
public:
    virtual ~IGlContext() = default;

    virtual void* FunctionAddress(const char* name) = 0;
    virtual void SwapBuffers() = 0;
};

/// Makes the back end that draws with a context. What it has created there goes with the context.
std::unique_ptr<IRenderBackend> CreateGlBackend(std::shared_ptr<IGlContext> context);

} // namespace Brindle
