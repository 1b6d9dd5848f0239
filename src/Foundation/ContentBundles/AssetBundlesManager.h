#pragma once

#include "Foundation/ContentBundles/IAssetBundleManager.h"

/// The one door to the content bundles. Whatever needs a bundle starts its retrieval, or retries a failed one.
namespace Brindle::AssetBundlesManager {

/// Null when the retrieval failed.
Task<AssetBundlePtr> GetBundle(std::string bundleName);
/// As GetBundle, but the task fails with BundleError.
Task<AssetBundlePtr> RequireBundle(std::string bundleName);
/// Nothing when the retrieval failed.
Task<std::optional<std::vector<std::string>>> GetAssetList(std::string bundleName);

void DownloadBundle(const std::string& bundleName);
/// From 0 to 1.
float GetProgress(const std::string& bundleName);
/// The bytes still to download; 1 when that cannot be told.
Task<std::int64_t> GetDownloadSize(std::string bundleName);

/// These two start nothing. A failed retrieval is neither; an unloaded bundle is still both.
bool IsBundleDownloaded(const std::string& bundleName);
bool IsBundleAvailable(const std::string& bundleName);

/// The assets that were handed out stay valid.
void UnloadBundle(const std::string& bundleName);
/// Assets free themselves with their last copy.
template <class T>
void UnLoadAsset(const T&) {}

/// Replaces the manager over the installed packs, until the runtime is reset.
void SetInstance(std::unique_ptr<IAssetBundleManager> manager);

namespace Detail {
template <class T>
Task<std::optional<T>> LoadFrom(Lifetime, Task<AssetBundlePtr> bundle, std::string path) {
    co_return (co_await bundle)->template Load<T>(path);
}
} // namespace Detail

/// Gives nothing for a missing asset, but fails for a missing bundle. AssetBundle::Load lists the types.
template <class T>
Task<std::optional<T>> LoadAsset(std::string bundleName, std::string path) {
    return Detail::LoadFrom<T>(AppLifetime(), RequireBundle(std::move(bundleName)), std::move(path));
}

} // namespace Brindle::AssetBundlesManager
