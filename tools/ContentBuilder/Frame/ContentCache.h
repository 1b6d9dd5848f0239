#pragma once

#include "Engine/Assets/Bytes.h"
#include "Frame/ContentKey.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Brindle {

/// Keeps the results of slow work under its key. Threads and other running builders may share the folder.
class ContentCache {
public:
    explicit ContentCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return _folder; }
    std::optional<Bytes> Find(const ContentKey& key) const;
    void Store(const ContentKey& key, std::span<const std::uint8_t> bytes) const;
    Bytes FindOrMake(const ContentKey& key, const std::function<Bytes()>& make) const;

private:
    std::filesystem::path PathOf(const ContentKey& key) const;

    std::filesystem::path _folder;
};

} // namespace Brindle
