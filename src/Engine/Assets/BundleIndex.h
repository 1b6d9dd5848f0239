#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

/// What is known of a bundle without opening it.
struct BundleInfo {
    std::string Name;
    /// The content paths that the bundle holds begin with this folder, such as "maze" or "cutscenes/intro".
    std::string Folder;
    std::vector<std::string> Labels;
    /// The paths of the scenes that may be loaded once the bundle is there.
    std::vector<std::string> Scenes;
    /// Of the zip file, in bytes.
    std::int64_t Size = 0;
    /// Changes whenever the bundle's contents do.
    std::string Hash;

    std::string FileName() const { return Name + ".zip"; }
    bool operator==(const BundleInfo&) const = default;
};

/// The list of all bundles, which the content builder writes beside them.
struct BundleIndex {
    static constexpr std::string_view FileName = "index.json";

    std::vector<BundleInfo> Bundles;

    /// Reads the index of a folder of built content. Throws BundleError.
    static BundleIndex Load(const std::filesystem::path& folder);
    std::string ToText() const;

    const BundleInfo* Find(std::string_view name) const;
    /// The bundle with the deepest folder that holds the content path, or null.
    const BundleInfo* FindOwner(std::string_view path) const;
};

} // namespace Brindle
