/*
 * Downloads the bundles behind sets of content labels, either at once or through a queue that
 * handles one set at a time. A set is known by a key computed from its labels, and that key leads
 * to one shared progress object, whichever way the download was asked for. Both ways retry after a
 * pause until the download succeeds, and then announce the labels. A direct download and the queue
 * avoid doubling each other's work by checking whether the progress is already running.
 */
#include "MiniGameFramework/Downloads/AssetBundlesDownloader.h"

#include "Engine/Async/Waits.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Downloads/AssetBundlesConfig.h"

namespace Brindle {

AssetBundlesDownloader::AssetBundlesDownloader(Analytics& analytics, const IConnectivity& connectivity,
                                               const AssetBundlesConfig& assetBundlesConfig)
    : _analytics(analytics), _connectivity(connectivity), _assetBundlesConfig(assetBundlesConfig) {}

// Adding the hashes makes the key independent of order: {"a", "b"} and {"b", "a"} share one
// download.
AssetBundlesDownloader::ContentKey AssetBundlesDownloader::GetLabelsHashCode(const ContentLabels& labels) {
    ContentKey key = 0;
    for (const std::string& label : labels) {
        key += static_cast<ContentKey>(std::hash<std::string>()(label));
    }
    return key;
}

// A label with no bundles counts as downloaded, since all_of is true for an empty list.
bool AssetBundlesDownloader::IsContentDownloaded(const std::string& assetLabel) const {
    return std::ranges::all_of(_assetBundlesConfig.GetBundlesByLabel(assetLabel),
                               AssetBundlesManager::IsBundleDownloaded);
}

bool AssetBundlesDownloader::IsContentDownloaded(const ContentLabels& assetLabels) const {
    return std::ranges::all_of(assetLabels, [this](const std::string& label) { return IsContentDownloaded(label); });
}

Task<std::int64_t> AssetBundlesDownloader::GetDownloadSizeAsync(std::string assetLabel) {
    std::int64_t size = 0;
    for (const std::string& bundleName : _assetBundlesConfig.GetBundlesByLabel(assetLabel)) {
        size += co_await AssetBundlesManager::GetDownloadSize(bundleName);
    }
    co_return size;
}

// The labels are taken by value because the coroutine still needs them after it has been
// suspended.
Task<std::int64_t> AssetBundlesDownloader::GetDownloadSizeAsync(ContentLabels assetLabels) {
    std::int64_t size = 0;
    for (const std::string& label : assetLabels) {
        size += co_await GetDownloadSizeAsync(label);
    }
    co_return size;
}

Task<std::shared_ptr<ContentDownloadProgress>>
AssetBundlesDownloader::GetContentDownloadProgress(ContentLabels assetLabels) {
    const ContentKey key = GetLabelsHashCode(assetLabels);
    // May be called before the download is requested. It checks again each frame, without a time
    // limit, until a request has created the progress.
    while (!_contentDownloadProgresses.contains(key)) {
        co_await NextFrame();
    }
    co_return _contentDownloadProgresses.at(key);
}

void AssetBundlesDownloader::StartContentDownload(const ContentLabels& assetLabels, const std::string& miniGameId) {
    DownloadDirectly(GetOrCreateProgress(assetLabels, miniGameId));
}

void AssetBundlesDownloader::AddContentToDownloadQueue(const ContentLabels& assetLabels,
                                                       const std::string& miniGameId) {
    const ContentKey key = GetLabelsHashCode(assetLabels);
    // Content that is already waiting keeps its place, and the second request changes nothing.
    if (std::ranges::find(_downloadQueue, key) != _downloadQueue.end()) {
        return;
    }
    // The progress must exist before its key is queued, because the queue loop looks it up with
    // at(), which throws for an unknown key.
    GetOrCreateProgress(assetLabels, miniGameId);
    _downloadQueue.push_back(key);
    // A running loop rereads the queue on each pass and will reach the new key, so a second loop
    // must not be started.
    if (!_isProcessingQueue) {
        ProcessDownloadQueue();
    }
}

void AssetBundlesDownloader::PrioritizeContentInDownloadQueue(const ContentLabels& assetLabels, const std::string&) {
    const auto found = std::ranges::find(_downloadQueue, GetLabelsHashCode(assetLabels));
    if (found != _downloadQueue.end()) {
        // Moves the one key to the front and keeps the order of the others: prioritizing C in A,
        // B, C gives C, A, B. Content that is not queued is ignored.
        std::rotate(_downloadQueue.begin(), found, found + 1);
    }
}

AssetBundlesDownloader::ProgressPtr AssetBundlesDownloader::GetOrCreateProgress(const ContentLabels& labels,
                                                                                const std::string& miniGameId) {
    // The reference points into the map, so the assignment below stores the new progress there.
    // Later calls with the same labels get that object, and their game id goes unused.
    ProgressPtr& progress = _contentDownloadProgresses[GetLabelsHashCode(labels)];
    if (!progress) {
        progress = IsContentDownloaded(labels)
                       ? ContentDownloadProgress::CreateCompletedDownloadProgress(labels, _assetBundlesConfig)
                       : std::make_shared<ContentDownloadProgress>(labels, _assetBundlesConfig, &_connectivity,
                                                                   &_analytics, miniGameId);
    }
    return progress;
}

Task<> AssetBundlesDownloader::ProcessDownloadQueue() {
    // Set before the first wait, so that content added in the meantime does not start another
    // loop.
    _isProcessingQueue = true;
    while (!_downloadQueue.empty()) {
        const ContentKey key = _downloadQueue.front();
        const ProgressPtr progress = _contentDownloadProgresses.at(key);
        if (progress->DownloadProgressState() == DownloadProgressState::InProgress) {
            // A direct download has it in hand.
            std::erase(_downloadQueue, key);
        } else if (co_await DownloadContentAsync(progress)) {
            Announce(*progress);
            // Erased by key and not from the front, because another key may have been moved ahead
            // during the download.
            std::erase(_downloadQueue, key);
        } else {
            // The key stays queued after a failure. The next pass reads the front afresh, so
            // content prioritized during the pause goes first.
            CDebug::Log("Restarting download queue");
            co_await Delay(RetryDownloadTimeSeconds, TimeBase::Real);
        }
    }
    _isProcessingQueue = false;
}

Task<> AssetBundlesDownloader::DownloadDirectly(ProgressPtr progress) {
    // Ends without an announcement when the same content is already being downloaded, since
    // whoever started that download announces it. The state is checked again after each pause.
    while (progress->DownloadProgressState() != DownloadProgressState::InProgress) {
        if (co_await DownloadContentAsync(progress)) {
            Announce(*progress);
            co_return;
        }
        co_await Delay(RetryDownloadTimeSeconds, TimeBase::Real);
    }
}

Task<bool> AssetBundlesDownloader::DownloadContentAsync(ProgressPtr progress) {
    // The outcome is read from the progress's state once the download has ended, so both callers
    // judge success in the same way.
    co_await progress->StartContentDownload();
    co_return progress->DownloadProgressState() == DownloadProgressState::Success;
}

void AssetBundlesDownloader::Announce(const ContentDownloadProgress& progress) {
    // A listener's failure must not stop the queue for good.
    Failures::Guard([&] { OnContentDownloaded.Invoke(progress.AssetLabels()); });
}

} // namespace Brindle
