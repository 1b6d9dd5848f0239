/*
 * Fills the table of OpenGL ES pointers through the given look-up and throws at the first null
 * address, naming the function that is missing.
 */
#include "Engine/Rendering/Gl/GlFunctions.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {

GlFunctions::GlFunctions(const std::function<void*(const char*)>& lookUp) {
    const auto require = [&](const char* name) {
        void* address = lookUp(name);
        if (address == nullptr) {
            throw std::runtime_error(fmt::format("The graphics driver lacks {}", name));
        }
        return address;
    };
// `Clear` is looked up as "glClear" and cast to PFNGLCLEARPROC.
#define BRINDLE_LOAD(upper, name) name = reinterpret_cast<PFNGL##upper##PROC>(require("gl" #name));
    BRINDLE_GL_FUNCTIONS(BRINDLE_LOAD)
#undef BRINDLE_LOAD
}

} // namespace Brindle
