/*
 * Forwards free functions to a single IAssetBundleManager in global storage. Until SetInstance
 * replaces it, that is a PlayAssetBundlesManager over the installed packs. GetBundle is the base
 * of two further look-ups: Require turns its null into a BundleError, and ListAssets turns it into
 * an empty optional. Both run under the app's lifetime, so they do not depend on the scene that
 * asked.
 */
#include "Foundation/ContentBundles/AssetBundlesManager.h"

#include "Engine/Core/Global.h"
#include "Foundation/ContentBundles/PlayAssetBundlesManager.h"

namespace Brindle::AssetBundlesManager {
namespace {

struct Facade {
    std::unique_ptr<IAssetBundleManager> Manager =
        std::make_unique<PlayAssetBundlesManager>(std::make_shared<InstalledAssetPacks>());
};

// Fetched anew for each call, so a replacement serves the next one. Do not keep the reference:
// SetInstance destroys the manager it points to.
IAssetBundleManager& Instance() {
    return *Global<Facade>().Manager;
}

Task<AssetBundlePtr> Require(Lifetime, std::string bundleName) {
    if (AssetBundlePtr bundle = co_await GetBundle(bundleName)) {
        co_return bundle;
    }
    throw BundleError("The bundle \"" + bundleName + "\" is missing or damaged");
}

Task<std::optional<std::vector<std::string>>> ListAssets(Lifetime, std::string bundleName) {
    const AssetBundlePtr bundle = co_await GetBundle(std::move(bundleName));
    // An empty list therefore means a bundle without assets, while nothing means that there is no
    // bundle.
    co_return bundle ? std::optional(bundle->AssetNames()) : std::nullopt;
}

} // namespace

Task<AssetBundlePtr> GetBundle(std::string bundleName) {
    return Instance().GetBundle(std::move(bundleName));
}

Task<AssetBundlePtr> RequireBundle(std::string bundleName) {
    return Require(AppLifetime(), std::move(bundleName));
}

Task<std::optional<std::vector<std::string>>> GetAssetList(std::string bundleName) {
    return ListAssets(AppLifetime(), std::move(bundleName));
}

void DownloadBundle(const std::string& bundleName) {
    Instance().LoadBundle(bundleName);
}

float GetProgress(const std::string& bundleName) {
    return Instance().GetProgress(bundleName);
}

Task<std::int64_t> GetDownloadSize(std::string bundleName) {
    return Instance().GetDownloadSize(std::move(bundleName));
}

bool IsBundleDownloaded(const std::string& bundleName) {
    return Instance().IsBundleDownloaded(bundleName);
}

bool IsBundleAvailable(const std::string& bundleName) {
    return Instance().IsBundleAvailable(bundleName);
}

void UnloadBundle(const std::string& bundleName) {
    Instance().UnloadBundle(bundleName);
}

void SetInstance(std::unique_ptr<IAssetBundleManager> manager) {
    Global<Facade>().Manager = std::move(manager);
}

} // namespace Brindle::AssetBundlesManager
