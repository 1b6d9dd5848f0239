/*
 * Answers lookups between content labels and bundles from one flat list of name and label pairs.
 * FromIndex flattens the index into that list, and the lookups scan it from the front.
 */
#include "MiniGameFramework/Downloads/AssetBundlesConfig.h"

#include "Engine/Assets/BundleIndex.h"
#include "Engine/Core/Text.h"

namespace Brindle {

AssetBundlesConfig AssetBundlesConfig::FromIndex(const BundleIndex& index) {
    std::vector<StringBundleInfoPair> bundles;
    for (const auto& bundle : index.Bundles) {
        for (const std::string& label : bundle.Labels) {
            // The own name is added once after the loop, so it is skipped here. A bundle "maze"
            // labelled "maze" and "common" gives the pairs maze/common and maze/maze.
            if (label != bundle.Name) {
                bundles.push_back({bundle.Name, {label}});
            }
        }
        bundles.push_back({bundle.Name, {bundle.Name}});
    }
    return AssetBundlesConfig(std::move(bundles));
}

std::vector<std::string> AssetBundlesConfig::GetBundlesByLabel(std::string_view label) const {
    std::vector<std::string> names;
    for (const StringBundleInfoPair& entry : _bundlesList) {
        if (entry.BundleInfo.Label == label) {
            names.push_back(entry.AssetBundleName);
        }
    }
    return names;
}

const AssetBundlesConfig::BundleInfo* AssetBundlesConfig::GetBundleInfoByName(std::string_view bundleName) const {
    // A bundle can have several entries, and the first one counts. The pointer stays valid only as
    // long as this config.
    const auto found = std::ranges::find(_bundlesList, bundleName, &StringBundleInfoPair::AssetBundleName);
    return found == _bundlesList.end() ? nullptr : &found->BundleInfo;
}

std::string_view AssetBundlesUtils::ExtractBundleType(std::string_view bundleName) {
    // "cutscene" must come before "scene", which it contains; otherwise cutscene bundles would be
    // reported as scenes.
    for (const std::string_view type : {"cutscene", "scene", "voiceovers", "speechrecognition"}) {
        if (Contains(bundleName, type)) {
            return type;
        }
    }
    return {};
}

} // namespace Brindle
