/*
 * Stands in for the content downloader with answers that a test controls through one flag. Sizes
 * are zero and requests to start or queue a download do nothing, so only the test changes whether
 * content counts as downloaded.
 */
#pragma once

#include "MiniGameFramework/Downloads/IAssetsDownloader.h"

namespace Brindle::Hub {

/// Content that arrives when the test says so.
class ScriptedDownloader final : public IAssetsDownloader {
public:
    bool IsContentDownloaded(const std::string&) const override { return IsDownloaded; }
    bool IsContentDownloaded(const ContentLabels&) const override { return IsDownloaded; }
    Task<std::int64_t> GetDownloadSizeAsync(std::string) override { return TaskFromResult<std::int64_t>(0); }
    Task<std::int64_t> GetDownloadSizeAsync(ContentLabels) override { return TaskFromResult<std::int64_t>(0); }
    /// Never comes, so that a tracker stays in its waiting state.
    Task<std::shared_ptr<ContentDownloadProgress>> GetContentDownloadProgress(ContentLabels labels) override {
        // Records the labels of each request, so that a test can see what was asked for and in
        // which order.
        ProgressAskedFor.push_back(std::move(labels));
        return {};
    }
    void StartContentDownload(const ContentLabels&, const std::string&) override {}
    void AddContentToDownloadQueue(const ContentLabels&, const std::string&) override {}
    void PrioritizeContentInDownloadQueue(const ContentLabels&, const std::string&) override {}

    // Content counts as present until a test clears this.
    bool IsDownloaded = true;
    std::vector<ContentLabels> ProgressAskedFor;
};

} // namespace Brindle::Hub
