#pragma once

#include "Engine/Assets/Bytes.h"
#include "Engine/Assets/Sprite.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Brindle {

/// A bundle or its index is missing or damaged. The message names the file and the reason.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One zip file of built content, readable from any thread. Names are relative to the bundle's folder of `content/`;
/// files keep their extension and sprites have none. To unload a bundle, drop it: what it handed out stays valid.
class Bundle {
public:
    /// Throws BundleError.
    explicit Bundle(const std::filesystem::path& file);

    /// Sorted.
    const std::vector<std::string>& FileNames() const;
    std::vector<std::string> SpriteNames() const;
    bool HasFile(std::string_view name) const;

    /// Nothing if there is no such file. Throws BundleError if it is damaged.
    std::optional<Bytes> Read(std::string_view name) const;
    /// None if there is no such sprite. Decodes nothing.
    Sprite FindSprite(std::string_view name) const;

private:
    struct Contents;
    std::shared_ptr<Contents> _contents;
};

} // namespace Brindle
