#include "Engine/Rendering/TextureCache.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace Brindle {

void TextureCache::BeginFrame() {
    for (auto& [source, entry] : _entries) {
        if (entry.Source.expired()) {
            Retire(entry);
        }
    }
    std::erase_if(_entries, [](const auto& item) { return item.second.Source.expired(); });
    KeepToBudget();
    for (const TextureId texture : _retired) {
        _backend.DestroyTexture(texture);
    }
    _retired.clear();
    ++_frame;
}

TextureCache::Texture TextureCache::Get(const std::shared_ptr<const PictureSource>& source, PictureTier tier) {
    const auto [item, isNew] = _entries.try_emplace(source.get());
    Entry& entry = item->second;
    if (isNew || tier < entry.Tier || entry.Revision != source->Revision()) {
        entry.Source = source;
        Upload(entry, *source, isNew ? tier : std::min(tier, entry.Tier));
    }
    entry.LastFrame = _frame;
    return entry.Uploaded;
}

void TextureCache::Upload(Entry& entry, const PictureSource& source, PictureTier tier) {
    Retire(entry);
    entry.Tier = tier;
    entry.Revision = source.Revision();
    try {
        const Picture picture = source.Decode(tier);
        entry.Uploaded = {_backend.CreateTexture(picture.Width, picture.Height, picture.Pixels), picture.Width};
        entry.SizeInBytes = picture.Pixels.size();
        _sizeInBytes += entry.SizeInBytes;
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("A picture cannot be drawn: {}", error.what()));
    }
}

void TextureCache::Retire(Entry& entry) {
    if (entry.Uploaded.Id != TextureId::None) {
        _retired.push_back(entry.Uploaded.Id);
    }
    entry.Uploaded = {};
    _sizeInBytes -= std::exchange(entry.SizeInBytes, 0);
}

void TextureCache::KeepToBudget() {
    // The frames of an animation and things that blink are spared, or they would be decoded over and over.
    constexpr uint64_t SparedFrames = 120;

    while (_sizeInBytes > BudgetInBytes) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& item) { return item.second.LastFrame; });
        if (oldest->second.LastFrame + SparedFrames > _frame) {
            return;
        }
        Retire(oldest->second);
        _entries.erase(oldest);
    }
}

} // namespace Brindle
