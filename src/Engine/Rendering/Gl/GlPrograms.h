#pragma once

#include "Engine/Rendering/Gl/GlFunctions.h"
#include "Engine/Rendering/IRenderBackend.h"

namespace Brindle {

/// The variants of our one shader. Each does only what its draw calls need.
class GlPrograms {
public:
    /// A call's own texture is on unit 0, and its mask's shapes follow from here.
    static constexpr int FirstMaskUnit = 1;

    explicit GlPrograms(const GlFunctions& gl) : _gl(gl) {}

    /// Compiles and links every variant, so that none is compiled in the middle of a scene.
    void LinkAll();

    /// Selects the variant for a call and sets its uniforms.
    void Use(const DrawCall& call);

private:
    GLuint Link(unsigned features) const;
    void SetMask(GLuint program, const DrawMask& mask) const;

    const GlFunctions& _gl;
    /// By feature bits.
    std::array<GLuint, 8> _programs{};
};

} // namespace Brindle
