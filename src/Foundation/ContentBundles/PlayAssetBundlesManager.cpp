/*
 * Keeps a shared request per bundle name and answers questions about a bundle from that request's
 * state. GetBundleRequest starts the work, and LoadBundle, GetProgress and GetBundle go through
 * it, so even a progress query can begin a retrieval. FindRequest merely looks, for the calls that
 * must start nothing.
 */
#include "Foundation/ContentBundles/PlayAssetBundlesManager.h"

#include "Engine/Async/Waits.h"

namespace Brindle {

PlayAssetBundlesManager::Request PlayAssetBundlesManager::GetBundleRequest(const std::string& bundleName) {
    Request& request = _assetBundlesRequests[bundleName];
    if (!request || NeedsRetry(*request)) {
        request = _delivery->RetrieveAssetBundleAsync(bundleName);
    }
    return request;
}

Task<PlayAssetBundlesManager::Request> PlayAssetBundlesManager::GetBundleRequestResult(std::string bundleName) {
    // The copied pointer keeps this request alive while the loop waits, even if a retry replaces
    // the one in the map.
    const Request request = GetBundleRequest(bundleName);
    while (!request->IsDone()) {
        co_await EndOfFrame();
    }
    co_return request;
}

void PlayAssetBundlesManager::UnloadBundle(const std::string& bundleName) {
    if (auto* request = FindRequest(bundleName); request && request->AssetBundle) {
        // Clearing the pointer makes NeedsRetry true for the finished request, so the next
        // GetBundle retrieves the bundle again. Status is left alone, which is why the bundle
        // still counts as downloaded.
        std::exchange(request->AssetBundle, nullptr)->Unload();
    }
}

void PlayAssetBundlesManager::LoadBundle(const std::string& bundleName) {
    GetBundleRequest(bundleName);
}

float PlayAssetBundlesManager::GetProgress(const std::string& bundleName) {
    return GetBundleRequest(bundleName)->DownloadProgress;
}

bool PlayAssetBundlesManager::IsBundleDownloaded(const std::string& bundleName) {
    const auto* request = FindRequest(bundleName);
    return request ? request->Status == AssetDeliveryStatus::Loaded : _delivery->IsDownloaded(bundleName);
}

Task<AssetBundlePtr> PlayAssetBundlesManager::GetBundle(std::string bundleName) {
    co_return (co_await GetBundleRequestResult(std::move(bundleName)))->AssetBundle;
}

Task<std::int64_t> PlayAssetBundlesManager::GetDownloadSize(std::string bundleName) {
    try {
        // Awaited inside the try block, or a failure of the task would not reach the handler.
        co_return co_await _delivery->GetDownloadSize(std::move(bundleName));
    } catch (const std::exception&) {
        // Callers take 0 to mean that everything is there.
        co_return 1;
    }
}

bool PlayAssetBundlesManager::IsBundleAvailable(const std::string& bundleName) {
    const auto* request = FindRequest(bundleName);
    if (!request) {
        return _delivery->IsDownloaded(bundleName);
    }
    // A retrieval that is still under way counts as available, although IsBundleDownloaded stays
    // false until its status is Loaded.
    return request->Status != AssetDeliveryStatus::Failed && request->Status != AssetDeliveryStatus::WaitingForWifi;
}

bool PlayAssetBundlesManager::NeedsRetry(const PlayAssetBundleRequest& request) const {
    return request.IsDone() && !request.AssetBundle;
}

PlayAssetBundleRequest* PlayAssetBundlesManager::FindRequest(const std::string& bundleName) const {
    const auto found = _assetBundlesRequests.find(bundleName);
    return found == _assetBundlesRequests.end() ? nullptr : found->second.get();
}

bool StreamingAssetsBundlesManager::IsBundleDownloaded(const std::string& bundleName) {
    // Asking starts the read; a read that failed counts as absent, as a failed retrieval does above, so that no caller
    // goes on to a game whose bundle cannot be opened.
    return GetBundleRequest(bundleName)->Status == AssetDeliveryStatus::Loaded;
}

} // namespace Brindle
