#pragma once

#include "Foundation/ContentBundles/IAssetBundleManager.h"
#include "MiniGameFramework/Downloads/IAssetsDownloader.h"

namespace Brindle {

class Analytics;
class AssetBundlesConfig;
class IConnectivity;

enum class DownloadProgressState { None, NotStarted, InProgress, Success, Fail, WeakConnection };

/// How far one piece of content has come. It makes the download attempts, and reports their progress to analytics.
class ContentDownloadProgress final : public Owner {
public:
    ContentDownloadProgress(ContentLabels assetLabels, const AssetBundlesConfig& assetBundlesConfig,
                            const IConnectivity* connectivity, Analytics* analytics, std::string miniGameId);

    /// For content that is already on the device.
    static std::shared_ptr<ContentDownloadProgress>
    CreateCompletedDownloadProgress(ContentLabels labels, const AssetBundlesConfig& assetBundlesConfig);

    const ContentLabels& AssetLabels() const { return _assetLabels; }
    Brindle::DownloadProgressState DownloadProgressState() const { return _downloadProgressState; }
    /// From 0 to 1.
    float DownloadProgress() const;

    /// Makes one attempt, or joins the one that is running. The state tells how it went.
    Task<> StartContentDownload();

private:
    using State = Brindle::DownloadProgressState;

    Task<> Attempt();
    Task<bool> IsOnDevice();
    Task<> LoadBundles();
    /// Ends with the load.
    Task<> ReportProgress(std::string bundleName, Task<AssetBundlePtr> load);
    void LogProgress(const std::string& bundleName);

    ContentLabels _assetLabels;
    std::vector<std::string> _dependencies;
    State _downloadProgressState = State::NotStarted;
    std::vector<Task<AssetBundlePtr>> _downloadOperations;
    const IConnectivity* _connectivity;
    Analytics* _analytics;
    std::string _miniGameId;
    Task<> _attempt;
};

} // namespace Brindle
