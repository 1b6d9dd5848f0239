#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brindle {

class ContentDownloadProgress;

/// Names a piece of content. The order does not matter.
using ContentLabels = std::vector<std::string>;

/// Brings content onto the device, and retries until it is there.
class IAssetsDownloader {
public:
    virtual ~IAssetsDownloader() = default;

    virtual bool IsContentDownloaded(const std::string& assetLabel) const = 0;
    virtual bool IsContentDownloaded(const ContentLabels& assetLabels) const = 0;
    /// In bytes.
    virtual Task<std::int64_t> GetDownloadSizeAsync(std::string assetLabel) = 0;
    virtual Task<std::int64_t> GetDownloadSizeAsync(ContentLabels assetLabels) = 0;
    /// Waits until somebody has asked for that content.
    virtual Task<std::shared_ptr<ContentDownloadProgress>> GetContentDownloadProgress(ContentLabels assetLabels) = 0;

    /// Downloads outside the queue.
    virtual void StartContentDownload(const ContentLabels& assetLabels, const std::string& miniGameId) = 0;
    virtual void AddContentToDownloadQueue(const ContentLabels& assetLabels, const std::string& miniGameId) = 0;
    /// Moves queued content to the front.
    virtual void PrioritizeContentInDownloadQueue(const ContentLabels& assetLabels, const std::string& miniGameId) = 0;

    Event<ContentLabels> OnContentDownloaded;
};

} // namespace Brindle
