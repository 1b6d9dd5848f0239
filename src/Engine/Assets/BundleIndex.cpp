/*
 * Reads and writes the JSON list of bundles and searches it by name or by content path. Load turns
 * an unreadable or malformed file into a BundleError. Both searches return pointers into Bundles,
 * valid until that vector changes.
 */
#include "Engine/Assets/BundleIndex.h"

#include "Engine/Assets/Bundle.h"
#include "Engine/Core/Json.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>

namespace Brindle {

// Reading needs every key listed here, so an index that lacks one counts as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BundleInfo, Name, Folder, Labels, Scenes, Size, Hash)

BundleIndex BundleIndex::Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    std::ifstream file(path);
    if (!file) {
        throw BundleError(fmt::format("Cannot open the bundle index {}", path.string()));
    }
    try {
        return {nlohmann::json::parse(file).get<std::vector<BundleInfo>>()};
    } catch (const nlohmann::json::exception& error) {
        throw BundleError(fmt::format("The bundle index {} is damaged: {}", path.string(), error.what()));
    }
}

std::string BundleIndex::ToText() const {
    return nlohmann::json(Bundles).dump(1) + "\n";
}

const BundleInfo* BundleIndex::Find(std::string_view name) const {
    const auto found = std::ranges::find(Bundles, name, &BundleInfo::Name);
    return found == Bundles.end() ? nullptr : &*found;
}

const BundleInfo* BundleIndex::FindOwner(std::string_view path) const {
    const BundleInfo* owner = nullptr;
    for (const BundleInfo& bundle : Bundles) {
        const std::size_t length = bundle.Folder.size();
        // The size test comes first so that path[length] exists. "maze2/a" is not in "maze", since
        // its character at 4 is '2'. For "cutscenes/intro/a", the folder "cutscenes/intro" beats
        // "cutscenes".
        const bool holdsPath = path.starts_with(bundle.Folder) && (path.size() == length || path[length] == '/');
        if (holdsPath && (owner == nullptr || length > owner->Folder.size())) {
            owner = &bundle;
        }
    }
    return owner;
}

} // namespace Brindle
