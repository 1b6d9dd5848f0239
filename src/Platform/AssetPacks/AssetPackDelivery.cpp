/*
 * Plays out a retrieval for packs that are already on the device. RetrieveAssetBundleAsync hands
 * back a shared request, and the Retrieve coroutine fills it in a frame later with a bundle or an
 * error.
 */
#include "Platform/AssetPacks/AssetPackDelivery.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace Brindle {

std::shared_ptr<PlayAssetBundleRequest> InstalledAssetPacks::RetrieveAssetBundleAsync(const std::string& bundleName) {
    auto request = std::make_shared<PlayAssetBundleRequest>();
    Retrieve(bundleName, request);
    return request;
}

bool InstalledAssetPacks::IsDownloaded(const std::string& packName) const {
    const BundleInfo* info = Assets::Index().Find(packName);
    std::error_code unreadable;
    // The error code overload gives false, where the other would throw, when the file system
    // cannot answer.
    return info && std::filesystem::exists(Assets::Folder() / info->FileName(), unreadable);
}

Task<std::int64_t> InstalledAssetPacks::GetDownloadSize(std::string packName) {
    co_await NextFrame();
    if (!IsDownloaded(packName)) {
        throw BundleError(fmt::format("The pack \"{}\" is not installed", packName));
    }
    co_return 0;
}

// The parameters are taken by value because the coroutine still needs them after the caller has
// returned.
Task<> InstalledAssetPacks::Retrieve(std::string bundleName, std::shared_ptr<PlayAssetBundleRequest> request) {
    if (IsDownloaded(bundleName)) {
        request->Status = AssetDeliveryStatus::Loading;
        request->DownloadProgress = 1;
    }
    co_await NextFrame();
    try {
        request->AssetBundle = AssetBundle::Open(bundleName);
        // Set last, so a request that reports done already holds its bundle.
        request->Status = AssetDeliveryStatus::Loaded;
    } catch (const BundleError& error) {
        request->Error = error.what();
        request->Status = AssetDeliveryStatus::Failed;
        Log::Error(fmt::format("The bundle \"{}\" could not be retrieved: {}", bundleName, request->Error));
    }
}

} // namespace Brindle
