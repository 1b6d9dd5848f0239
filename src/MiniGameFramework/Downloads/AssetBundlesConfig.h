#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

struct BundleIndex;

/// Tells which bundles each content label brings.
class AssetBundlesConfig {
public:
    struct BundleInfo {
        std::string Label;
    };
    struct StringBundleInfoPair {
        std::string AssetBundleName;
        AssetBundlesConfig::BundleInfo BundleInfo;
    };

    explicit AssetBundlesConfig(std::vector<StringBundleInfoPair> bundlesList) : _bundlesList(std::move(bundlesList)) {}

    /// Lists every built bundle under each of its labels, and under its own name.
    static AssetBundlesConfig FromIndex(const BundleIndex& index);

    std::vector<std::string> GetBundlesByLabel(std::string_view label) const;
    /// Null for an unknown name.
    const BundleInfo* GetBundleInfoByName(std::string_view bundleName) const;

private:
    std::vector<StringBundleInfoPair> _bundlesList;
};

namespace AssetBundlesUtils {
/// "cutscene", "scene", "voiceovers", "speechrecognition" or nothing.
std::string_view ExtractBundleType(std::string_view bundleName);
} // namespace AssetBundlesUtils

} // namespace Brindle
