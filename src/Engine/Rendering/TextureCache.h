#pragma once

#include "Engine/Assets/PictureSource.h"
#include "Engine/Rendering/IRenderBackend.h"

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Brindle {

/// Decodes and uploads each picture when it is first drawn, and frees its texture when the picture is gone.
class TextureCache {
public:
    /// Beyond this, the textures that have not been drawn for the longest time make room.
    static constexpr size_t BudgetInBytes = 32 << 20;

    struct Texture {
        /// `None` when the picture is damaged.
        TextureId Id = TextureId::None;
        int Width = 0;
    };

    struct Request {
        std::shared_ptr<const PictureSource> Source;
        PictureTier Tier = PictureTier::Full;
        TextureWrap Wrap = TextureWrap::Clamp;
    };

    explicit TextureCache(IRenderBackend& backend) : _backend(backend) {}
    ~TextureCache();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Frees what is gone or over the budget. Textures from `Get` stay valid until the next call.
    void BeginFrame();
    /// Uploads now what the `Get` calls of this frame would, decoding a few pictures at a time side by side on
    /// several threads: a scene's first frame asks for dozens of them.
    void UploadAhead(std::span<const Request> requests);
    /// A texture at least as fine as `tier`. A picture that is already shown and only asked for sharper is decoded
    /// on a worker, and stays as it was until then, so that no frame waits for it.
    Texture Get(const std::shared_ptr<const PictureSource>& source, PictureTier tier,
                TextureWrap wrap = TextureWrap::Clamp);

    size_t SizeInBytes() const { return _sizeInBytes; }
    /// Counts the uploads: one that comes from a worker changes what a texture shows while the lists stay the same.
    uint64_t UploadCount() const { return _uploadCount; }
    /// `UploadCount` as it was after the picture's latest upload, or 0 if it has none.
    uint64_t LatestUploadOf(const PictureSource& source) const;

private:
    struct Entry {
        std::weak_ptr<const PictureSource> Source;
        Texture Uploaded;
        PictureTier Tier = PictureTier::Full;
        /// A texture stored for clamping may be larger than its picture, which repeating would show.
        TextureWrap Wrap = TextureWrap::Clamp;
        int Revision = 0;
        uint64_t Upload = 0;
        size_t SizeInBytes = 0;
        uint64_t LastFrame = 0;
        bool IsSharpening = false;
    };

    /// Where `Get` would upload, the entry and the tier and wrap to upload it with.
    bool NeedsUpload(Entry& entry, bool isNew, const PictureSource& source, PictureTier& tier, TextureWrap& wrap) const;
    static bool WantsOnlySharper(const Entry& entry, const PictureSource& source, PictureTier tier, TextureWrap wrap);
    void Upload(Entry& entry, const std::shared_ptr<const PictureSource>& source, PictureTier tier, TextureWrap wrap,
                const std::function<Picture()>& decode);
    void SharpenLater(Entry& entry, const std::shared_ptr<const PictureSource>& source, PictureTier tier);
    void FinishSharpening(const std::shared_ptr<const PictureSource>& source, PictureTier tier, Picture& decoded,
                          const std::exception_ptr& failure);
    void Retire(Entry& entry);
    void KeepToBudget();

    IRenderBackend& _backend;
    std::unordered_map<const PictureSource*, Entry> _entries;
    /// Earlier draw calls of this frame may still name them.
    std::vector<TextureId> _retired;
    size_t _sizeInBytes = 0;
    uint64_t _frame = 0;
    uint64_t _uploadCount = 0;
    /// Of pictures decoded and textures retired since the allocator was last trimmed: a trim costs its frame a
    /// millisecond or so, and the pages it gives back are taken again.
    static constexpr size_t BytesFreedBeforeTrim = size_t{64} << 20;
    size_t _bytesFreedSinceTrim = 0;
    /// Null once the cache is gone, for the workers' pictures that arrive later.
    std::shared_ptr<TextureCache*> _self = std::make_shared<TextureCache*>(this);
};

} // namespace Brindle
