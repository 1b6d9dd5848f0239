#pragma once

#include "Engine/Async/Task.h"
#include "Platform/AssetPacks/AssetBundle.h"

namespace Brindle {

enum class AssetDeliveryStatus { Pending, Retrieving, Available, Loading, Loaded, Failed, WaitingForWifi };

/// One retrieval of a bundle, which the delivery service fills in as it goes.
struct PlayAssetBundleRequest {
    AssetDeliveryStatus Status = AssetDeliveryStatus::Pending;
    /// From 0 to 1.
    float DownloadProgress = 0;
    std::string Error;
    /// Null until loaded, after a failure, and once unloaded.
    std::shared_ptr<Brindle::AssetBundle> AssetBundle;

    bool IsDone() const { return Status == AssetDeliveryStatus::Loaded || Status == AssetDeliveryStatus::Failed; }
};

/// Brings asset packs to the device. Each holds the bundle of the same name.
class IAssetPackDelivery {
public:
    virtual ~IAssetPackDelivery() = default;

    virtual std::shared_ptr<PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string& bundleName) = 0;
    virtual bool IsDownloaded(const std::string& packName) const = 0;
    /// The bytes still to download. The task fails when the service cannot tell.
    virtual Task<std::int64_t> GetDownloadSize(std::string packName) = 0;
};

/// Delivers the packs that were installed with the app, through the states of a download but without a connection.
class InstalledAssetPacks final : public IAssetPackDelivery, public Owner {
public:
    std::shared_ptr<PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string& bundleName) override;
    bool IsDownloaded(const std::string& packName) const override;
    Task<std::int64_t> GetDownloadSize(std::string packName) override;

private:
    Task<> Retrieve(std::string bundleName, std::shared_ptr<PlayAssetBundleRequest> request);
};

} // namespace Brindle
