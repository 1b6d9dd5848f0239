/*
 * Stores each result as one file named by the text of its key, so a lookup only tests whether that
 * file exists, and nothing here expires or deletes an entry.
 */
#include "Frame/ContentCache.h"

#include "Frame/Files.h"

namespace Brindle {

std::optional<Bytes> ContentCache::Find(const ContentKey& key) const {
    const std::filesystem::path file = PathOf(key);
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    return ToBytes(ReadWholeFile(file));
}

void ContentCache::Store(const ContentKey& key, std::span<const std::uint8_t> bytes) const {
    WriteWholeFile(PathOf(key), AsText(bytes));
}

Bytes ContentCache::FindOrMake(const ContentKey& key, const std::function<Bytes()>& make) const {
    if (std::optional<Bytes> found = Find(key)) {
        return std::move(*found);
    }
    Bytes made = make();
    // If make throws, nothing is stored, so the next call tries again.
    Store(key, made);
    return made;
}

std::filesystem::path ContentCache::PathOf(const ContentKey& key) const {
    const std::string name = key.Text();
    // A key "ab12" lies at "ab/ab12", which spreads the files over several folders.
    return _folder / name.substr(0, 2) / name;
}

} // namespace Brindle
