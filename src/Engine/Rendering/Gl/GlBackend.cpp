#include "Engine/Rendering/Gl/GlBackend.h"

#include "Engine/Rendering/Gl/GlPrograms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fmt/format.h>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Brindle {
namespace {

enum class Filter { Linear, Mipmapped };

/// Further levels would mix the neighbours on an atlas.
constexpr int LastMipmapLevel = 5;

bool IsPowerOfTwo(int length) {
    return std::has_single_bit(static_cast<unsigned>(length));
}

/// Large pictures, such as backgrounds and atlas pages, mostly pad with little; a picture that would grow by half or
/// more, or by whole megabytes as a photo would, costs more memory than one more compile of the drawing code.
bool IsWorthPadding(int width, int height, int storedWidth, int storedHeight) {
    constexpr double MostGrowth = 1.5;
    constexpr size_t MostPaddingBytes = 2 << 20;

    const auto pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    const auto stored = static_cast<size_t>(storedWidth) * static_cast<size_t>(storedHeight);
    return static_cast<double>(stored) <= MostGrowth * static_cast<double>(pixels) &&
           (stored - pixels) * 4 <= MostPaddingBytes;
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

void FlipRows(std::span<uint8_t> pixels, size_t rowSize) {
    for (size_t top = 0, bottom = pixels.size() - rowSize; top < bottom; top += rowSize, bottom -= rowSize) {
        std::ranges::swap_ranges(pixels.subspan(top, rowSize), pixels.subspan(bottom, rowSize));
    }
}

class GlBackend;

struct TextureInfo {
    /// The share of the stored texture that holds the picture.
    glm::vec2 UvScale{1};
    bool IsMipmapped = false;
};

/// An off-screen picture that the software rasteriser finishes while the next frame runs, so that copying it out
/// later waits for nothing.
class GlPendingReadBack final : public IPendingReadBack {
public:
    GlPendingReadBack(std::shared_ptr<GlBackend*> backend, GLuint framebuffer, TextureId texture, int width, int height)
        : _backend(std::move(backend)), _framebuffer(framebuffer), _texture(texture), _width(width), _height(height) {}
    ~GlPendingReadBack() override { Release(); }

    GlPendingReadBack(const GlPendingReadBack&) = delete;
    GlPendingReadBack& operator=(const GlPendingReadBack&) = delete;

    void Read(std::span<uint8_t> pixels) override;

private:
    void Release();

    /// Null once the back end, and with it the context, is gone.
    std::shared_ptr<GlBackend*> _backend;
    GLuint _framebuffer;
    TextureId _texture;
    int _width;
    int _height;
};

class GlBackend final : public IRenderBackend {
public:
    explicit GlBackend(std::shared_ptr<IGlContext> context)
        : _context(std::move(context)), _gl([this](const char* name) { return _context->FunctionAddress(name); }) {
        CreateBuffers();
        CreateSamplers();
        _gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _gl.Disable(GL_DITHER);
        _programs.LinkAll();
    }

    /// The software rasteriser compiles its drawing code anew for every texture whose sides differ from the last in
    /// being powers of two or not, a compile that takes tens of milliseconds. So a clamped picture is stored in a
    /// power-of-two texture where that costs little, and the program maps the call's coordinates onto the part that
    /// holds it.
    TextureId CreateTexture(int width, int height, std::span<const uint8_t> pixels, TextureWrap wrap) override {
        GLuint texture = 0;
        _gl.GenTextures(1, &texture);
        _gl.BindTexture(GL_TEXTURE_2D, texture);
        // Told that there is one level, the driver sets no memory aside for mipmaps.
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        TextureInfo& info = _textures[TextureId{texture}];
        const auto storedWidth = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(width, 1))));
        const auto storedHeight = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(height, 1))));
        if (wrap == TextureWrap::Clamp && !pixels.empty() && width > 0 && height > 0 &&
            !(IsPowerOfTwo(width) && IsPowerOfTwo(height)) &&
            IsWorthPadding(width, height, storedWidth, storedHeight)) {
            _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, storedWidth, storedHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                           nullptr);
            _gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            StretchEdges(pixels, width, height, storedWidth, storedHeight);
            info.UvScale = {static_cast<float>(width) / static_cast<float>(storedWidth),
                            static_cast<float>(height) / static_cast<float>(storedHeight)};
        } else {
            _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                           pixels.empty() ? nullptr : pixels.data());
        }
        return TextureId{texture};
    }

    void DestroyTexture(TextureId texture) override {
        const auto name = static_cast<GLuint>(texture);
        _gl.DeleteTextures(1, &name);
        _textures.erase(texture);
    }

    void Begin(RenderTarget target, int width, int height, glm::vec4 clearColor) override {
        Start(target, width, height);
        if (target == RenderTarget::Window) {
            // All of it is new, and the window's buffer may be of another size.
            _shownSize = {};
        }
        _gl.Disable(GL_SCISSOR_TEST);
        _gl.ClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        _gl.Clear(GL_COLOR_BUFFER_BIT);
    }

    bool KeepsWindowPicture() const override { return true; }

    void BeginRepair(int width, int height, glm::vec4 clearColor, std::span<const PixelRect> areas, bool fromBackdrop,
                     std::span<const PixelRect> copied) override {
        const bool isKept = _context->ShowsAreas() ? _shownSize == glm::ivec2(width, height)
                                                   : _windowPicture.Framebuffer != 0 && width == _windowPicture.Width &&
                                                         height == _windowPicture.Height;
        if (!isKept) {
            Begin(RenderTarget::Window, width, height, clearColor);
            return;
        }
        Start(RenderTarget::Window, width, height);
        _repairedAreas.insert(_repairedAreas.end(), areas.begin(), areas.end());
        if (fromBackdrop && _backdrop.Framebuffer != 0 && width == _backdrop.Width && height == _backdrop.Height) {
            DrawCopy(_backdrop, copied);
            return;
        }
        _gl.Enable(GL_SCISSOR_TEST);
        _gl.ClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        for (const PixelRect& area : areas) {
            _gl.Scissor(area.X, area.Y, area.Width, area.Height);
            _gl.Clear(GL_COLOR_BUFFER_BIT);
        }
    }

    void DrawBackdrop(int width, int height, glm::vec4 clearColor, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices, std::span<const DrawCall> calls) override {
        ReleaseOffscreen();
        Bind(_backdrop, width, height);
        _width = width;
        _height = height;
        _gl.Viewport(0, 0, width, height);
        _gl.Disable(GL_SCISSOR_TEST);
        _gl.ClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        _gl.Clear(GL_COLOR_BUFFER_BIT);
        Draw(vertices, indices, calls);
    }

    /// The buffers stay bound: nothing else binds any.
    void Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
              std::span<const DrawCall> calls) override {
        Upload(GL_ARRAY_BUFFER, std::as_bytes(vertices));
        Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
        for (const DrawCall& call : calls) {
            ApplyState(call);
            _gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.IndexCount), GL_UNSIGNED_INT,
                             BufferOffset(call.FirstIndex * sizeof(uint32_t)));
        }
    }

    /// The window's own buffers may hold anything after a swap, so its picture is drawn in a texture of ours, which
    /// keeps it for the next frame to repair, and copied over. A window that shows parts of its buffer is swapped only
    /// when the picture's size changes: its buffer keeps the picture, and only the parts repaired are shown.
    void Present() override {
        if (_context->ShowsAreas()) {
            // A picture of a new size is swapped, which tells the driver to size the buffer anew.
            if (_shownSize == _windowSize) {
                _context->ShowAreas(_repairedAreas);
            } else {
                _context->SwapBuffers();
            }
            _shownSize = _windowSize;
        } else {
            if (_windowPicture.Framebuffer != 0) {
                _gl.Disable(GL_SCISSOR_TEST);
                Copy(_windowPicture, KeptPicture{}, {0, 0, _windowPicture.Width, _windowPicture.Height});
                _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
            }
            _context->SwapBuffers();
        }
        _repairedAreas.clear();
    }

    ~GlBackend() override { *_self = nullptr; }

    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    void ReadBack(std::span<uint8_t> pixels) override {
        ReadPixels(_width, _height, pixels);
        ReleaseOffscreen();
    }

    std::unique_ptr<IPendingReadBack> ReadBackLater(size_t /*byteCount*/) override {
        auto pending = std::make_unique<GlPendingReadBack>(
            _self, std::exchange(_offscreen, 0), std::exchange(_offscreenTexture, TextureId::None), _width, _height);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        // Hands the picture to the rasteriser's threads now rather than at the next swap.
        _gl.Flush();
        return pending;
    }

    void ReadPixels(int width, int height, std::span<uint8_t> pixels) {
        _gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        FlipRows(pixels, static_cast<size_t>(width) * 4);
    }

    void BindFramebuffer(GLuint framebuffer) { _gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

    void DeleteFramebuffer(GLuint framebuffer) { _gl.DeleteFramebuffers(1, &framebuffer); }

private:
    void CreateBuffers() {
        std::array<GLuint, 3> buffers{};
        _gl.GenBuffers(buffers.size(), buffers.data());
        _copyBuffer = buffers[2];
        _gl.GenVertexArrays(1, &_copyArray);
        _gl.BindVertexArray(_copyArray);
        _gl.BindBuffer(GL_ARRAY_BUFFER, _copyBuffer);
        _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), BufferOffset(0));
        _gl.EnableVertexAttribArray(0);
        _gl.BindVertexArray(0);
        _vertexBuffer = buffers[0];
        _gl.BindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        _gl.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Position)));
        _gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Uv)));
        _gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, Tint)));
        for (const GLuint attribute : {0, 1, 2}) {
            _gl.EnableVertexAttribArray(attribute);
        }
    }

    void CreateSamplers() {
        for (const Filter filter : {Filter::Linear, Filter::Mipmapped}) {
            for (const TextureWrap wrap : {TextureWrap::Clamp, TextureWrap::Repeat}) {
                GLuint& sampler = Sampler(filter, wrap);
                _gl.GenSamplers(1, &sampler);
                _gl.SamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                                      filter == Filter::Linear ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
                for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
                    _gl.SamplerParameteri(sampler, axis, wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
                }
            }
        }
    }

    GLuint& Sampler(Filter filter, TextureWrap wrap) {
        return _samplers[static_cast<size_t>(filter)][static_cast<size_t>(wrap)];
    }

    /// Stretches the picture's last column and row over the padding beside them, as far as filtering and the
    /// mipmaps reach, so that they find only the picture's own colours there.
    void StretchEdges(std::span<const uint8_t> pixels, int width, int height, int storedWidth, int storedHeight) {
        constexpr int Reach = 1 << LastMipmapLevel;

        const int right = std::min(storedWidth - width, Reach);
        const int below = std::min(storedHeight - height, Reach);
        const auto row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> strip;
        if (right > 0) {
            for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
                const std::span<const uint8_t> last = pixels.subspan(y * row + row - 4, 4);
                for (int x = 0; x < right; ++x) {
                    strip.insert(strip.end(), last.begin(), last.end());
                }
            }
            _gl.TexSubImage2D(GL_TEXTURE_2D, 0, width, 0, right, height, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        }
        if (below > 0) {
            const int across = width + right;
            strip.clear();
            const std::span<const uint8_t> lastRow = pixels.subspan((static_cast<size_t>(height) - 1) * row, row);
            for (int y = 0; y < below; ++y) {
                strip.insert(strip.end(), lastRow.begin(), lastRow.end());
                for (int x = width; x < across; ++x) {
                    strip.insert(strip.end(), lastRow.end() - 4, lastRow.end());
                }
            }
            _gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, height, across, below, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        }
    }

    void Start(RenderTarget target, int width, int height) {
        _width = width;
        _height = height;
        ReleaseOffscreen();
        if (target == RenderTarget::Offscreen) {
            CreateOffscreen();
        } else if (_context->ShowsAreas()) {
            _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
            if (_windowSize != glm::ivec2(width, height)) {
                _context->FitBuffer();
                _windowSize = {width, height};
            }
        } else {
            Bind(_windowPicture, width, height);
        }
        _gl.Viewport(0, 0, width, height);
    }

    /// A picture of the window's size that the back end draws into and keeps.
    struct KeptPicture {
        GLuint Framebuffer = 0;
        TextureId Texture = TextureId::None;
        int Width = 0;
        int Height = 0;
    };

    void Bind(KeptPicture& picture, int width, int height) {
        if (picture.Framebuffer == 0 || width != picture.Width || height != picture.Height) {
            Release(picture);
            picture.Texture = CreateTexture(width, height, {}, TextureWrap::Clamp);
            _gl.GenFramebuffers(1, &picture.Framebuffer);
            _gl.BindFramebuffer(GL_FRAMEBUFFER, picture.Framebuffer);
            _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                     static_cast<GLuint>(picture.Texture), 0);
            if (_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Release(picture);
                throw std::runtime_error(fmt::format("Cannot draw a window of {}x{} pixels", width, height));
            }
            picture.Width = width;
            picture.Height = height;
        }
        _gl.BindFramebuffer(GL_FRAMEBUFFER, picture.Framebuffer);
    }

    void Release(KeptPicture& picture) {
        if (picture.Framebuffer != 0) {
            _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
            _gl.DeleteFramebuffers(1, &picture.Framebuffer);
            DestroyTexture(picture.Texture);
            picture = {};
        }
    }

    /// Into the bound picture, within the areas, as two triangles each, whose edges on whole pixels draw each pixel
    /// once. Unlike a blit, a draw lets the rasteriser go on with the repair's other calls, where a blit would first
    /// wait for all that came before it.
    void DrawCopy(const KeptPicture& from, std::span<const PixelRect> areas) {
        _copyCorners.clear();
        const glm::vec2 toClip(2.0f / static_cast<float>(_width), 2.0f / static_cast<float>(_height));
        for (const PixelRect& area : areas) {
            const glm::vec2 low = glm::vec2(area.X, area.Y) * toClip - 1.0f;
            const glm::vec2 high = glm::vec2(area.X + area.Width, area.Y + area.Height) * toClip - 1.0f;
            _copyCorners.insert(_copyCorners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
        }
        _gl.Disable(GL_SCISSOR_TEST);
        _gl.Disable(GL_BLEND);
        _programs.UseCopy();
        _gl.ActiveTexture(GL_TEXTURE0);
        _gl.BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(from.Texture));
        _gl.BindVertexArray(_copyArray);
        _gl.BindBuffer(GL_ARRAY_BUFFER, _copyBuffer);
        Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(_copyCorners)));
        _gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_copyCorners.size()));
        _gl.BindVertexArray(0);
        _gl.BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    }

    /// Pixel for pixel; an empty picture is the window's own.
    void Copy(const KeptPicture& from, const KeptPicture& to, const PixelRect& area) {
        _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer);
        _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, to.Framebuffer);
        const int right = area.X + area.Width;
        const int top = area.Y + area.Height;
        _gl.BlitFramebuffer(area.X, area.Y, right, top, area.X, area.Y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    void CreateOffscreen() {
        _offscreenTexture = CreateTexture(_width, _height, {}, TextureWrap::Clamp);
        _gl.GenFramebuffers(1, &_offscreen);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, _offscreen);
        _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                 static_cast<GLuint>(_offscreenTexture), 0);
        if (_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error(fmt::format("Cannot draw a picture of {}x{} pixels", _width, _height));
        }
    }

    /// Deleting the bound framebuffer brings the window's back.
    void ReleaseOffscreen() {
        if (_offscreen != 0) {
            _gl.DeleteFramebuffers(1, &_offscreen);
            DestroyTexture(_offscreenTexture);
            _offscreen = 0;
        }
    }

    void Upload(GLenum buffer, std::span<const std::byte> bytes) const {
        _gl.BufferData(buffer, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    }

    void ApplyState(const DrawCall& call) {
        (call.NeedsBlending ? _gl.Enable : _gl.Disable)(GL_BLEND);
        (call.Clip == PixelRect{0, 0, _width, _height} ? _gl.Disable : _gl.Enable)(GL_SCISSOR_TEST);
        _gl.Scissor(call.Clip.X, call.Clip.Y, call.Clip.Width, call.Clip.Height);
        std::optional<DrawMask> mask = call.Mask;
        if (mask) {
            GLuint unit = GlPrograms::FirstMaskUnit;
            for (DrawMask::Shape& shape : mask->Shapes) {
                const TextureInfo& info = Bind(unit++, shape.Texture, Filter::Linear, TextureWrap::Clamp);
                shape.Uv *= glm::vec4(info.UvScale, info.UvScale);
            }
        }
        const TextureInfo& info =
            Bind(0, call.Texture, call.NeedsMipmaps ? Filter::Mipmapped : Filter::Linear, call.Wrap);
        _programs.Use({.IsTextured = call.Texture != TextureId::None,
                       .Sampling = info.IsMipmapped ? TextureSampling::Mipmapped : TextureSampling::Plain,
                       .UvScale = info.UvScale,
                       .Mask = mask ? &*mask : nullptr});
    }

    /// Once a texture has mipmaps it is always sampled with them: sampling it without would be one more compile of
    /// the drawing code, and where a picture is drawn large its first level is what shows either way.
    const TextureInfo& Bind(GLuint unit, TextureId texture, Filter filter, TextureWrap wrap) {
        static const TextureInfo Untextured;

        _gl.ActiveTexture(GL_TEXTURE0 + unit);
        _gl.BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        const auto found = _textures.find(texture);
        if (texture == TextureId::None || found == _textures.end()) {
            _gl.BindSampler(unit, Sampler(Filter::Linear, wrap));
            return Untextured;
        }
        TextureInfo& info = found->second;
        if (filter == Filter::Mipmapped && !info.IsMipmapped) {
            info.IsMipmapped = true;
            _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipmapLevel);
            _gl.GenerateMipmap(GL_TEXTURE_2D);
        }
        _gl.BindSampler(unit, Sampler(info.IsMipmapped ? Filter::Mipmapped : Filter::Linear, wrap));
        return info;
    }

    std::shared_ptr<GlBackend*> _self = std::make_shared<GlBackend*>(this);
    std::shared_ptr<IGlContext> _context;
    GlFunctions _gl;
    GlPrograms _programs{_gl};
    std::array<std::array<GLuint, 2>, 2> _samplers{};
    std::unordered_map<TextureId, TextureInfo> _textures;
    GLuint _offscreen = 0;
    TextureId _offscreenTexture = TextureId::None;
    KeptPicture _windowPicture;
    /// Since the last picture was shown.
    std::vector<PixelRect> _repairedAreas;
    /// Where the window is never swapped: the size it was last drawn at, and that of the picture that its buffer holds
    /// in whole, none when it may hold less.
    glm::ivec2 _windowSize{};
    glm::ivec2 _shownSize{};
    /// The copy's corners, and where they go; the list's vertices are in `_vertexBuffer`.
    GLuint _copyArray = 0;
    GLuint _copyBuffer = 0;
    GLuint _vertexBuffer = 0;
    std::vector<glm::vec2> _copyCorners;
    KeptPicture _backdrop;
    int _width = 0;
    int _height = 0;
};

void GlPendingReadBack::Read(std::span<uint8_t> pixels) {
    if (GlBackend* backend = *_backend; backend && _framebuffer != 0) {
        backend->BindFramebuffer(_framebuffer);
        backend->ReadPixels(_width, _height, pixels);
        backend->BindFramebuffer(0);
    }
    Release();
}

void GlPendingReadBack::Release() {
    if (GlBackend* backend = *_backend; backend && _framebuffer != 0) {
        backend->DeleteFramebuffer(std::exchange(_framebuffer, 0));
        backend->DestroyTexture(_texture);
    }
    _framebuffer = 0;
}

} // namespace

std::unique_ptr<IRenderBackend> CreateGlBackend(std::shared_ptr<IGlContext> context) {
    return std::make_unique<GlBackend>(std::move(context));
}

} // namespace Brindle
