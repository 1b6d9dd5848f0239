#include "Platform/Headless/OffscreenRendering.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Renderer.h"
#include "Platform/Desktop/GlWindow.h"

namespace Brindle {

void UseOffscreenRendering() {
    Global<Renderer>().SetBackendFactory([] {
        // Captures have surfaces of their own, so the window only carries the context.
        return CreateGlBackend(std::make_shared<GlWindow>("Brindle", 1, 1, GlWindow::Display::Offscreen));
    });
}

} // namespace Brindle
