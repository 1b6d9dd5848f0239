/*
 * Builds shader programs from one pair of sources by putting feature switches in front of them,
 * and keeps each program under its feature bits. `Use` turns a call's state into those bits, links
 * the program if `LinkAll` has not yet done so, makes it current and then sets its uniforms. That
 * order matters, because uniforms go to the current program and stay with it. Copying a picture
 * has a program of its own, linked in the same lazy way.
 */
#include "Engine/Rendering/Gl/GlPrograms.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {
namespace {

// The bits index `_programs`, so their sum, at most 7, must stay below its size of 8.
constexpr unsigned Textured = 1;
constexpr unsigned Mipmapped = 2;
constexpr unsigned Masked = 4;

constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform vec2 uvScale;
out vec2 uv;
out vec4 tint;

void main() {
    gl_Position = cornerPosition;
    uv = cornerUv * uvScale;
    tint = cornerTint;
}
)";

// `cover` finds where a pixel lies within a shape's area: with edges at 10 and 30, a pixel centre
// at 15.5 gives 0.275. Outside 0 to 1 the shape covers nothing, and the lower bound on the divisor
// prevents a division by zero for an empty area. The larger of the two covers counts. Where it is
// 0.25, the colour is scaled by 0.75 if holes are cut and by 0.25 if not, alpha included, as the
// colour is premultiplied.
constexpr const char* FragmentShader = R"(
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 color;
uniform highp sampler2D picture;

#if MASKED
struct Shape { vec4 area; vec4 uv; float solid; };
uniform Shape shapes[2];
uniform highp sampler2D firstShape;
uniform highp sampler2D secondShape;
uniform float cutsHoles;
uniform float cutOff;

float cover(Shape shape, highp sampler2D outline) {
    vec2 place = (gl_FragCoord.xy - shape.area.xy) / max(shape.area.zw - shape.area.xy, 0.0001);
    vec2 inside = step(0.0, place) * step(place, vec2(1.0));
    return inside.x * inside.y * max(shape.solid, texture(outline, mix(shape.uv.xy, shape.uv.zw, place)).a);
}
#endif

void main() {
    color = tint;
#if MIPMAPPED
    // Leaning to the larger level keeps edges crisp.
    color *= texture(picture, uv, -0.7);
#elif TEXTURED
    color *= texture(picture, uv);
#endif
#if MASKED
    float covered = max(cover(shapes[0], firstShape), cover(shapes[1], secondShape));
    covered = cutOff < 0.0 ? covered : float(covered > cutOff);
    color *= abs(cutsHoles - covered);
#endif
}
)";

/// Corners in clip space.
constexpr const char* CopyVertexShader = R"(
layout(location = 0) in vec2 corner;

void main() {
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// `picture` is never set, here or above, and so reads unit 0, the value a sampler uniform has
// after linking.
constexpr const char* CopyFragmentShader = R"(
precision highp float;
out vec4 color;
uniform highp sampler2D picture;

void main() {
    color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
)";

// Sampling counts only with a texture, so `Mipmapped` never occurs without `Textured`, and 2 and 6
// are never used as indices.
unsigned FeaturesOf(const ProgramState& state) {
    const unsigned sampling = state.Sampling == TextureSampling::Mipmapped ? Textured | Mipmapped : Textured;
    return (state.IsTextured ? sampling : 0) | (state.Mask ? Masked : 0);
}

} // namespace

void GlPrograms::LinkAll() {
    for (const unsigned features :
         {0u, Textured, Textured | Mipmapped, Masked, Textured | Masked, Textured | Mipmapped | Masked}) {
        if (_programs[features].Name == 0) {
            _programs[features] = Link(features);
        }
    }
    if (_copy == 0) {
        _copy = Link("#version 300 es\n", CopyVertexShader, CopyFragmentShader);
    }
}

void GlPrograms::UseCopy() {
    if (_copy == 0) {
        _copy = Link("#version 300 es\n", CopyVertexShader, CopyFragmentShader);
    }
    _gl.UseProgram(_copy);
}

void GlPrograms::Use(const ProgramState& state) {
    const unsigned features = FeaturesOf(state);
    Program& program = _programs[features];
    if (program.Name == 0) {
        program = Link(features);
    }
    _gl.UseProgram(program.Name);
    // The program keeps its uniforms between calls, so the scale is sent only when it differs from
    // the one last sent to this program.
    if (program.UvScale != state.UvScale) {
        program.UvScale = state.UvScale;
        _gl.Uniform2f(program.UvScaleLocation, state.UvScale.x, state.UvScale.y);
    }
    if (state.Mask) {
        SetMask(program.Name, *state.Mask);
    }
}

GlPrograms::Program GlPrograms::Link(unsigned features) const {
    const GLuint program =
        Link(fmt::format("#version 300 es\n#define TEXTURED {}\n#define MIPMAPPED {}\n#define MASKED {}\n",
                         features & Textured, features & Mipmapped, features & Masked),
             VertexShader, FragmentShader);
    const GLint uvScale = _gl.GetUniformLocation(program, "uvScale");
    _gl.UseProgram(program);
    // Uniforms start at zero, whereas `Program::UvScale` starts at 1. Without this, `Use` would
    // skip a scale of 1 and every coordinate would collapse to 0.
    _gl.Uniform2f(uvScale, 1, 1);
    return {.Name = program, .UvScaleLocation = uvScale};
}

GLuint GlPrograms::Link(const std::string& header, const char* vertexShader, const char* fragmentShader) const {
    const GLuint program = _gl.CreateProgram();
    for (const auto& [kind, body] : {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = _gl.CreateShader(kind);
        // The header goes first because `#version` must precede everything else in a shader.
        const std::array sources{header.c_str(), body};
        _gl.ShaderSource(shader, sources.size(), sources.data(), nullptr);
        _gl.CompileShader(shader);
        _gl.AttachShader(program, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        _gl.DeleteShader(shader);
    }
    _gl.LinkProgram(program);

    GLint isLinked = GL_FALSE;
    _gl.GetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // A shader that failed to compile also makes linking fail, so this one check catches both.
    if (isLinked == GL_FALSE) {
        std::array<char, 512> reason{};
        _gl.GetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
    }
    return program;
}

// The program must already be current, as it is when `Use` calls this.
void GlPrograms::SetMask(GLuint program, const DrawMask& mask) const {
    struct ShapeUniforms {
        const char* Sampler;
        const char* Area;
        const char* Uv;
        const char* Solid;
    };
    static constexpr std::array<ShapeUniforms, 2> Names{{
        {"firstShape", "shapes[0].area", "shapes[0].uv", "shapes[0].solid"},
        {"secondShape", "shapes[1].area", "shapes[1].uv", "shapes[1].solid"},
    }};

    const auto uniform = [&](const char* name) { return _gl.GetUniformLocation(program, name); };
    for (size_t index = 0; index < Names.size(); ++index) {
        const DrawMask::Shape& shape = mask.Shapes[index];
        _gl.Uniform1i(uniform(Names[index].Sampler), FirstMaskUnit + static_cast<int>(index));
        _gl.Uniform4fv(uniform(Names[index].Area), 1, &shape.Area.x);
        _gl.Uniform4fv(uniform(Names[index].Uv), 1, &shape.Uv.x);
        // A shape without a texture covers its whole area, whatever its sampler returns.
        _gl.Uniform1f(uniform(Names[index].Solid), shape.Texture == TextureId::None ? 1 : 0);
    }
    _gl.Uniform1f(uniform("cutsHoles"), mask.CutsHoles ? 1 : 0);
    // A negative value tells the shader that there is no cut-off; 0 is a real one, which turns any
    // alpha above it into 1.
    _gl.Uniform1f(uniform("cutOff"), mask.CutOff.value_or(-1));
}

} // namespace Brindle
