/*
 * Declares a downloader that keeps one shared progress object per set of labels and a queue of
 * keys that refer to those objects. Content enters through the queue, can be moved forward in it,
 * or can be started outside it. The key is a number derived from the labels, so the labels
 * themselves have to be read from the progress object.
 */
#pragma once

#include "MiniGameFramework/Downloads/ContentDownloadProgress.h"

#include <map>

namespace Brindle {

/// Downloads one queued content at a time, so that the one the child asked for gets the whole connection.
class AssetBundlesDownloader final : public IAssetsDownloader, public Owner {
public:
    static constexpr double RetryDownloadTimeSeconds = 5;

    using ContentKey = std::uint32_t;

    AssetBundlesDownloader(Analytics& analytics, const IConnectivity& connectivity,
                           const AssetBundlesConfig& assetBundlesConfig);

    /// The same for the same labels in any order.
    static ContentKey GetLabelsHashCode(const ContentLabels& labels);

    bool IsContentDownloaded(const std::string& assetLabel) const override;
    bool IsContentDownloaded(const ContentLabels& assetLabels) const override;
    Task<std::int64_t> GetDownloadSizeAsync(std::string assetLabel) override;
    Task<std::int64_t> GetDownloadSizeAsync(ContentLabels assetLabels) override;
    Task<std::shared_ptr<ContentDownloadProgress>> GetContentDownloadProgress(ContentLabels assetLabels) override;
    void StartContentDownload(const ContentLabels& assetLabels, const std::string& miniGameId) override;
    void AddContentToDownloadQueue(const ContentLabels& assetLabels, const std::string& miniGameId) override;
    void PrioritizeContentInDownloadQueue(const ContentLabels& assetLabels, const std::string& miniGameId) override;

private:
    using ProgressPtr = std::shared_ptr<ContentDownloadProgress>;

    ProgressPtr GetOrCreateProgress(const ContentLabels& labels, const std::string& miniGameId);
    Task<> ProcessDownloadQueue();
    // Takes the shared pointer by value, so that a coroutine keeps its progress object alive while
    // it is suspended.
    Task<> DownloadDirectly(ProgressPtr progress);
    Task<bool> DownloadContentAsync(ProgressPtr progress);
    void Announce(const ContentDownloadProgress& progress);

    // Analytics, connectivity and the configuration are held by reference and must outlive the
    // downloader.
    Analytics& _analytics;
    const IConnectivity& _connectivity;
    const AssetBundlesConfig& _assetBundlesConfig;
    // Callers can share ownership of these objects, so erasing an entry need not destroy its
    // progress.
    std::map<ContentKey, ProgressPtr> _contentDownloadProgresses;
    std::vector<ContentKey> _downloadQueue;
    bool _isProcessingQueue = false;
};

} // namespace Brindle
