#pragma once

#include "Engine/Rendering/Gl/GlFunctions.h"
#include "Engine/Rendering/IRenderBackend.h"

#include <string>

namespace Brindle {

enum class TextureSampling { Plain, Mipmapped };

/// What a draw call asks of the shader.
struct ProgramState {
    bool IsTextured = false;
    TextureSampling Sampling = TextureSampling::Plain;
    /// Maps the call's texture coordinates onto the part of its stored texture that holds the picture.
    glm::vec2 UvScale{1};
    /// Its shapes' coordinates are already in their stored textures.
    const DrawMask* Mask = nullptr;
};

/// The variants of our one shader. Each does only what its draw calls need.
class GlPrograms {
public:
    /// A call's own texture is on unit 0, and its mask's shapes follow from here.
    static constexpr int FirstMaskUnit = 1;

    explicit GlPrograms(const GlFunctions& gl) : _gl(gl) {}

    /// Compiles and links every variant, so that none is compiled in the middle of a scene.
    void LinkAll();

    /// Selects the variant for a call and sets its uniforms.
    void Use(const ProgramState& state);
    /// Selects the program that copies a picture of the target's size from unit 0, pixel for pixel, within triangles
    /// whose corners, in clip space, are the two floats of attribute 0.
    void UseCopy();

private:
    struct Program {
        GLuint Name = 0;
        GLint UvScaleLocation = -1;
        glm::vec2 UvScale{1};
    };

    Program Link(unsigned features) const;
    GLuint Link(const std::string& header, const char* vertexShader, const char* fragmentShader) const;
    void SetMask(GLuint program, const DrawMask& mask) const;

    const GlFunctions& _gl;
    /// By feature bits.
    std::array<Program, 8> _programs{};
    GLuint _copy = 0;
};

} // namespace Brindle
