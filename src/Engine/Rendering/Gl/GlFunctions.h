/*
 * Turns one list of OpenGL ES functions into a table of typed pointers, which the constructor
 * fills through a look-up that the caller supplies. The list is a macro that is expanded twice,
 * here to declare a member for each entry and in the constructor to load it, so a new entry gets
 * both. As a null address makes the constructor throw, whoever holds a finished table can call its
 * members without checking them.
 */
#pragma once

// Must stand before the include: at 0 the header declares no prototypes, only the constants, types
// and pointer types, so a direct call to a GL function fails to compile.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <functional>

// clang-format off
#define BRINDLE_GL_FUNCTIONS(X) \
    X(ACTIVETEXTURE, ActiveTexture) \
    X(ATTACHSHADER, AttachShader) \
    X(BINDBUFFER, BindBuffer) \
    X(BINDFRAMEBUFFER, BindFramebuffer) \
    X(BINDSAMPLER, BindSampler) \
    X(BINDTEXTURE, BindTexture) \
    X(BINDVERTEXARRAY, BindVertexArray) \
    X(BLENDFUNC, BlendFunc) \
    X(BLITFRAMEBUFFER, BlitFramebuffer) \
    X(BUFFERDATA, BufferData) \
    X(CHECKFRAMEBUFFERSTATUS, CheckFramebufferStatus) \
    X(CLEAR, Clear) \
    X(CLEARCOLOR, ClearColor) \
    X(COMPILESHADER, CompileShader) \
    X(CREATEPROGRAM, CreateProgram) \
    X(CREATESHADER, CreateShader) \
    X(DELETEFRAMEBUFFERS, DeleteFramebuffers) \
    X(DELETESHADER, DeleteShader) \
    X(DELETETEXTURES, DeleteTextures) \
    X(DISABLE, Disable) \
    X(DRAWARRAYS, DrawArrays) \
    X(DRAWELEMENTS, DrawElements) \
    X(ENABLE, Enable) \
    X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray) \
    X(FLUSH, Flush) \
    X(FRAMEBUFFERTEXTURE2D, FramebufferTexture2D) \
    X(GENBUFFERS, GenBuffers) \
    X(GENERATEMIPMAP, GenerateMipmap) \
    X(GENFRAMEBUFFERS, GenFramebuffers) \
    X(GENSAMPLERS, GenSamplers) \
    X(GENTEXTURES, GenTextures) \
    X(GENVERTEXARRAYS, GenVertexArrays) \
    X(GETPROGRAMINFOLOG, GetProgramInfoLog) \
    X(GETPROGRAMIV, GetProgramiv) \
    X(GETUNIFORMLOCATION, GetUniformLocation) \
    X(LINKPROGRAM, LinkProgram) \
    X(READPIXELS, ReadPixels) \
    X(SAMPLERPARAMETERI, SamplerParameteri) \
    X(SCISSOR, Scissor) \
    X(SHADERSOURCE, ShaderSource) \
    X(TEXIMAGE2D, TexImage2D) \
    X(TEXPARAMETERI, TexParameteri) \
    X(TEXSUBIMAGE2D, TexSubImage2D) \
    X(UNIFORM1F, Uniform1f) \
    X(UNIFORM1I, Uniform1i) \
    X(UNIFORM2F, Uniform2f) \
    X(UNIFORM4FV, Uniform4fv) \
    X(USEPROGRAM, UseProgram) \
    X(VERTEXATTRIBPOINTER, VertexAttribPointer) \
    X(VIEWPORT, Viewport)
// clang-format on

namespace Brindle {

/// The entry points of OpenGL ES that we use. They are looked up at run time, so the app links no GL library.
struct GlFunctions {
    /// Throws when one is missing.
    explicit GlFunctions(const std::function<void*(const char*)>& lookUp);

// The entry X(CLEAR, Clear) becomes `PFNGLCLEARPROC Clear`. The list spells both forms because the
// preprocessor cannot change case.
#define BRINDLE_DECLARE(upper, name) PFNGL##upper##PROC name = nullptr;
    BRINDLE_GL_FUNCTIONS(BRINDLE_DECLARE)
#undef BRINDLE_DECLARE
};

} // namespace Brindle
