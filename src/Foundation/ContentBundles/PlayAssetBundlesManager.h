#pragma once

#include "Foundation/ContentBundles/IAssetBundleManager.h"
#include "Platform/AssetPacks/AssetPackDelivery.h"

#include <map>

namespace Brindle {

/// Keeps one retrieval for each bundle, and starts another when that has failed or its bundle was unloaded.
class PlayAssetBundlesManager : public IAssetBundleManager, public Owner {
public:
    using Request = std::shared_ptr<PlayAssetBundleRequest>;

    explicit PlayAssetBundlesManager(std::shared_ptr<IAssetPackDelivery> delivery) : _delivery(std::move(delivery)) {}

    void UnloadBundle(const std::string& bundleName) override;
    void LoadBundle(const std::string& bundleName) override;
    float GetProgress(const std::string& bundleName) override;
    bool IsBundleDownloaded(const std::string& bundleName) override;
    Task<AssetBundlePtr> GetBundle(std::string bundleName) override;
    Task<std::int64_t> GetDownloadSize(std::string bundleName) override;
    bool IsBundleAvailable(const std::string& bundleName) override;

    Request GetBundleRequest(const std::string& bundleName);
    Task<Request> GetBundleRequestResult(std::string bundleName);

protected:
    virtual bool NeedsRetry(const PlayAssetBundleRequest& request) const;

private:
    PlayAssetBundleRequest* FindRequest(const std::string& bundleName) const;

    std::shared_ptr<IAssetPackDelivery> _delivery;
    std::map<std::string, Request> _assetBundlesRequests;
};

/// For builds without asset packs: reads each bundle once from the app's own files, and keeps it.
///
/// The app does not select it. Its bundles are installed as packs, and the manager above delivers them with the states
/// of a download, which the map's progress and the download queue follow, and frees a game's bundle when it ends.
class StreamingAssetsBundlesManager final : public PlayAssetBundlesManager {
public:
    explicit StreamingAssetsBundlesManager(
        std::shared_ptr<IAssetPackDelivery> files = std::make_shared<InstalledAssetPacks>())
        : PlayAssetBundlesManager(std::move(files)) {}

    void UnloadBundle(const std::string&) override {}
    bool IsBundleDownloaded(const std::string& bundleName) override;
    bool IsBundleAvailable(const std::string& bundleName) override { return IsBundleDownloaded(bundleName); }
    Task<std::int64_t> GetDownloadSize(std::string) override { return TaskFromResult<std::int64_t>(0); }

private:
    bool NeedsRetry(const PlayAssetBundleRequest&) const override { return false; }
};

} // namespace Brindle
